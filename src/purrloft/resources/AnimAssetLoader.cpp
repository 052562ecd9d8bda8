/*
 * Turns archive bytes into a held animation: startLoad() hands them to a fresh converter, whose
 * completion callback stores the result and whose error callback schedules startLoad() again or
 * gives up. Callers learn the outcome from the two signals, since startLoad() itself reports
 * nothing.
 */
#include "purrloft/resources/AnimAssetLoader.h"

#include <any>
#include <cstdio>

#include "purrloft/resources/AssetAlert.h"
#include "runtime/app/App.h"
#include "velvane/Director.h"
#include "velvane/error/CloudLogger.h"

namespace purrloft {

AnimAssetLoader::AnimAssetLoader(Options options) : options_(std::move(options)) {}

AnimAssetLoader::~AnimAssetLoader() = default;

void AnimAssetLoader::startLoad() {
    failed_ = false;
    const velvane::AssetClass archive = options_.archive();
    std::vector<uint8_t> bytes;
    try {
        bytes = std::any_cast<std::vector<uint8_t>>(archive.create());
    } catch (const std::exception& e) {
        // A missing archive fails the conversion like a damaged one, and is retried the same way.
        std::fprintf(stderr, "%s: %s\n", archive.name().c_str(), e.what());
    }
    converter_ = std::make_shared<rt::VectorAnimConverter>();
    converter_->sigComplete().add([this] { onCompleteConvertAnim(); });
    converter_->sigError().add([this](const std::string& message) { onErrorConvertAnim(message); });
    if (options_.bundle) converter_->convertBundle(std::move(bytes), archive.name());
    else converter_->convertSingle(std::move(bytes), archive.name());
}

void AnimAssetLoader::onCompleteConvertAnim() {
    // The local copy keeps this converter alive through the dispatch, even if a listener calls
    // startLoad() and replaces converter_.
    const auto converter = converter_;
    if (options_.bundle) bundle_ = converter->bundle();
    else asset_ = converter->asset();
    sigCompleteLoading_.dispatch();
}

void AnimAssetLoader::onErrorConvertAnim(const std::string& message) {
    // Failures one to five each schedule another attempt, raising the count to 5; the sixth raises
    // it to 6 and gives up. startLoad() does not reset the count, so without resetRetryCount() a
    // later failure gives up at once.
    if (retryCount_ < MAX_RETRY) {
        ++retryCount_;
        if (!options_.retryReport.empty()) velvane::CloudLogger::log(options_.retryReport + std::to_string(retryCount_));
        if (rt::App* app = rt::App::current()) app->requestGarbageCollection();
        std::weak_ptr<bool> alive = alive_;
        velvane::Director::instance().delayFunc(
            [this, alive] {
                if (alive.lock()) startLoad();
            },
            1.0);
        return;
    }
    ++retryCount_;
    std::fprintf(stderr, "animation conversion gave up: %s\n", message.c_str());
    // Set before the dispatch so that listeners already see isFailed() as true.
    failed_ = true;
    AssetAlert::show("エラー", options_.failureMessage, "OK");
    sigFailLoading_.dispatch();
}

void AnimAssetLoader::dispose() {
    // Leaves failed_ and the retry count as they are.
    if (bundle_) bundle_->dispose();
    if (asset_) asset_->dispose();
    bundle_.reset();
    asset_.reset();
}

}  // namespace purrloft
