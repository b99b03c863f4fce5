// Registers the level folder's component types for scene data.
#pragma once

class ComponentTypes;

void RegisterLevelComponents(ComponentTypes& types);
