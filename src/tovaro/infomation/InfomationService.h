#pragma once
// The notices of the platform server (the "information" service): fetches the list for this
// application, caches the reply in "info" and falls back to it when a request fails, and keeps
// two dates in their own files: when the player last read the list ("info_status") and when
// important notices last popped up ("info_status_popup"). Requests made while one is in flight
// wait for it; each caller's pair of callbacks runs exactly once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/signals/Signal.h"
#include "tovaro/JsonRpcService.h"
#include "tovaro/infomation/Infomation.h"

namespace tovaro {

class InfomationService : public JsonRpcService {
public:
    using Infomations = std::vector<std::shared_ptr<Infomation>>;
    using ListCallback = std::function<void(const Infomations&)>;
    using ErrorCallback = std::function<void()>;

    // The number of notices asked for, and the most kept from one reply.
    static constexpr int FETCH_MAX = 20;

    static InfomationService& instance();
    static std::shared_ptr<InfomationService> instancePtr();
    // Tests: forget the singleton (the files stay).
    static void resetForTest();

    // Only instance() may construct; any other construction throws IllegalOperationError.
    InfomationService();

    void listCachedPublicAppInfo(ListCallback onList, ErrorCallback onError);
    void listPublicAppInfo(ListCallback onList, ErrorCallback onError);
    // The important notices published after the last popup (after now when none is stored).
    void getImportantInfomation(ListCallback onList, ErrorCallback onError);
    // Whether the first notice is newer than the last read date (the epoch when none is set).
    void isExistNewInfomation(std::function<void(bool)> callback);

    // Milliseconds since the epoch; read from the file on first use while unset. A stored value
    // that is not a finite date of the runtime's range reads as unset.
    std::optional<double> lastReadDate();
    // Keeps the date, writes its file (a failure is ignored) and dispatches sigUpdateLastReadDate.
    void setLastReadDate(double ms);
    std::optional<double> lastPopupDate();
    void setLastPopupDate(double ms);
    rt::Signal<double>& sigUpdateLastReadDate() { return _sigUpdateLastReadDate; }

    bool nowFetching() const { return nowFetching_; }
    // The last list handed out.
    const Infomations& infomations() const { return _infomations; }

    // The list of a reply's result (or of the cache): one notice per usable item, in order, at
    // most FETCH_MAX.
    static Infomations toInfomations(const rt::Value& result);

protected:
    std::string serviceName() const override { return "information"; }

private:
    struct Waiter {
        ListCallback onList;
        ErrorCallback onError;
    };

    void request(const std::string& method, ListCallback onList, ErrorCallback onError);
    void send(const std::string& method);
    // Runs fn on a later tick while the service lives.
    void later(std::function<void(InfomationService&)> fn);
    void onResult(const std::shared_ptr<rt::ObjectProxy>& result);
    void onFault();
    void handOut(const Infomations& list);

    Infomations _infomations;
    std::optional<double> _lastReadDate;
    std::optional<double> _lastPopupDate;
    bool nowFetching_ = false;
    bool inFault_ = false;
    std::vector<Waiter> waiters_;
    rt::ScopedConnection resultConnection_;
    rt::ScopedConnection faultConnection_;
    rt::Signal<double> _sigUpdateLastReadDate;
};

}  // namespace tovaro
