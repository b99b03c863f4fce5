// Every component type the scenes may use: the engine's and the game's.
#pragma once

class ComponentTypes;

// With this machine's services' types (the local rewards), as the data
// tools and the tests read the scenes.
void RegisterAllComponents(ComponentTypes& types);
// Without the services' types, which a session takes from its platform
// (SessionServices::AddTypes).
void RegisterGameComponents(ComponentTypes& types);
