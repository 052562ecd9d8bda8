#include "tovaro/ad/AdManagerWithBalances.h"

#include "runtime/anim/DelayedCall.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "velvane/Director.h"
#include "velvane/DirectorSprite.h"

namespace tovaro {

namespace {

struct State {
    bool showing = false;
    int32_t refreshCount = 0;
    std::shared_ptr<rt::Quad> strip;
    std::shared_ptr<rt::DelayedCall> autoRefresh;
};

State& state() {
    static State s;
    return s;
}

void layStrip() {
    State& s = state();
    if (s.strip) return;
    velvane::Director* director = velvane::Director::existing();
    velvane::DirectorSprite* root = director ? director->directorSprite() : nullptr;
    if (!root) return;
    s.strip = std::make_shared<rt::Quad>(320, 50, 0x000000);
    s.strip->setPosition(0, 430);
    root->adContainer(velvane::velvane_internal)->addChild(s.strip);
}

}  // namespace

bool AdManagerWithBalances::SHOW_AD = true;

AdManagerWithBalances::AdManagerWithBalances() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

void AdManagerWithBalances::show() {
    if (!SHOW_AD || state().showing) return;
    layStrip();
    state().showing = true;
}

void AdManagerWithBalances::showOrRefresh() {
    if (!SHOW_AD) return;
    if (state().showing)
        refresh();
    else
        show();
}

void AdManagerWithBalances::hide() { state().showing = false; }

void AdManagerWithBalances::refresh() {
    if (state().showing) ++state().refreshCount;
}

void AdManagerWithBalances::startAutoRefresh(double seconds) {
    rt::App* app = rt::App::current();
    if (!app) return;
    stopAutoRefresh();
    state().autoRefresh = app->juggler().repeatCall([] { refresh(); }, seconds);
}

void AdManagerWithBalances::stopAutoRefresh() {
    State& s = state();
    if (!s.autoRefresh) return;
    if (rt::App* app = rt::App::current()) app->juggler().remove(s.autoRefresh.get());
    s.autoRefresh.reset();
}

bool AdManagerWithBalances::isShowing() { return state().showing; }
int32_t AdManagerWithBalances::refreshCount() { return state().refreshCount; }
const std::shared_ptr<rt::Quad>& AdManagerWithBalances::blackStrip() { return state().strip; }

void AdManagerWithBalances::resetForTest() {
    stopAutoRefresh();
    if (state().strip) state().strip->removeFromParent();
    state() = State{};
    SHOW_AD = true;
}

}  // namespace tovaro
