/*
 * Builds a column of tappable rows from one static table and turns a tap into an action. A row's
 * handler passes the entry's name to select(), which ignores the name already selected and
 * otherwise stores it and hands it to act(). act() compares it with fixed strings, so the table
 * and the branches must stay in step.
 */
#include "purrloft/dev/DebugScene.h"

#include "async/Any.h"
#include "purrloft/dev/TimeSettingScene.h"
#include "purrloft/scenes/SceneConst.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"
#include "tovaro/ad/AdmobInterstitialHelper.h"
#include "tovaro/log/LogListScene.h"
#include "tovaro/util/AdVideoUtil.h"
#include "velvane/Director.h"
#include "velvane/display/button/SpriteButton.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace purrloft {

namespace {

// The distance from one row's top to the next, giving rows at y 0, 44, 88 and 132.
constexpr double ROW_HEIGHT = 44;

}  // namespace

const std::vector<DebugScene::Entry>& DebugScene::entries() {
    // The label is only displayed; the name is what act() tests. An entry without a branch there
    // can be selected but does nothing.
    static const std::vector<Entry> list{
        {"時間設定", "time"}, {"インタースティシャルAD", "ad_inst"}, {"動画AD", "ad_video"}, {"ログ", "log"}};
    return list;
}

void DebugScene::initDisplay() {
    list_ = std::make_shared<rt::Sprite>();
    list_->setY(20);
    // Added first so that it lies behind the rows.
    list_->addChild(std::make_shared<rt::Quad>(SceneConst::VIEW_WIDTH, 365, 0xFFFFFF));
    double y = 0;
    for (const Entry& entry : entries()) {
        auto face = std::make_shared<rt::Sprite>();
        // One unit shorter than the row distance, so the white panel shows through as a dividing
        // line.
        face->addChild(std::make_shared<rt::Quad>(SceneConst::VIEW_WIDTH, ROW_HEIGHT - 1, 0xF4F4F4));
        auto label = std::make_shared<rt::TextField>(SceneConst::VIEW_WIDTH - 20, ROW_HEIGHT - 1, entry.label,
                                                     tovaro::Platform::standardFontName(), 14, 0x333333);
        label->setX(10);
        label->setVAlign("center");
        face->addChild(label);
        auto row = std::make_shared<velvane::SpriteButton>(face);
        row->setName(entry.name);
        row->setY(y);
        const std::string name = entry.name;
        addSubscription(row->sigPush().add([this, name](const velvane::SpriteButtonPtr&) { select(name); }));
        list_->addChild(row);
        y += ROW_HEIGHT;
    }
    addChild(list_);
    // Fills the 20 units left free above the list. It is added last, so it is drawn over the list,
    // and it takes no touches.
    auto strip = std::make_shared<rt::Quad>(SceneConst::VIEW_WIDTH, 20, 0x333333);
    strip->setTouchable(false);
    addChild(strip);
}

void DebugScene::select(const std::string& name) {
    // Choosing time, time, log, time acts three times: the second is dropped, and the last acts
    // because log came between.
    if (name == selected_) return;
    selected_ = name;
    act(name);
}

void DebugScene::act(const std::string& name) {
    if (name == "time") {
        $d().pushScene(velvane::make<TimeSettingScene>(), velvane::SceneTransitionFactory::createSlideToLeft(0.2));
    } else if (name == "ad_inst") {
        tovaro::AdmobInterstitialHelper::show();
    } else if (name == "ad_video") {
        // The result arrives later through callbacks that capture nothing, so they do not need
        // this scene to be alive by then.
        tovaro::AdVideoUtil::playIncentiveAd()->then(
            [](const async::Any& watched) {
                // The type is tested before the value is read, so a result that is not a boolean
                // counts as cancelled. A rejected promise goes to the error dialog instead.
                if (watched.value().isBool() && watched.value().asBool())
                    velvane::DialogUtil::alert("success", "complete play video ad.");
                else
                    velvane::DialogUtil::alert("fail", "cancel play video ad.");
            },
            [](const async::Any& error) { velvane::DialogUtil::alert("error", "video ad error.\n" + error.toString()); });
    } else if (name == "log") {
        $d().pushScene(velvane::make<tovaro::LogListScene>(), velvane::SceneTransitionFactory::createSlideToLeft(0.2));
    }
}

}  // namespace purrloft
