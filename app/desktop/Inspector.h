// `outwit --edit`'s inspector: what a tap at a point of the screen would
// reach, found by the game's own hit order (the front-most object hit, then
// up its parents to the first that takes the touch), with what a level
// maker needs to find it in the scene data.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

class GameSession;
class SceneObject;

struct InspectedComponent {
    std::string type;
    bool enabled = true;
    // "name": value as the scene file writes them; empty when built by code.
    std::vector<std::string> settings;
    std::string source;  // file:pointer, when a scene file made it
};

struct Inspection {
    const SceneObject* object = nullptr;
    std::string path;  // as scripts and scene data name it
    Vector2 position;  // its pivot on screen
    Vector2 size;
    Vector2 pivot;
    std::array<Vector2, 4> corners;  // its rectangle on screen, for the outline
    // A tap here reaches this object; otherwise nothing takes it, and this is the picture hit.
    bool takesTouch = false;
    // It takes a touch but reaches under the bottom banner, where a phone's advert would take it.
    bool underBanner = false;
    std::vector<InspectedComponent> components;
};

// What is under a point of the logical screen; empty where nothing catches hits.
std::optional<Inspection> InspectAt(GameSession& session, Vector2 point);
// Its lines for the overlay: the path, position, size, pivot, then each component.
std::vector<std::string> InspectionLines(const Inspection& inspection);
