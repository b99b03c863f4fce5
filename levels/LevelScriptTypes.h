// Registers the level scripts' component types for scene data.
#pragma once

class ComponentTypes;

void RegisterLevelScriptComponents(ComponentTypes& types);
