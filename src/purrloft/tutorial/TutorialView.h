#pragma once
// One tutorial step over the scene view: the landlord rises from below, speaks its pages one per
// tap anywhere on the view, sinks again and leaves. While it shows it takes every tap on the
// scene view. Placed at the top of the scene view.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"
#include "velvane/display/button/SpriteButton.h"

namespace purrloft {

class NextTapText;

class TutorialView : public velvane::VelvaneSprite {
public:
    static constexpr double KURAGE_UP_Y = 173;
    static constexpr double KURAGE_DOWN_Y = 480;

    TutorialView(std::vector<std::string> messages, double waitTime = 0.1);
    ~TutorialView() override;

    // The page index, each time a page is shown.
    rt::Signal<int>& sigShowMessage() { return sigShowMessage_; }
    // Once, after the last page, when the view has left.
    rt::Signal<const std::shared_ptr<TutorialView>&>& sigCompleteTutorial() { return sigCompleteTutorial_; }
    // Once, when the view leaves the stage before its last page was read (its scene went).
    rt::Signal<const std::shared_ptr<TutorialView>&>& sigAbortTutorial() { return sigAbortTutorial_; }

    const std::vector<std::string>& message() const { return message_; }
    int currentPage() const { return currentPage_; }
    bool enableTouch() const { return enableTouch_; }
    const rt::ImagePtr& kurage() const { return kurage_; }
    const rt::TextFieldPtr& textMessage() const { return textMessage_; }
    const std::shared_ptr<velvane::SpriteButton>& background() const { return background_; }
    const std::shared_ptr<NextTapText>& nextTapText() const { return nextTapText_; }

protected:
    virtual double backgroundAlpha() const { return 0; }
    virtual uint32_t backgroundColor() const { return 0x000000; }
    // Shows page i; variants add what happens on their pages.
    virtual void showMessage(int index);

private:
    void build();
    void onTap();
    void complete();

    std::vector<std::string> message_;
    double waitTime_;
    int currentPage_ = 0;
    bool enableTouch_ = false;
    bool built_ = false;
    bool completing_ = false;
    bool ended_ = false;
    std::shared_ptr<velvane::SpriteButton> background_;
    rt::ImagePtr kurage_;
    rt::TextFieldPtr textMessage_;
    std::shared_ptr<NextTapText> nextTapText_;
    rt::Signal<int> sigShowMessage_;
    rt::Signal<const std::shared_ptr<TutorialView>&> sigCompleteTutorial_;
    rt::Signal<const std::shared_ptr<TutorialView>&> sigAbortTutorial_;
    rt::ScopedConnection addedConn_, removedConn_;
};

}  // namespace purrloft
