#include "animation/FrameSequencer.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"

namespace Animation {

void FrameSequencer::Started() { gameObjectImage = Object().GetComponent<Image>(); }

void FrameSequencer::StartFrameAnimation()
{
    if (objectSprites.empty())
        return;
    float delay = 0;
    // By identity with the last picture, so every occurrence of it is final.
    const Picture last = objectSprites.back();
    // A copy: a listener of a final picture may change the list meanwhile.
    const std::vector<Picture> sprites = objectSprites;
    for (const Picture& sprite : sprites) {
        StartRoutine(ChangeImageSprite(sprite, delay, sprite == last));
        delay += frameDelay;
    }
}

TimedRoutine FrameSequencer::ChangeImageSprite(Picture sprite, float totalFrameDelay, bool isItFinalFrame)
{
    co_await WaitForSeconds(totalFrameDelay);
    // The first enabling comes before the component starts, so the image
    // may be looked up only now.
    if (!gameObjectImage)
        gameObjectImage = Object().GetComponent<Image>();
    if (!gameObjectImage || gameObjectImage->IsDestroyed())
        co_return;
    gameObjectImage->picture = sprite;
    if (!isItFinalFrame)
        co_return;
    if (endlessAnimation)
        StartFrameAnimation();
    else
        animationFinished.Invoke();
}

}
