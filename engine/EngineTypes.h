// Registers the engine's own component types for scene data.
#pragma once

class ComponentTypes;

void RegisterEngineComponents(ComponentTypes& types);
