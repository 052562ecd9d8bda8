#pragma once
// The cross-promotion mini banners. Until the list is fetched from the content storage, the
// list is empty.
#include "async/Future.h"

namespace tovaro {

class MiniBannerCreator {
public:
    MiniBannerCreator() = delete;

    // Starts loading the list once; every call returns the same future.
    static async::FuturePtr initialize();
    // Tests: forget the list.
    static void resetForTest();
};

}  // namespace tovaro
