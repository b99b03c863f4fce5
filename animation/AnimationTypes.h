// Registers the animation folder's component types for scene data.
#pragma once

class ComponentTypes;

void RegisterAnimationComponents(ComponentTypes& types);
