#pragma once
// The landlord's story over the opening's background: a script of lines, each shown in the
// landlord's balloon until the player taps. The scene is a frame-loop actor driven by its update
// function; a tap or a completion only requests the next step, so a step runs once however many
// completions request it. The openings add their stage commands, the ending its own close.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "purrloft/scenes/MyBaseScene.h"
#include "purrloft/scenes/opening/KurageFukidashi.h"
#include "runtime/display/Image.h"
#include "velvane/display/button/ImageButton.h"

namespace purrloft {

class NextTapText;

class StoryScene : public MyBaseScene {
public:
    static constexpr double KURAGE_BODY_Y = 248;
    static constexpr double FUKIDASHI_HEIGHT = 204;
    // The rest between a balloon's fade-out and the next step.
    static constexpr double REST_AFTER_TAP = 0.6;

    const std::vector<std::string>& script() const { return script_; }
    int currentSerifuIndex() const { return currentSerifuIndex_; }
    // Whether a tap on the background now advances the story.
    bool isWaitingTap() const { return waitingTap_; }

    const velvane::ImageButtonPtr& bgButton() const { return bgButton_; }
    const rt::ImagePtr& kurageBody() const { return kurageBody_; }
    const KurageFukidashiPtr& fukidashi() const { return fukidashi_; }
    const std::shared_ptr<NextTapText>& nextTapText() const { return nextTapText_; }

protected:
    explicit StoryScene(std::vector<std::string> script);

    // The background as the tap area, the landlord and the tap marker (not yet shown).
    void initDisplay() override;
    void disposeScene() override;

    // Makes the step run on the next frame the scene is awake; asking again before it has run
    // changes nothing.
    void requestNextStep();
    // One step: the next entry, or the end of the script.
    void updateNextAction(double);
    // An entry of the script, its names filled in; the default shows it in a balloon.
    virtual void runEntry(const std::string& text);
    virtual void onScriptEnd() = 0;

    // A new balloon with the line fades in; then a tap is awaited.
    void showBalloon(const std::string& line);
    // Shows the tap marker and takes the next tap on the background: the push sound, the marker
    // and the last balloon go, and the next step follows REST_AFTER_TAP after the balloon's
    // fade-out. alsoOnTap runs on the same tap.
    void waitTap(std::function<void()> alsoOnTap = nullptr);

    // A callback that does nothing once the scene is gone or disposed.
    std::function<void()> whileAlive(std::function<void()> fn);

private:
    void onTap();

    std::vector<std::string> script_;
    int currentSerifuIndex_ = 0;
    bool waitingTap_ = false;
    bool sceneDisposed_ = false;
    velvane::ImageButtonPtr bgButton_;
    rt::ImagePtr kurageBody_;
    KurageFukidashiPtr fukidashi_;
    std::shared_ptr<NextTapText> nextTapText_;
};

}  // namespace purrloft
