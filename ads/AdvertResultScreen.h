// A screen that shows what came of a rewarded video the player asked for
// (the main menu, a level's screen). The ads manager finds the screens among
// the loaded scenes' components, so it knows none of them.
#pragma once

class PanelGroup;

enum class VideoReward { Hint, Life };

class AdvertResultScreen {
public:
    virtual ~AdvertResultScreen() = default;

    // No video was ready to play: the screen opens its notice.
    virtual void ShowVideoError() = 0;
    // A video paid out (the counters already hold the reward): the screen
    // shows the new counts and closes what offered the video.
    virtual void ShowVideoRewarded(VideoReward reward) = 0;
};

// What every screen's watch-video Yes button does: asks the ads manager for a
// video paying that reward. Without an ads manager nothing happens.
void AskForRewardedVideo(VideoReward reward);

// A screen's notice that no video was ready, at that path. A scene without it
// is bad data: logged, and nullptr.
PanelGroup* FindVideoErrorPopup(const char* path);
