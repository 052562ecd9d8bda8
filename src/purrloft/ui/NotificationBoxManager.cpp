#include "purrloft/ui/NotificationBoxManager.h"

#include <deque>
#include <utility>

#include "purrloft/ui/GlobalHeader.h"
#include "runtime/base/Error.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"
#include "velvane/Director.h"

namespace purrloft {

namespace {

struct State {
    std::deque<std::pair<std::string, std::string>> queue;
    std::shared_ptr<rt::Sprite> box;
    std::string text;
};

State& state() {
    static State s;
    return s;
}

void showNext() {
    State& s = state();
    if (s.box || s.queue.empty()) return;
    auto [type, text] = s.queue.front();
    s.queue.pop_front();
    const uint32_t tint = type == NotificationType::ALERT ? 0xFF8C8C : 0xFFFF7F;
    const uint32_t ink = (((tint >> 16 & 0xFF) * 3 / 10) << 16) | (((tint >> 8 & 0xFF) * 3 / 10) << 8) |
                         ((tint & 0xFF) * 3 / 10);
    auto box = std::make_shared<rt::Sprite>();
    box->setName(NotificationBoxManager::BOX_NAME);
    box->setPosition(6, GlobalHeader::HEIGHT + 2);
    box->addChild(std::make_shared<rt::Quad>(308, 42, tint));
    auto field = std::make_shared<rt::TextField>(296, 42, text, tovaro::Platform::standardFontName(), 14, ink);
    field->setX(6);
    field->setVAlign("center");
    box->addChild(field);
    $d().topContainer()->addChild(box);
    s.box = box;
    s.text = text;
    $d().delayFunc(
        [box] {
            State& st = state();
            box->removeFromParent();
            if (st.box != box) return;
            st.box.reset();
            st.text.clear();
            showNext();
        },
        NotificationBoxManager::SHOW_SECONDS);
}

}  // namespace

void NotificationBoxManager::show(const std::string& type, const std::string& text) {
    if (type != NotificationType::INFO && type != NotificationType::ALERT)
        throw rt::ArgumentError("illegal nofitication type:" + type);
    state().queue.emplace_back(type, text);
    showNext();
}

std::shared_ptr<rt::Sprite> NotificationBoxManager::current() { return state().box; }

std::string NotificationBoxManager::currentText() { return state().text; }

void NotificationBoxManager::resetForTest() { state() = State{}; }

}  // namespace purrloft
