#pragma once
// The maker's cross-promotion mini banners: the list "js/banner.json" of the content storage,
// loaded once per run and kept; banners drawn from it at random among the entries meant for
// this application (an "exclude_target" naming it leaves an entry out; an "include_target"
// must name it); their pictures from "small_banner/" through the cached image loader; and the
// marker laid on each banner.
#include <memory>
#include <optional>
#include <string>

#include "async/Future.h"
#include "runtime/data/Value.h"
#include "runtime/display/Image.h"

namespace tovaro {

class MiniBannerCreator {
public:
    static constexpr const char* LIST_PATH = "js/banner.json";
    static constexpr const char* IMAGE_FOLDER = "small_banner/";
    static constexpr const char* NO_ARRAY = "result is no array.";

    // Construction fails: the class has static members only.
    MiniBannerCreator();

    // A future of the list (an array value): the kept list on the next tick, the load in progress,
    // or a new load. A failed load fails every caller that waits for it and is tried anew by the
    // next call.
    static async::FuturePtr initialize();
    // Up to count distinct entries drawn at random among the candidates, in drawing order; an
    // empty array before a load has succeeded.
    static rt::Value choiceBanner(int count);
    // A future of the entry's decoded picture (std::shared_ptr<rt::Bitmap>); fails with the
    // loader's rt::net::IOErrorEvent.
    static async::FuturePtr getBannerImage(const rt::Value& entry);
    // The platform's "PR" marker from its speech-balloon atlas.
    static rt::ImagePtr createSelfAdImage();

    // Whether the entry is meant for the application.
    static bool isCandidate(const rt::Value& entry, const std::string& applicationId);
    // The loaded list, absent until a load has succeeded.
    static const std::optional<rt::Value>& bannerInfos();
    // Tests: nothing loaded, nothing loading.
    static void resetForTest();
};

}  // namespace tovaro
