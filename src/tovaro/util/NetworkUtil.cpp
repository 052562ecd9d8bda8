/*
 * Times one small HTTP request to the probe host and hands the result back as a future. The HTTP
 * callback and a time-out callback share one heap record, and whichever runs first settles it; the
 * other then sees the flag and does nothing.
 */
#include "tovaro/util/NetworkUtil.h"

#include <exception>
#include <memory>
#include <string>

#include "async/Completer.h"
#include "async/Futures.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/net/Http.h"
#include "tovaro/Platform.h"
#include "velvane/util/RandomUtil.h"

namespace tovaro {

NetworkUtil::NetworkUtil() { throw rt::IllegalOperationError("インスタンスを生成できません"); }

std::string NetworkUtil::probeUrl(uint32_t random) {
    return Platform::serverRoots().probeRoot + "check.txt?" + std::to_string(random);
}

async::FuturePtr NetworkUtil::checkNetworkSpeed(double timeout_sec) {
    rt::App* app = rt::App::current();
    rt::net::Http* http = rt::net::Http::current();
    // Without an app or an HTTP client nothing can be timed, so the future comes back already
    // complete with -1.
    if (!app || !http) return async::Futures::success(-1);
    rt::net::Request request;
    request.url = probeUrl(velvane::RandomUtil::generateUint(0, 2147483647));
    request.maxBodyBytes = MAX_BODY_BYTES;
    struct Probe {
        async::Completer completer;
        rt::net::Http::Id id = 0;
        bool settled = false;
    };
    auto probe = std::make_shared<Probe>();
    const double start = app->wallMs();
    try {
        probe->id = http->request(request, [probe, start](const rt::net::Response& response) {
            if (probe->settled) return;
            probe->settled = true;
            rt::App* a = rt::App::current();
            // The match is exact: "test" followed by a line break counts as no answer.
            const bool answered = response.ok() && response.text() == "test";
            // With start at 1000 and the clock now at 1240 the result is 240.
            probe->completer.complete(answered && a ? a->wallMs() - start : -1.0);
        });
    } catch (const std::exception&) {
        return async::Futures::success(-1);
    }
    async::Futures::delayed(timeout_sec)->then([probe](const async::Any&) {
        if (probe->settled) return;
        // Set before the cancel, so an answer callback run during it would change nothing.
        probe->settled = true;
        // The late answer is not waited for.
        if (rt::net::Http* h = rt::net::Http::current()) h->cancel(probe->id);
        probe->completer.complete(-1);
    });
    return probe->completer.future();
}

}  // namespace tovaro
