/*
 * Chooses a time for the game clock and announces it. load() goes one of three ways: a preset date
 * in development builds, a request to one mirror, or a failure put off by failLater(). The last
 * two meet in finish(), which sets the DateSource offset before it dispatches the signal, so
 * listeners already read the adjusted clock.
 */
#include "velvane/timer/DateLoader.h"

#include <cmath>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/data/Json.h"
#include "runtime/net/Http.h"
#include "tovaro/Platform.h"
#include "velvane/Director.h"
#include "velvane/timer/DateSource.h"
#include "velvane/util/RandomUtil.h"

namespace velvane {

namespace {

struct LoaderState {
    std::optional<std::array<std::string, 2>> mirrorOverride;
    rt::net::Http* http = nullptr;
    rt::net::Http::Id request = 0;
};

LoaderState& state() {
    static LoaderState s;
    return s;
}

rt::Signal<>& loadSignal() {
    static rt::Signal<> s;
    return s;
}

// The pending request is forgotten before the dispatch, so a listener that calls load() again does
// not cancel a request that has already ended.
void finish(std::optional<double> trusted) {
    state().http = nullptr;
    state().request = 0;
    DateSource::initDate(trusted ? *trusted : DateSource::deviceMs());
    loadSignal().dispatch();
}

// Without a client or a mirror the request fails as an unreachable one would: on a later
// turn of the loop, never inside load().
void failLater() {
    if (rt::App* app = rt::App::current()) {
        app->timers().setTimeout([] { finish(std::nullopt); }, 0);
    } else {
        // Without an app there is no timer to wait on, so here the signal goes out before load()
        // returns; listeners must already be attached.
        finish(std::nullopt);
    }
}

}  // namespace

std::optional<double> DateLoader::debugDate;

rt::Signal<>& DateLoader::sigLoadDate() { return loadSignal(); }

std::optional<double> DateLoader::parseReply(const std::string& body) {
    rt::Value reply;
    try {
        reply = rt::Json::parse(body);
    } catch (const rt::Error&) {
        return std::nullopt;
    }
    const rt::Value st = reply.get("st");
    // Starting from NaN lets a missing "st", or one of another type, fall through to the range
    // check below and give none. A string counts like a number: "1700000000" becomes 1700000000000
    // ms.
    double seconds = NAN;
    if (st.isNumber()) seconds = st.asNumber();
    else if (st.isString()) seconds = rt::parseNumber(st.asString());
    const double ms = seconds * 1000;
    // Anything else (a far-future or past value, NaN, infinity) would move the game clock.
    if (!std::isfinite(ms) || ms < EARLIEST_MS || ms > LATEST_MS) return std::nullopt;
    return ms;
}

std::array<std::string, 2> DateLoader::mirrors() {
    if (state().mirrorOverride) return *state().mirrorOverride;
    if (const rt::App* app = rt::App::current())
        return {app->options().setting(MIRROR1_SETTING), app->options().setting(MIRROR2_SETTING)};
    return {};
}

void DateLoader::setMirrors(const std::array<std::string, 2>& mirrors) { state().mirrorOverride = mirrors; }

void DateLoader::load() {
    const bool development = tovaro::Platform::isDevelopment();
    if (development && debugDate) {
        DateSource::initDate(*debugDate);
        Director::instance().delayFunc([] { loadSignal().dispatch(); }, 0.01);
        return;
    }
    const auto hosts = mirrors();
    // Only the drawn mirror is tried: when its setting is empty the load fails, even if the other
    // one is set.
    const std::string& host = hosts[RandomUtil::random() < 0.5 ? 0 : 1];
    rt::net::Http* http = rt::net::Http::current();
    if (host.empty() || !http) {
        failLater();
        return;
    }
    // A request id belongs to the client that issued it, so an earlier request is cancelled only
    // while that same client is current.
    if (state().http == http) http->cancel(state().request);
    rt::net::Request request;
    request.url = host + PATH;
    request.idleTimeoutMs = development ? DEFAULT_IDLE_TIMEOUT_MS : IDLE_TIMEOUT_MS;
    request.timeoutMs = development ? DEFAULT_IDLE_TIMEOUT_MS : DEADLINE_MS;
    state().http = http;
    state().request = http->request(request, [](const rt::net::Response& response) {
        finish(response.ok() ? parseReply(response.body) : std::nullopt);
    });
}

void DateLoader::resetForTest() {
    // The stored pointer does not keep the client alive, so it is compared with the current client
    // before it is used.
    if (state().http && rt::net::Http::current() == state().http) state().http->cancel(state().request);
    state() = LoaderState{};
    debugDate.reset();
    loadSignal().removeAll();
}

}  // namespace velvane
