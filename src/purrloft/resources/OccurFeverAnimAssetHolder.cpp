/*
 * Serves the fever animation from one process-wide AnimAssetLoader, built by slot() on first use.
 * The cycle is startLoad(), a wait on isLoading() or the signals, asset(), then dispose() before
 * the next fever. Apart from resetForTest(), nothing here sets the retry count back.
 */
#include "purrloft/resources/OccurFeverAnimAssetHolder.h"

#include <memory>

#include "purrloft/resources/AnimAssetLoader.h"
#include "purrloft/resources/EmbedAnim.h"

namespace purrloft {

namespace {

std::unique_ptr<AnimAssetLoader> makeLoader() {
    AnimAssetLoader::Options o;
    // A single animation is wanted, so callers read asset() and not a bundle.
    o.bundle = false;
    o.archive = [] { return EmbedAnim::baito_fever(); };
    o.failureMessage = OccurFeverAnimAssetHolder::FAILURE_MESSAGE;
    return std::make_unique<AnimAssetLoader>(std::move(o));
}

std::unique_ptr<AnimAssetLoader>& slot() {
    static std::unique_ptr<AnimAssetLoader> loader = makeLoader();
    return loader;
}

AnimAssetLoader& loader() { return *slot(); }

}  // namespace

static_assert(OccurFeverAnimAssetHolder::MAX_RETRY == AnimAssetLoader::MAX_RETRY);

void OccurFeverAnimAssetHolder::startLoad() { loader().startLoad(); }

bool OccurFeverAnimAssetHolder::isLoading() { return loader().isLoading(); }

bool OccurFeverAnimAssetHolder::isFailed() { return loader().isFailed(); }

void OccurFeverAnimAssetHolder::dispose() { loader().dispose(); }

rt::VectorAnimationPtr OccurFeverAnimAssetHolder::asset() { return loader().asset(); }

int OccurFeverAnimAssetHolder::retryCount() { return loader().retryCount(); }

rt::Signal<>& OccurFeverAnimAssetHolder::sigCompleteLoading() { return loader().sigCompleteLoading(); }

rt::Signal<>& OccurFeverAnimAssetHolder::sigFailLoading() { return loader().sigFailLoading(); }

// The assignment destroys the old loader, so a reference taken from loader() earlier must not be
// used afterwards.
void OccurFeverAnimAssetHolder::resetForTest() { slot() = makeLoader(); }

}  // namespace purrloft
