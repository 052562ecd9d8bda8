/*
 * Keeps the current banner and the waiting ones in one static state. show() puts a banner on the
 * stage or at the end of the queue, and the banner's own complete signal calls onClose(), which
 * brings on the next.
 */
#include "purrloft/ui/NotificationBoxManager.h"

#include <deque>

#include "runtime/base/Error.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "velvane/Director.h"

namespace purrloft {

namespace {

struct State {
    NotificationBoxPtr box;
    std::deque<NotificationBoxPtr> queue;
};

State& state() {
    static State s;
    return s;
}

void showBox(const NotificationBoxPtr& box) {
    // Recorded before it joins the stage, so that onClose() knows it as the current one whenever
    // it ends.
    state().box = box;
    $d().topContainer()->addChild(box);
    box->moveIn();
}

void onClose(const NotificationBoxPtr& box) {
    State& s = state();
    // Only the current banner may move the queue on. One left on the stage by resetForTest() no
    // longer matches, and its end is ignored.
    if (s.box != box) return;
    s.box.reset();
    if (s.queue.empty()) return;
    NotificationBoxPtr next = s.queue.front();
    s.queue.pop_front();
    showBox(next);
}

}  // namespace

void NotificationBoxManager::show(const std::string& type, const std::string& text) {
    // Checked before anything is built, so a wrong kind leaves the banner and the queue as they
    // were.
    if (type != NotificationType::INFO && type != NotificationType::ALERT)
        throw rt::ArgumentError("illegal nofitication type:" + type);
    auto box = std::make_shared<NotificationBox>(type, text);
    box->setName(BOX_NAME);
    box->setPosition(START_X, START_Y);
    box->setAlpha(0);
    box->sigCompleteClose().add([](const NotificationBoxPtr& closed) { onClose(closed); });
    State& s = state();
    if (s.box) s.queue.push_back(box);
    else showBox(box);
}

NotificationBoxPtr NotificationBoxManager::current() { return state().box; }

std::string NotificationBoxManager::currentText() { return state().box ? state().box->text() : std::string(); }

size_t NotificationBoxManager::numQueued() { return state().queue.size(); }

void NotificationBoxManager::resetForTest() { state() = State{}; }

}  // namespace purrloft
