/*
 * Gives tests an ApplicationSetting they can create without a real game. The id and name come from
 * the constructor; the other getters answer with empty text, an empty list, zero or null. The one
 * method that leaves a trace is createGlobalErrorHandler, which counts its calls in a public field
 * that a test can read.
 */
#pragma once
// A settings record for tests: id and name are fields, everything else is empty.
#include <memory>
#include <string>
#include <vector>

#include "tovaro/ApplicationSetting.h"

namespace tovaro::test {

class FakeApplicationSetting : public ApplicationSetting {
public:
    // Both arguments have defaults, so a test that does not care about them can construct the
    // record with none.
    explicit FakeApplicationSetting(std::string id = "TEST_APP", std::string name = "テストゲーム")
        : id_(std::move(id)), name_(std::move(name)) {}

    std::string id() const override { return id_; }
    std::string name() const override { return name_; }
    std::string displayLoginExplain() const override { return ""; }
    std::string loginCallbackUrl() const override { return ""; }
    std::string mailLoginCallbackUrl() const override { return ""; }
    // An empty list, so a loop over the categories does nothing.
    std::vector<std::string> rankingCategories() const override { return {}; }
    std::string admobPublisherIdForAndroid() const override { return ""; }
    std::string admobPublisherIdForIos() const override { return ""; }
    std::string admobInterstitialIdForAndroid() const override { return ""; }
    std::string admobInterstitialIdForIos() const override { return ""; }
    std::string admobRewardVideoIdForAndroid() const override { return ""; }
    std::string admobRewardVideoIdForIos() const override { return ""; }
    // Null, like the other getters that return a pointer here: code under test that reaches one
    // must check it before use.
    std::shared_ptr<Application> defaultApplication() const override { return nullptr; }
    std::string scoreUnit() const override { return ""; }
    std::string expUnit() const override { return ""; }
    std::string expName() const override { return ""; }
    std::string totalScoreLabel() const override { return ""; }
    int32_t fixedPoint() const override { return 0; }
    std::shared_ptr<velvane::Scene> createTitleScene() override { return nullptr; }
    std::shared_ptr<ScoreOrder> scoreOrder() const override { return nullptr; }
    uint32_t localScoreLimit() const override { return 0; }
    std::string appleId() const override { return ""; }
    std::string nendApiKeyForAndroid() const override { return ""; }
    std::string nendSpotIdForAndroid() const override { return ""; }
    std::string nendApiKeyForIos() const override { return ""; }
    std::string nendSpotIdForIos() const override { return ""; }
    std::string appbankApiKey() const override { return ""; }
    std::string appbankSpotId() const override { return ""; }
    std::string gamefeatIosId() const override { return ""; }
    std::string gcmProjectNumber() const override { return ""; }
    std::string googleAnalyticsId() const override { return ""; }
    std::string userDataSummary() const override { return ""; }
    // Makes no handler and ignores the events object. The count shows whether, and how often, the
    // code under test asked for one.
    std::shared_ptr<velvane::GlobalErrorHandler> createGlobalErrorHandler(UncaughtErrorEvents&) override {
        ++createGlobalErrorHandlerCalls;
        return nullptr;
    }

    // Public and never reset here, so a test that reuses one object must compare against an
    // earlier reading.
    int createGlobalErrorHandlerCalls = 0;

private:
    // Set in the constructor only; the class has no setter.
    std::string id_;
    std::string name_;
};

}  // namespace tovaro::test
