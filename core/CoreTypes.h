// Registers the core folder's component types for scene data.
#pragma once

class ComponentTypes;

void RegisterCoreComponents(ComponentTypes& types);
