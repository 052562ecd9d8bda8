/*
 * Declares an abstract class of getters and two factory calls, each pure virtual, so a game must
 * define them all before it can create a settings object. Platform::init() takes that object as a
 * shared_ptr and keeps it, and Platform::appliSetting() hands it out by reference. The platform
 * and scene types are only declared here, so an implementation has to include their full
 * definitions itself.
 */
#pragma once
// The interface through which a game configures the platform client: its ids and names, advert
// units, the application record used when nothing else is known, score settings, the title scene
// and the handler of uncaught errors.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/signals/Signal.h"

namespace rt {
// A declaration is enough, since the signal type below names the event only by reference.
struct UncaughtErrorEvent;
}

namespace velvane {
class Scene;
class GlobalErrorHandler;
}  // namespace velvane

namespace tovaro {

class Application;
class ScoreOrder;

class ApplicationSetting {
public:
    using UncaughtErrorEvents = rt::Signal<rt::UncaughtErrorEvent&>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~ApplicationSetting() = default;

    virtual std::string id() const = 0;
    virtual std::string name() const = 0;
    virtual std::string displayLoginExplain() const = 0;
    virtual std::string loginCallbackUrl() const = 0;
    virtual std::string mailLoginCallbackUrl() const = 0;
    virtual std::vector<std::string> rankingCategories() const = 0;
    // Ids that differ by system come as separate getters; a game for one system must still define
    // the other's.
    virtual std::string admobPublisherIdForAndroid() const = 0;
    virtual std::string admobPublisherIdForIos() const = 0;
    virtual std::string admobInterstitialIdForAndroid() const = 0;
    virtual std::string admobInterstitialIdForIos() const = 0;
    virtual std::string admobRewardVideoIdForAndroid() const = 0;
    virtual std::string admobRewardVideoIdForIos() const = 0;
    virtual std::shared_ptr<Application> defaultApplication() const = 0;
    virtual std::string scoreUnit() const = 0;
    virtual std::string expUnit() const = 0;
    virtual std::string expName() const = 0;
    virtual std::string totalScoreLabel() const = 0;
    virtual int32_t fixedPoint() const = 0;
    virtual std::shared_ptr<velvane::Scene> createTitleScene() = 0;
    virtual std::shared_ptr<ScoreOrder> scoreOrder() const = 0;
    // Unsigned: a negative number returned here would wrap, -1 becoming 4294967295.
    virtual uint32_t localScoreLimit() const = 0;
    virtual std::string appleId() const = 0;
    virtual std::string nendApiKeyForAndroid() const = 0;
    virtual std::string nendSpotIdForAndroid() const = 0;
    virtual std::string nendApiKeyForIos() const = 0;
    virtual std::string nendSpotIdForIos() const = 0;
    virtual std::string appbankApiKey() const = 0;
    virtual std::string appbankSpotId() const = 0;
    virtual std::string gamefeatIosId() const = 0;
    virtual std::string gcmProjectNumber() const = 0;
    virtual std::string googleAnalyticsId() const = 0;
    virtual std::string userDataSummary() const = 0;
    // The signal is passed by reference, so a handler that keeps it must not outlive it.
    virtual std::shared_ptr<velvane::GlobalErrorHandler> createGlobalErrorHandler(UncaughtErrorEvents& events) = 0;
};

}  // namespace tovaro
