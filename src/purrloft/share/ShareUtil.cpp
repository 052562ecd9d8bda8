#include "purrloft/share/ShareUtil.h"

#include <memory>
#include <optional>

#include "async/Completer.h"
#include "async/Futures.h"
#include "runtime/native/ShareSheet.h"
#include "runtime/signals/Signal.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"
#include "velvane/util/OsUtil.h"

namespace purrloft {

namespace {

bool& initialized() {
    static bool value = false;
    return value;
}

void initialize() { initialized() = true; }

}  // namespace

bool ShareUtil::isSupported() {
    const rt::native::ShareSheet* sheet = rt::native::ShareSheet::current();
    return sheet && sheet->isSupported();
}

async::FuturePtr ShareUtil::share(const std::string& text, const rt::Bitmap* picture, const std::string& link) {
    if (!initialized()) initialize();
    rt::native::ShareSheet* sheet = rt::native::ShareSheet::current();
    if (!sheet) return async::Futures::error(std::string("share sheet unavailable"));
    if (velvane::OsUtil::isAndroid()) {
        const std::string temp = rt::Directories::current().applicationStorageDirectory() + ANDROID_TEMP_PICTURE;
        if (rt::File::exists(temp)) rt::File::remove(temp);
    }
    struct Share {
        async::Completer completer;
        std::optional<bool> success;
        std::string event;
        rt::ConnectionList listeners;
    };
    auto state = std::make_shared<Share>();
    state->listeners += sheet->sigComplete().add([state] {
        state->success = true;
        state->event = "complete";
    });
    state->listeners += sheet->sigCancelled().add([state] {
        state->success = false;
        state->event = "cancelled";
    });
    state->listeners += sheet->sigFailed().add([state](const std::string& reason) {
        state->success = false;
        state->event = reason;
    });
    state->listeners += sheet->sigClosed().add([state] {
        state->listeners.disconnectAll();
        if (state->success.value_or(false))
            state->completer.complete(state->event);
        else
            state->completer.completeError(state->event.empty() ? std::string("closed") : state->event);
    });
    sheet->share(text, picture, link);
    // A sheet that never answers must not keep the share pending for ever.
    async::Futures::delayed(TIME_OUT_SECONDS)->then([state](const async::Any&) {
        if (state->completer.isCompleted()) return;
        state->listeners.disconnectAll();
        state->completer.completeError(std::string("timeout"));
    });
    return state->completer.future();
}

bool ShareUtil::sharePost(const std::string&, const std::string&) {
    if (!initialized()) initialize();
    return false;
}

bool ShareUtil::isNetworkSupported(const std::string&) {
    if (!initialized()) initialize();
    return false;
}

void ShareUtil::resetForTest() { initialized() = false; }

}  // namespace purrloft
