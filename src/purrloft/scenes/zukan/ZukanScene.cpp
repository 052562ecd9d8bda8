/*
 * Shows the available kinds as a scrolling grid of cells and opens a close-up for those already
 * found. A single detail scene is made along with the book, refilled at a push and then pushed on
 * the director. Both scenes use the icon atlas, so it is loaded before the detail scene is made
 * and destroyed after both are disposed. Scrolling hides the cells that are out of view.
 */
#include "purrloft/scenes/zukan/ZukanScene.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/scenes/zukan/TextureCharaIconHelper.h"
#include "purrloft/ui/Headline.h"
#include "purrloft/ui/PartsFactory.h"
#include "runtime/controls/TiledRowsLayout.h"
#include "velvane/Director.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

namespace {

constexpr double GRID_HEIGHT = 385;

}  // namespace

ZukanScene::ZukanScene() {
    TextureCharaIconHelper::load();
    detailScene_ = velvane::make<ZukanDetailScene>();
    // The same close-up is pushed again for the next kind, so it must outlast being left;
    // disposeScene() disposes it instead.
    detailScene_->setAutoDispose(false);
    setEnableBack(true);
}

void ZukanScene::initDisplay() {
    auto bg = velvane::QuadUtil::createVerticalGradation(320, static_cast<uint32_t>(GRID_HEIGHT),
                                                         PartsFactory::BG_TOP_COLOR, PartsFactory::BG_BOTTOM_COLOR);
    bg->setTouchable(false);
    addChild(bg);
    scrollContainer_ = std::make_shared<rt::controls::ScrollContainer>(320, GRID_HEIGHT);
    scrollContainer_->setHorizontalScrollPolicy(rt::controls::ScrollPolicy::OFF);
    auto layout = std::make_shared<rt::controls::TiledRowsLayout>();
    // Three cells with two gaps take 3 * 80 + 2 * 18 = 276 of the 320 points; a fourth would need
    // 374.
    layout->setGap(18);
    // The headline is added after the grid and lies over it, so the first row starts lower down.
    layout->paddingTop = 46;
    layout->paddingLeft = 0;
    layout->paddingBottom = 42;
    scrollContainer_->setLayout(layout);
    for (const ResidentInfo* info : ResidentInfoHolder::availableDatas()) {
        auto button = std::make_shared<ZukanButton>(*info);
        // A shared pointer here would make the button's own signal keep the button alive; buttons_
        // holds the cell instead.
        button->sigPush().add([this, raw = button.get()](const auto&) { onPush(*raw); });
        buttons_.push_back(button);
        scrollContainer_->addChild(button);
    }
    addSubscription(scrollContainer_->addEventListener(rt::controls::ScrollContainer::SCROLL,
                                                       [this](rt::Event&) { onScroll(); }));
    addChild(scrollContainer_);
    auto headline = std::make_shared<Headline>(TITLE);
    headline->setPosition(0, 8);
    addChild(headline);
    addChild(PartsFactory::createReturnButton());
}

void ZukanScene::onPush(const ZukanButton& button) {
    velvane::XSoundManager::instance().playSe(SoundHolder::getPushButton());
    // The sound has already played, so a kind not yet found answers the push but opens nothing.
    if (!$g().checkFind(button.info.id)) return;
    // Filled before the push, so the new kind is already in place when the scene slides in.
    detailScene_->refreshView(button.info, CharaAnimBundleHolder::charaBundle());
    $d().pushScene(detailScene_, velvane::SceneTransitionFactory::createSlideToLeft(0.2));
}

void ZukanScene::onScroll() {
    const double position = scrollContainer_->verticalScrollPosition();
    for (const auto& button : buttons_) {
        const double d = button->y() - position;
        // At d = -80 the cell's lower edge touches the top of the view, and 400 is 15 points past
        // the container's height of 385. Scrolled by 200, a cell at y 100 has d = -100 and is
        // hidden.
        button->setVisible(d >= -ZukanButton::SIZE && d <= 400);
    }
}

void ZukanScene::disposeScene() {
    MyBaseScene::disposeScene();
    detailScene_->disposeScene();
    TextureCharaIconHelper::destroy();
}

}  // namespace purrloft
