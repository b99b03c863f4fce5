// Drags one of two objects with the primary pointer, polled every frame, and
// judges where it was let go: onto the place (MoveToPlace) or anywhere but the
// place (MoveOnly) is the answer; any other drop is a mistake and goes back.
#pragma once

#include "detection/BaseActions.h"
#include "detection/DragFeel.h"
#include "platform/EnumNames.h"
#include "platform/SceneEvent.h"

class Image;

enum class MoveType { MoveOnly = 0, MoveToPlace = 1 };
template<>
struct EnumNames<MoveType> {
    static constexpr const char* names[] = {"MoveOnly", "MoveToPlace"};
};

class DragDetection : public BaseActions {
public:
    bool isAnswer = false;
    bool replaceObjectsPositions = false;
    MoveType moveType = MoveType::MoveOnly;
    SceneObject* objectToMove = nullptr;
    SceneObject* placeToDrop = nullptr;
    SceneEvent OnMistake;
    SceneEvent OnComplete;
    bool dragging = false;
    Vector2 originalPosition;
    SceneObject* objectToDrag = nullptr;
    Image* objectToDragImage = nullptr;

    void SetIsAnswer(bool answer) { isAnswer = answer; }
    SceneObject* GetDraggableTransformUnderMouse(int index);
    void Update() override;

private:
    DragFeel dragFeel_;

    void Drop();
    void EndDrag();
};
