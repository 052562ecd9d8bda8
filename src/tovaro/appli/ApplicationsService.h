#pragma once
// The "applications" service: fetches this game's application record from the platform server,
// caches it with its campaigns, flags and advert weights, and answers the record from memory,
// the cache or the settings record's default. A new object is made for every fetch.
#include <functional>
#include <memory>
#include <string>

#include "tovaro/JsonRpcService.h"
#include "tovaro/appli/Application.h"

namespace tovaro {

class ApplicationsService : public JsonRpcService {
public:
    using Callback = std::function<void(const std::shared_ptr<Application>&)>;

    ApplicationsService() = default;

    // Platform::appliSetting().id().
    static std::string id();
    // True once the first fetch of this run has ended, with a reply or a fault.
    static bool isReady();
    // The held record; loaded from the cache (or the default) when none is held yet.
    static std::shared_ptr<Application> application();
    // Tests: no record held, not ready.
    static void resetForTest();

    // Fetches the record with dialogs off; the callback gets the record the fetch ends with.
    void initApplication(Callback callback);

protected:
    std::string serviceName() const override { return "applications"; }

private:
    static void loadFromCache();
    void applyReply(const std::shared_ptr<rt::ObjectProxy>& reply);
};

}  // namespace tovaro
