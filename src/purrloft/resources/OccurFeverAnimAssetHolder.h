#pragma once
// The fever announcement: converted anew for every fever and released after it. Its retries
// are counted over the whole run, so once they are spent a later failure gives up at once;
// giving up shows the alert and signals sigFailLoading.
#include "runtime/anim/VectorAnimation.h"
#include "runtime/signals/Signal.h"

namespace purrloft {

class OccurFeverAnimAssetHolder {
public:
    static constexpr int MAX_RETRY = 5;
    static constexpr const char* FAILURE_MESSAGE = "OccurFeverのアニメデータの詠み込みに失敗しました。";

    OccurFeverAnimAssetHolder() = delete;

    // Converts baito_fever; returns at once.
    static void startLoad();
    // True while no animation is held and the holder has not given up.
    static bool isLoading();
    static bool isFailed();
    // Disposes the held animation and forgets it; a conversion under way still completes.
    static void dispose();
    static rt::VectorAnimationPtr asset();
    static int retryCount();
    static rt::Signal<>& sigCompleteLoading();
    static rt::Signal<>& sigFailLoading();

    static void resetForTest();
};

}  // namespace purrloft
