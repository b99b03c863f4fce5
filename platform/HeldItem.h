// How an item the finger carries looks: lifted (a little larger, with a
// shadow beneath it) and the drop area that would take it lit up while it
// hovers there. The picture only: hits and game code see the objects as
// they are.
#pragma once

class SceneObject;

namespace HeldItem {
void Lift(const SceneObject& item);
// The item's area is lit, or none (nullptr).
void Hover(const SceneObject& item, const SceneObject* acceptingArea);
void SetDown(const SceneObject& item);
}
