// Every component type the scenes may use: the engine's and the game's.
#pragma once

class ComponentTypes;

void RegisterAllComponents(ComponentTypes& types);
