/*
 * Runs a step as a chain of callbacks: arrival on the stage builds the children, a delay and a
 * rising tween lead to page 0, taps walk through the pages, and the tap after the last one starts
 * the sinking tween that ends in removal. Three flags steer the chain: enableTouch_ lets taps
 * count, completing_ records that the pages were read, and ended_ makes sure that one ending
 * signal at most is sent. Delayed steps hold the view weakly and check ended_ before they go on.
 */
#include "purrloft/tutorial/TutorialView.h"

#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/ui/NextTapText.h"
#include "purrloft/util/TextConverter.h"
#include "runtime/display/Quad.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

TutorialView::TutorialView(std::vector<std::string> messages, double waitTime)
    : message_(std::move(messages)), waitTime_(waitTime) {
    addedConn_ = sigAddedToStage().add([this](rt::Event&) {
        if (!built_) build();
    });
    // A view taken away with its scene before its last page was read ends without completing;
    // one whose pages were all read completes even if it could not finish sinking.
    removedConn_ = sigRemovedFromStage().add([this](rt::Event&) {
        // Already set when the sinking tween finished: its callback removes the view, which raises
        // this event, and then sends the completion signal itself.
        if (ended_) return;
        ended_ = true;
        enableTouch_ = false;
        const auto self = selfAs<TutorialView>();
        if (completing_) sigCompleteTutorial_.dispatch(self);
        else sigAbortTutorial_.dispatch(self);
    });
}

TutorialView::~TutorialView() = default;

// Runs on arrival rather than in the constructor because selfAs needs an owning pointer and the
// virtual background colour and alpha must come from the variant.
void TutorialView::build() {
    built_ = true;
    auto cover = std::make_shared<rt::Quad>(SceneConst::VIEW_WIDTH, SceneConst::VIEW_HEIGHT, backgroundColor());
    cover->setAlpha(backgroundAlpha());
    // The cover spans the whole view and lies behind the other children, which are untouchable so
    // that a tap on them still reaches it.
    background_ = std::make_shared<velvane::SpriteButton>(cover);
    background_->sigPush().add([this](const auto&) { onTap(); });
    addChild(background_);
    kurage_ = std::make_shared<rt::Image>(TextureCommonHelper::TX_tutorial_kurage());
    kurage_->setPosition(-1, KURAGE_DOWN_Y);
    kurage_->setTouchable(false);
    addChild(kurage_);
    textMessage_ = velvane::TextFieldBuilder::build("", 189, 125)
                       .fontName(BF_standard_font::name())
                       .fontSize(14)
                       .color(0x000000)
                       .touchable(false)
                       .pos(32, 196)
                       .toTextField();
    addChild(textMessage_);
    // Only made here; showMessage adds it with each page and onTap takes it off.
    nextTapText_ = std::make_shared<NextTapText>();
    nextTapText_->setPosition(73, 337);
    nextTapText_->setTouchable(false);

    std::weak_ptr<TutorialView> weak = selfAs<TutorialView>();
    // With the default wait of 0.1 s, page 0 appears after 0.1 + 0.5 = 0.6 s and taps count from
    // 0.8 s, so an early tap cannot skip the first page.
    $d().delayFunc(
        [weak] {
            auto view = weak.lock();
            if (!view || view->ended_) return;
            velvane::TweenBuilder::build(0.5, view->kurage_, "easeOut")
                .moveTo(-1, KURAGE_UP_Y)
                .onComplete([weak] {
                    auto v = weak.lock();
                    if (!v || v->ended_) return;
                    v->showMessage(0);
                    $d().delayFunc(
                        [weak] {
                            if (auto w = weak.lock(); w && !w->ended_) w->enableTouch_ = true;
                        },
                        0.2);
                })
                .play();
        },
        waitTime_);
}

// The index must lie within message_. Page 0 is asked for without a check, so a step needs at
// least one page.
void TutorialView::showMessage(int index) {
    textMessage_->setText(TextConverter::convert(message_[static_cast<size_t>(index)]));
    nextTapText_->init();
    addChild(nextTapText_);
    sigShowMessage_.dispatch(index);
}

void TutorialView::onTap() {
    if (!enableTouch_) return;
    velvane::XSoundManager::instance().playSe(SoundHolder::getPushButton());
    // With three pages, the first two taps show pages 1 and 2; the third makes currentPage_ 3 and
    // completes the step.
    ++currentPage_;
    nextTapText_->removeFromParent();
    if (currentPage_ < static_cast<int>(message_.size())) showMessage(currentPage_);
    else complete();
}

void TutorialView::complete() {
    // Closed first, so that taps during the 0.5 s of sinking cannot advance the page or complete
    // twice.
    enableTouch_ = false;
    completing_ = true;
    textMessage_->removeFromParent();
    std::weak_ptr<TutorialView> weak = selfAs<TutorialView>();
    velvane::TweenBuilder::build(0.5, kurage_, "easeOut")
        .moveTo(-1, KURAGE_DOWN_Y)
        .onComplete([weak] {
            auto view = weak.lock();
            if (!view || view->ended_) return;
            view->ended_ = true;
            view->removeFromParent();
            view->sigCompleteTutorial_.dispatch(view);
        })
        .play();
}

}  // namespace purrloft
