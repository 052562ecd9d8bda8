/*
 * Counts overlapping requests for the loading indicator and keeps one veil and one icon on the
 * native stage while the count is above 0. The count and both display objects live in a single
 * static State that all the methods share. Only the change from 0 to 1 builds the display and
 * holds the back key, and only the change from 1 to 0 undoes it, so each show() needs its own
 * hide().
 */
#include "tovaro/display/LoadingIcon.h"

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/display/helper/QuadUtil.h"

namespace tovaro {

namespace {

struct State {
    int numConnection = 0;
    std::shared_ptr<IconView> icon;
    rt::QuadPtr darkRect;
};

State& state() {
    static State s;
    return s;
}

void holdBackKey(bool held) {
    // With no Director yet there is no back key to hold, and none is created for it.
    if (velvane::Director* director = velvane::Director::existing())
        director->holdBackKey(LoadingIcon::BACK_KEY_HOLDER, held);
}

}  // namespace

LoadingIcon::LoadingIcon() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

void LoadingIcon::show() {
    State& s = state();
    if (s.numConnection == 0) {
        // A veil left up by hide(false) would otherwise stay under the new one for good.
        removeDarkRect();
        // Without a stage nothing is drawn, but the request still counts and the back key is still
        // held, so hide() stays balanced.
        if (rt::Stage* stage = velvane::Velvane::nativeStage()) {
            s.darkRect = velvane::QuadUtil::createStageSizeQuad(0x000000, 0.4);
            stage->addChild(s.darkRect);
            s.icon = std::make_shared<IconView>();
            s.icon->setName("LoadingIcon");
            s.icon->setPosition(velvane::Velvane::stageWidth() / 2.0, velvane::Velvane::stageHeight() / 2.0);
            // Added after the veil so that the icon is drawn above it.
            stage->addChild(s.icon);
        }
        holdBackKey(true);
    }
    ++s.numConnection;
}

void LoadingIcon::hide(bool removeDark) {
    State& s = state();
    --s.numConnection;
    // After two show() calls the first hide() goes from 2 to 1 and changes nothing; the second
    // reaches 0 and clears up.
    if (s.numConnection == 0) {
        holdBackKey(false);
        if (s.icon) {
            s.icon->removeFromParent();
            s.icon.reset();
        }
        if (removeDark) removeDarkRect();
    }
    // A surplus hide() goes from 0 to -1, skips the block above and is put back to 0. Left at -1,
    // the next show() would not find 0 and would display nothing.
    if (s.numConnection < 0) s.numConnection = 0;
}

void LoadingIcon::removeDarkRect() {
    State& s = state();
    if (s.darkRect) {
        s.darkRect->removeFromParent();
        s.darkRect.reset();
    }
}

int LoadingIcon::numConnection() { return state().numConnection; }
const std::shared_ptr<IconView>& LoadingIcon::icon() { return state().icon; }
const rt::QuadPtr& LoadingIcon::darkRect() { return state().darkRect; }

void LoadingIcon::resetForTest() {
    State& s = state();
    if (s.icon) s.icon->removeFromParent();
    if (s.darkRect) s.darkRect->removeFromParent();
    s = State{};
}

}  // namespace tovaro
