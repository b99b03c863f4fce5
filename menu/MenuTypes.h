// Registers the menu folder's component types for scene data.
#pragma once

class ComponentTypes;

void RegisterMenuComponents(ComponentTypes& types);
