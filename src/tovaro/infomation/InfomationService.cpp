/*
 * Shares one request among all callers that ask while it is in flight. Callers queue as waiters;
 * send hooks up the result and fault listeners and posts, and the outcome empties the queue
 * through handOut or through the error callbacks. A result is written to the cache before it is
 * handed out, and a fault is answered from that cache when it can be read, so callers may get a
 * list although the request failed. The two dates are kept in memory and in files, apart from the
 * requests.
 */
#include "tovaro/infomation/InfomationService.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <exception>

#include "runtime/app/App.h"
#include "runtime/app/TimeSource.h"
#include "runtime/base/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/storage/File.h"
#include "tovaro/Platform.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/development/Console.h"

namespace tovaro {

namespace {

constexpr double MAX_DATE_MS = 8.64e15;

// make_shared needs a public constructor, so the creating flag, set just while instancePtr builds
// the object, is what tells a permitted construction from any other.
struct Holder {
    std::shared_ptr<InfomationService> instance;
    bool creating = false;
};

Holder& holder() {
    static Holder h;
    return h;
}

// The app's clock comes first, as it is also the clock the list scene stores its reading date
// from.
double nowMs() {
    if (const rt::App* app = rt::App::current()) return app->wallMs();
    return rt::SystemTimeSource().wallMs();
}

// A date file: the first 8 bytes, a big-endian IEEE 754 double of milliseconds.
std::optional<double> readDate(const std::string& path) {
    try {
        if (!rt::File::exists(path)) return std::nullopt;
        const std::vector<uint8_t> bytes = rt::File::readBytes(path);
        if (bytes.size() < 8) return std::nullopt;
        uint64_t bits = 0;
        // The first byte ends up highest: 1000 ms is stored as 40 8F 40 followed by five zero
        // bytes. Bytes after the eighth are ignored.
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes[i];
        const double ms = std::bit_cast<double>(bits);
        if (!std::isfinite(ms) || std::fabs(ms) > MAX_DATE_MS) return std::nullopt;
        return ms;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void writeDate(const std::string& path, double ms) {
    const uint64_t bits = std::bit_cast<uint64_t>(ms);
    std::vector<uint8_t> bytes(8);
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    try {
        rt::File::writeAtomic(path, bytes);
    } catch (const std::exception& e) {
        velvane::Console::warning(std::string("cannot write the notice date: ") + e.what());
    }
}

}  // namespace

InfomationService& InfomationService::instance() { return *instancePtr(); }

std::shared_ptr<InfomationService> InfomationService::instancePtr() {
    Holder& h = holder();
    if (!h.instance) {
        h.creating = true;
        try {
            h.instance = std::make_shared<InfomationService>();
        } catch (...) {
            // Cleared on failure as well, or a later direct construction would pass the
            // constructor's check.
            h.creating = false;
            throw;
        }
        h.creating = false;
    }
    return h.instance;
}

void InfomationService::resetForTest() { holder().instance.reset(); }

InfomationService::InfomationService() {
    if (!holder().creating) throw rt::IllegalOperationError("InfomationServiceはシングルトンです。");
}

void InfomationService::listCachedPublicAppInfo(ListCallback onList, ErrorCallback onError) {
    request("listCachedPublicAppInfo", std::move(onList), std::move(onError));
}

void InfomationService::listPublicAppInfo(ListCallback onList, ErrorCallback onError) {
    request("listPublicAppInfo", std::move(onList), std::move(onError));
}

void InfomationService::getImportantInfomation(ListCallback onList, ErrorCallback onError) {
    listCachedPublicAppInfo(
        [this, onList](const Infomations& list) {
            // The comparison is strict, and a NaN date fails it, so an unreadable notice does not
            // pop up. The popup date is not moved here; the caller sets it once the notices have
            // been shown.
            const double cutOff = lastPopupDate().value_or(nowMs());
            Infomations important;
            for (const auto& info : list)
                if (info->important && info->publicDate > cutOff) important.push_back(info);
            if (onList) onList(important);
        },
        [onError] {
            if (onError) onError();
        });
}

void InfomationService::isExistNewInfomation(std::function<void(bool)> callback) {
    listCachedPublicAppInfo(
        [this, callback](const Infomations& list) {
            // Looks at the first notice alone, so it relies on the server putting the newest
            // first. A NaN date there gives false.
            const bool fresh = !list.empty() && list.front()->publicDate > lastReadDate().value_or(0);
            if (callback) callback(fresh);
        },
        [callback] {
            if (callback) callback(false);
        });
}

void InfomationService::request(const std::string& method, ListCallback onList, ErrorCallback onError) {
    setDisplayDialogAtError(false);
    // Queued before the check, so a caller that arrives during a request is answered with it. Such
    // a caller gets the reply to the method already sent, even if it named the other one.
    waiters_.push_back({std::move(onList), std::move(onError)});
    if (nowFetching_) return;
    nowFetching_ = true;
    if (inFault_) {
        // The base drops every result listener once the fault's listeners have run, so a request
        // made from inside one is sent after that.
        later([method](InfomationService& self) { self.send(method); });
        return;
    }
    send(method);
}

void InfomationService::send(const std::string& method) {
    // One of the two listeners answers a request, and the handler that runs disconnects the other,
    // so a leftover cannot fire for the next request.
    resultConnection_ = sigResult().addOnce([this](const std::shared_ptr<rt::ObjectProxy>& r) { onResult(r); });
    faultConnection_ = sigFault().addOnce([this](const std::string&, const std::string&) { onFault(); });
    try {
        post(method, Platform::appliSetting().id(), FETCH_MAX);
    } catch (const std::exception& e) {
        velvane::Console::warning(std::string("cannot ask for the notices: ") + e.what());
        // The post failed, so neither listener may stay behind to answer a later request.
        resultConnection_.disconnect();
        faultConnection_.disconnect();
        // Answered as a failed request would be.
        later([](InfomationService& self) { self.onFault(); });
    }
}

void InfomationService::later(std::function<void(InfomationService&)> fn) {
    // Needs the service to be owned by a shared_ptr, as instancePtr makes it. The weak pointer
    // turns the timer into a no-op if the service goes first.
    std::weak_ptr<InfomationService> weak = std::static_pointer_cast<InfomationService>(shared_from_this());
    auto run = [weak, fn = std::move(fn)] {
        if (auto self = weak.lock()) fn(*self);
    };
    // Without an app there are no timers, so fn runs inside this call and callbacks can run before
    // the request returns.
    if (rt::App* app = rt::App::current()) app->timers().setTimeout(run, 0);
    else run();
}

void InfomationService::onResult(const std::shared_ptr<rt::ObjectProxy>& result) {
    faultConnection_.disconnect();
    const rt::Value received = result ? result->object() : rt::Value::null();
    rt::Value plain;
    try {
        // The reply as received is the cache; read back, it gives the plain values.
        const std::vector<uint8_t> bytes = rt::Amf3::encode(received);
        plain = rt::Amf3::decode(bytes);
        // Has its own try because plain is already decoded: a failed write costs the cache, not
        // the list.
        try {
            rt::File::writeAtomic(PlatformFile::INFO(), bytes);
        } catch (const std::exception& e) {
            velvane::Console::warning(std::string("cannot write the notices: ") + e.what());
        }
    } catch (const std::exception& e) {
        velvane::Console::warning(std::string("cannot read the notices: ") + e.what());
    }
    // If encoding or decoding failed, plain is still undefined and the waiters receive an empty
    // list, not an error.
    handOut(toInfomations(plain));
}

void InfomationService::onFault() {
    // Both are dropped because send also calls this directly, without a fault signal.
    resultConnection_.disconnect();
    faultConnection_.disconnect();
    // Clears the flag on every way out, including an exception from a caller's callback; a flag
    // left set would make later requests wait a tick for no reason.
    struct InFault {
        bool& flag;
        ~InFault() { flag = false; }
    } inFault{inFault_};
    inFault_ = true;
    rt::Value cached;
    try {
        cached = rt::Amf3::decode(rt::File::exists(PlatformFile::INFO()) ? rt::File::readBytes(PlatformFile::INFO())
                                                                         : std::vector<uint8_t>{});
    } catch (const std::exception&) {
        // A cache that cannot be read or decoded counts as none, which leads to the error
        // callbacks below.
        cached = rt::Value::null();
    }
    if (!cached.isNullish()) {
        handOut(toInfomations(cached));
        return;
    }
    // Emptied and released before the callbacks run, for the same reason as in handOut.
    auto waiting = std::move(waiters_);
    waiters_.clear();
    nowFetching_ = false;
    for (const auto& w : waiting)
        if (w.onError) w.onError();
}

void InfomationService::handOut(const Infomations& list) {
    _infomations = list;
    // The queue is moved out and the fetch marked as over before any callback runs. A callback
    // that asks again then starts a new request and joins a fresh queue, instead of growing the
    // vector being looped over or waiting for an answer already given.
    auto waiting = std::move(waiters_);
    waiters_.clear();
    nowFetching_ = false;
    for (const auto& w : waiting)
        if (w.onList) w.onList(list);
}

InfomationService::Infomations InfomationService::toInfomations(const rt::Value& result) {
    Infomations list;
    if (!result.isArray()) return list;
    const auto& items = result.asArray();
    // The limit counts notices kept, not items seen: with 25 items and 3 unusable ones among the
    // first 23, the loop stops after item 23 with 20 notices.
    for (size_t i = 0; i < items.size() && list.size() < static_cast<size_t>(FETCH_MAX); ++i)
        if (Infomation::isNoticeItem(items.at(i))) list.push_back(std::make_shared<Infomation>(items.at(i)));
    return list;
}

std::optional<double> InfomationService::lastReadDate() {
    // An unset result is not remembered, so the file is looked at again on each call until a date
    // is found or set.
    if (!_lastReadDate) _lastReadDate = readDate(PlatformFile::INFO_STATUS());
    return _lastReadDate;
}

void InfomationService::setLastReadDate(double ms) {
    // Memory first, signal last: a listener that calls lastReadDate() gets the new date, even when
    // the file could not be written.
    _lastReadDate = ms;
    writeDate(PlatformFile::INFO_STATUS(), ms);
    _sigUpdateLastReadDate.dispatch(ms);
}

std::optional<double> InfomationService::lastPopupDate() {
    if (!_lastPopupDate) _lastPopupDate = readDate(PlatformFile::INFO_STATUS_POPUP());
    return _lastPopupDate;
}

// Unlike the reading date, this change is not signalled.
void InfomationService::setLastPopupDate(double ms) {
    _lastPopupDate = ms;
    writeDate(PlatformFile::INFO_STATUS_POPUP(), ms);
}

}  // namespace tovaro
