// A drag onto a drop area that is right or wrong by the answer flag: the
// answer stays where it was dropped; a wrong drop goes back (still drawn in
// front when it reached an area, in its old place otherwise). Driven by
// press, drag and end-drag entries bound in scene data.
#pragma once

#include <vector>

#include "detection/BaseActions.h"
#include "detection/DragFeel.h"
#include "detection/DragMoves.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class BidirectionalDragDetection
    : public BaseActions
    , public HeldPlace {
public:
    std::vector<SceneObject*> dropAreas;
    bool isAnswer = false;
    SceneEvent itemDroppedOnDropArea;
    CompleteWithDataEvent itemDroppedOverDropArea;
    SceneEvent itemDroppedOutsideOfDropArea;

    void HoldObject();
    void DragObject(const PointerEvent& data);
    void ReleaseObject();

private:
    DragFeel dragFeel_;
};
