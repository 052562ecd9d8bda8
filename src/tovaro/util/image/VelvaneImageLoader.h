#pragma once
// Pictures from the network, cached by name: each cache file holds one AMF3 record of the
// fetched bytes ("data") and the address they came from ("url"). A request whose address is the
// record's reads the record without touching the network; any other address fetches, with a
// time-out, and replaces the record. The picture is handed back decoded, on a later frame,
// through exactly one of the two callbacks. The platform client keeps its pictures in
// "mini_banner/" of the application storage; a copy may name another folder.
//
// Names become file names: a name that is not one plain path component (empty, "." or "..", a
// "/", "\", NUL or control character, or longer than MAX_NAME_BYTES) fails without touching the
// file system. Records are written to a temporary file and renamed; a record that cannot be
// read counts as absent and is fetched again; one whose bytes do not decode is deleted.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "runtime/data/Bitmap.h"
#include "runtime/net/IOErrorEvent.h"

namespace tovaro {

class VelvaneImageLoader {
public:
    using SuccessCallback = std::function<void(const std::shared_ptr<rt::Bitmap>& bitmap)>;
    using FailureCallback = std::function<void(const rt::net::IOErrorEvent& event)>;

    static constexpr size_t MAX_NAME_BYTES = 200;
    static constexpr const char* FOLDER = "mini_banner/";

    // Seconds a fetch may take.
    static double requestTimeOut;

    // Construction fails: the class has static members only.
    VelvaneImageLoader();

    static void getImage(const std::string& name, const std::string& url, SuccessCallback onSuccess,
                         FailureCallback onFailure);
    // Whether the cache file of that name exists.
    static bool hasImage(const std::string& name);
    // The platform client's cache folder.
    static std::string cacheDirectory();

    // The service over another cache folder (ending in "/") and time-out.
    static void getImageIn(const std::string& folder, double timeoutSeconds, const std::string& name,
                           const std::string& url, SuccessCallback onSuccess, FailureCallback onFailure);
    static bool hasImageIn(const std::string& folder, const std::string& name);
    static bool isSafeName(const std::string& name);

    // Tests: blocks until the pictures being decoded are done; they are still handed over on a
    // later frame.
    static void finishDecodesForTest();
};

}  // namespace tovaro
