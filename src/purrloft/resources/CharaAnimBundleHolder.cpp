/*
 * Keeps one AnimAssetLoader for the whole process and answers the class's static calls from it.
 * slot() builds the loader on first use, with options that name the archive, the log line and the
 * failure text. Callers start a load, then poll isLoading() or listen to the two signals before
 * they take charaBundle().
 */
#include "purrloft/resources/CharaAnimBundleHolder.h"

#include <memory>

#include "purrloft/resources/AnimAssetLoader.h"
#include "purrloft/resources/EmbedAnim.h"
#include "purrloft/resources/GameVariant.h"

namespace purrloft {

namespace {

std::unique_ptr<AnimAssetLoader> makeLoader() {
    AnimAssetLoader::Options o;
    o.bundle = true;
    // The choice sits inside the function, so the game is asked when the loader calls it, not when
    // the options are filled in.
    o.archive = [] { return GameVariant::isSecondGame() ? EmbedAnim::chara_extra_budles() : EmbedAnim::chara_budles(); };
    o.retryReport = CharaAnimBundleHolder::RETRY_REPORT;
    o.failureMessage = CharaAnimBundleHolder::FAILURE_MESSAGE;
    return std::make_unique<AnimAssetLoader>(std::move(o));
}

std::unique_ptr<AnimAssetLoader>& slot() {
    static std::unique_ptr<AnimAssetLoader> loader = makeLoader();
    return loader;
}

AnimAssetLoader& loader() { return *slot(); }

}  // namespace

static_assert(CharaAnimBundleHolder::MAX_RETRY == AnimAssetLoader::MAX_RETRY);

void CharaAnimBundleHolder::startLoad() { loader().startLoad(); }

bool CharaAnimBundleHolder::isLoading() { return loader().isLoading(); }

bool CharaAnimBundleHolder::isFailed() { return loader().isFailed(); }

void CharaAnimBundleHolder::reload() {
    loader().dispose();
    // The count goes back before the start, so the new load has its full number of retries.
    loader().resetRetryCount();
    loader().startLoad();
}

rt::VectorAnimBundlePtr CharaAnimBundleHolder::charaBundle() { return loader().bundle(); }

int CharaAnimBundleHolder::retryCount() { return loader().retryCount(); }

rt::Signal<>& CharaAnimBundleHolder::sigCompleteLoading() { return loader().sigCompleteLoading(); }

rt::Signal<>& CharaAnimBundleHolder::sigFailLoading() { return loader().sigFailLoading(); }

void CharaAnimBundleHolder::resetForTest() { slot() = makeLoader(); }

}  // namespace purrloft
