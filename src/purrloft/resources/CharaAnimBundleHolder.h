#pragma once
// The residents' animation bundle of the game in progress: converted once at start-up and
// again when the second game begins, retried on failure, reported to the cloud log on every
// retry; after the last failure it shows the alert and signals sigFailLoading.
#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/signals/Signal.h"

namespace purrloft {

class CharaAnimBundleHolder {
public:
    static constexpr int MAX_RETRY = 5;
    // The cloud-log line of a retry, followed by its number (1 to MAX_RETRY).
    static constexpr const char* RETRY_REPORT = "CharaAnimBundleHolder convert retry=";
    static constexpr const char* FAILURE_MESSAGE = "アニメデータの詠み込みに失敗しました。";

    CharaAnimBundleHolder() = delete;

    // Converts chara_extra_budles in the second game, else chara_budles; returns at once.
    static void startLoad();
    // True while no bundle is held and the holder has not given up.
    static bool isLoading();
    // True once the last retry has failed; callers then go on without the residents.
    static bool isFailed();
    // Disposes the held bundle, forgets it, counts retries from 0 again and starts a load.
    static void reload();
    // Null before the first load has finished, during a reload and after giving up.
    static rt::VectorAnimBundlePtr charaBundle();
    static int retryCount();
    static rt::Signal<>& sigCompleteLoading();
    static rt::Signal<>& sigFailLoading();

    // Tests: forget the bundle, the count and every listener.
    static void resetForTest();
};

}  // namespace purrloft
