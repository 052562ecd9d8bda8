/*
 * Posts text to a collector and keeps one process-wide trace that callers build line by line.
 * Every report leaves through log: the error overloads and logState only supply its text. The
 * address is looked up anew for each report, so a changed override counts from the next one.
 * Sending the trace does not empty it; clearState does, and leaves the tab depth alone.
 */
#include "velvane/error/CloudLogger.h"

#include "runtime/app/App.h"
#include "runtime/net/Http.h"
#include "runtime/net/UrlEncoding.h"
#include "velvane/error/ErrorUtil.h"

namespace velvane {

namespace {
struct LoggerState {
    std::string state;
    int tabNum = 0;
    std::string urlOverride;
};
LoggerState& shared() {
    static LoggerState s;
    return s;
}
// A transfer that never ends would be held for good; the platform's loader gives up when idle.
constexpr double IDLE_TIMEOUT_MS = 60000;
}  // namespace

void CloudLogger::log(const std::string& text) {
    std::string base = collectorUrl();
    rt::net::Http* http = rt::net::Http::current();
    if (base.empty() || !http) return;
    while (!base.empty() && base.back() == '/') base.pop_back();
    rt::net::Request request;
    request.method = "POST";
    // Trailing slashes are gone by now, so an address with or without one gives the same single
    // slash before "log".
    request.url = base + "/log";
    request.header("Content-Type", "application/x-www-form-urlencoded");
    request.body = rt::net::UrlEncoding::formBody({{"body", text}});
    request.idleTimeoutMs = IDLE_TIMEOUT_MS;
    // The reply, whatever its status, is of no interest; failures are dropped.
    http->request(request, [](const rt::net::Response&) {});
}

void CloudLogger::logError(const std::exception& error) { log(ErrorUtil::errorToString(error)); }

void CloudLogger::logError(const std::exception_ptr& error) { log(ErrorUtil::errorToString(error)); }

void CloudLogger::addState(const std::string& text) {
    auto& s = shared();
    s.state += "\n";
    // Extra decTab calls can take the count below zero; without this test the cast to size_t would
    // turn it into a huge length. Such a line gets no tabs.
    if (s.tabNum > 0) s.state.append(static_cast<size_t>(s.tabNum), '\t');
    s.state += text;
}

void CloudLogger::addTab() { ++shared().tabNum; }

void CloudLogger::decTab() { --shared().tabNum; }

void CloudLogger::logState() { log(shared().state); }

void CloudLogger::clearState() { shared().state.clear(); }

const std::string& CloudLogger::state() { return shared().state; }

int CloudLogger::tabNum() { return shared().tabNum; }

// Shared by the whole process; stored as given, and trimmed only when a report is sent.
void CloudLogger::setCollectorUrl(const std::string& url) { shared().urlOverride = url; }

std::string CloudLogger::collectorUrl() {
    if (!shared().urlOverride.empty()) return shared().urlOverride;
    const rt::App* app = rt::App::current();
    return app ? app->options().setting(URL_SETTING) : std::string();
}

void CloudLogger::resetForTest() { shared() = LoggerState{}; }

}  // namespace velvane
