/*
 * Fetches the application record over JSON-RPC and holds it in a static record shared by every
 * service object. A good reply is cached, held and then handed in parts to the campaign, advert
 * and flag managers. A fault, or a reply that is not an object, falls back to the cached record or
 * the default. Both ways run the callback first and turn isReady() true afterwards.
 */
#include "tovaro/appli/ApplicationsService.h"

#include "tovaro/Platform.h"
#include "tovaro/ad/balance/AdBalanceManager.h"
#include "tovaro/appli/OptionalManager.h"
#include "tovaro/campaign/CampaignManager.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/development/Console.h"
#include "velvane/util/ObjectUtil.h"

namespace tovaro {

namespace {
// A held record does not imply readiness: application() may have loaded it from the cache before a
// fetch has ended.
struct Record {
    std::shared_ptr<Application> application;
    bool isReady = false;
};
Record& record() {
    static Record r;
    return r;
}

// An empty record is the last resort, so the fallback is never null.
std::shared_ptr<Application> defaultApplication() {
    auto fallback = Platform::appliSetting().defaultApplication();
    return fallback ? fallback : std::make_shared<Application>();
}

// One step of applying a reply; a failure is noted and the fetch goes on.
template <class F>
void step(const F& f) {
    try {
        f();
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
}
}  // namespace

std::string ApplicationsService::id() { return Platform::appliSetting().id(); }

bool ApplicationsService::isReady() { return record().isReady; }

std::shared_ptr<Application> ApplicationsService::application() {
    if (!record().application) loadFromCache();
    return record().application;
}

void ApplicationsService::resetForTest() { record() = Record{}; }

void ApplicationsService::loadFromCache() {
    try {
        const rt::Value cached = velvane::ObjectUtil::readObject(PlatformFile::APP());
        record().application = cached.isObject() ? std::make_shared<Application>(cached) : defaultApplication();
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
        record().application = defaultApplication();
    }
}

void ApplicationsService::initApplication(Callback callback) {
    setDisplayDialogAtError(false);
    // The result handler must disconnect the fault handler, which is connected only after it. This
    // shared holder is captured empty and filled later.
    auto faultConnection = std::make_shared<rt::Connection>();
    auto failed = [callback] {
        // Reloads even when a record is already held, so a failed fetch ends with the cached or
        // default one.
        loadFromCache();
        if (callback) callback(record().application);
        record().isReady = true;
    };
    sigResult().addOnce([this, callback, failed, faultConnection](const std::shared_ptr<rt::ObjectProxy>& reply) {
        faultConnection->disconnect();
        // Only an object is a record: anything else must not replace the good cache.
        if (!reply || !reply->object().isObject()) {
            velvane::Console::log("illegal application record");
            failed();
            return;
        }
        applyReply(reply);
        if (callback) callback(record().application);
        record().isReady = true;
    });
    *faultConnection = sigFault().addOnce([failed](const std::string&, const std::string&) { failed(); });
    // Sent last, when both handlers are in place.
    post("getApplicationWithoutTx", id());
}

void ApplicationsService::applyReply(const std::shared_ptr<rt::ObjectProxy>& reply) {
    // Each step is caught separately: a failed cache write still lets the new record be held, and
    // bad campaigns do not keep the advert weights from being applied.
    step([&] { velvane::ObjectUtil::writeObjectProxy(PlatformFile::APP(), *reply); });
    record().application = std::make_shared<Application>(reply->object());
    step([&] { CampaignManager::instance().setCampaigns(reply->get("campaigns")); });
    step([&] { AdBalanceManager::setBalances(reply->get("ad")); });
    // Flags that are missing keep their previous values.
    const rt::Value flags = reply->get("optional");
    // Only undefined counts as missing here; a null is passed on to the manager.
    if (!flags.isUndefined()) step([&] { OptionalManager::instance().setOptional(flags); });
}

}  // namespace tovaro
