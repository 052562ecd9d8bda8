#pragma once
// Converts a built-in animation archive with the holders' policy: on a failure it retries after
// 1 s of frame time, up to MAX_RETRY times (optionally reporting each retry to the cloud log);
// after the last failure it shows the alert, enters the failed state and signals it, so that
// nobody waits for an animation that will not come.
#include <functional>
#include <memory>
#include <string>

#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/anim/VectorAnimConverter.h"
#include "runtime/anim/VectorAnimation.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/texture/AssetClass.h"

namespace purrloft {

class AnimAssetLoader {
public:
    static constexpr int MAX_RETRY = 5;

    struct Options {
        bool bundle = true;  // a bundle by id, else the archive's one animation
        std::function<velvane::AssetClass()> archive;  // asked at every attempt
        std::string retryReport;  // cloud-log prefix of a retry, followed by its number; empty: none
        std::string failureMessage;
    };

    explicit AnimAssetLoader(Options options);
    ~AnimAssetLoader();
    AnimAssetLoader(const AnimAssetLoader&) = delete;
    AnimAssetLoader& operator=(const AnimAssetLoader&) = delete;

    // Starts a conversion and returns at once; leaves the failed state.
    void startLoad();
    // Nothing is held and the loader has not given up.
    bool isLoading() const { return !isHeld() && !failed_; }
    bool isFailed() const { return failed_; }
    bool isHeld() const { return bundle_ || asset_; }
    int retryCount() const { return retryCount_; }
    void resetRetryCount() { retryCount_ = 0; }
    const rt::VectorAnimBundlePtr& bundle() const { return bundle_; }
    const rt::VectorAnimationPtr& asset() const { return asset_; }
    // Disposes what is held and forgets it; a conversion under way still completes.
    void dispose();

    rt::Signal<>& sigCompleteLoading() { return sigCompleteLoading_; }
    rt::Signal<>& sigFailLoading() { return sigFailLoading_; }

private:
    void onCompleteConvertAnim();
    void onErrorConvertAnim(const std::string& message);

    Options options_;
    rt::VectorAnimConverterPtr converter_;
    rt::VectorAnimBundlePtr bundle_;
    rt::VectorAnimationPtr asset_;
    int retryCount_ = 0;
    bool failed_ = false;
    rt::Signal<> sigCompleteLoading_, sigFailLoading_;
    // Retries scheduled by a loader that is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace purrloft
