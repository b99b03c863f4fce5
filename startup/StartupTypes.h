// Registers the startup folder's component types for scene data.
#pragma once

class ComponentTypes;

void RegisterStartupComponents(ComponentTypes& types);
