// Registers the detection folder's component types for scene data.
#pragma once

class ComponentTypes;

void RegisterDetectionComponents(ComponentTypes& types);
