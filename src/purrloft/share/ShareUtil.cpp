/*
 * Hands a share to the system sheet and turns the sheet's signals into one future. The complete,
 * cancelled and failed signals only note the outcome; the closed signal settles the future from
 * that note. Each share has its own heap object, which a timer's closure keeps alive and which
 * also ends a share that never closes.
 */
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
    // The sheet can be null, which counts as unsupported.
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
    // The time-out's closure owns the share; the sheet's listeners see it weakly, as the
    // connections they hang on are the share's own.
    auto state = std::make_shared<Share>();
    const std::weak_ptr<Share> weak = state;
    state->listeners += sheet->sigComplete().add([weak] {
        if (auto s = weak.lock()) {
            s->success = true;
            s->event = "complete";
        }
    });
    state->listeners += sheet->sigCancelled().add([weak] {
        if (auto s = weak.lock()) {
            s->success = false;
            s->event = "cancelled";
        }
    });
    state->listeners += sheet->sigFailed().add([weak](const std::string& reason) {
        if (auto s = weak.lock()) {
            s->success = false;
            s->event = reason;
        }
    });
    state->listeners += sheet->sigClosed().add([weak] {
        // This hold keeps the share alive while its own connections are dropped below.
        auto s = weak.lock();
        if (!s) return;
        s->listeners.disconnectAll();
        // A sheet that closes without reporting an outcome leaves success unset, which counts as a
        // failure with "closed". After a cancel the error is "cancelled"; a failure with an empty
        // reason also becomes "closed".
        if (s->success.value_or(false))
            s->completer.complete(s->event);
        else
            s->completer.completeError(s->event.empty() ? std::string("closed") : s->event);
    });
    // Called once the four listeners are in place, so an answer given during the call is not lost.
    sheet->share(text, picture, link);
    // A sheet that never answers must not keep the share pending for ever.
    async::Futures::delayed(TIME_OUT_SECONDS)->then([state](const async::Any&) {
        // The timer still fires after a share that ended early, so the completer is checked first;
        // until then the closure keeps the share's object.
        if (state->completer.isCompleted()) return;
        state->listeners.disconnectAll();
        state->completer.completeError(std::string("timeout"));
    });
    return state->completer.future();
}

bool ShareUtil::sharePost(const std::string&, const std::string&) {
    // The answer is false whatever the post and the network are.
    if (!initialized()) initialize();
    return false;
}

bool ShareUtil::isNetworkSupported(const std::string&) {
    if (!initialized()) initialize();
    return false;
}

void ShareUtil::resetForTest() { initialized() = false; }

}  // namespace purrloft
