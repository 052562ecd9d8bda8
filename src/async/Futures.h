#pragma once
// Futures made from timers, files, HTTP requests and other futures. Timers are the running
// app's; requests go through the current HTTP client. Nothing settles inside the call that
// makes a future, except parallel and first over entries that have settled already.
#include <functional>
#include <string>
#include <vector>

#include "async/Any.h"
#include "async/Future.h"
#include "async/HttpResult.h"
#include "runtime/data/ByteArray.h"
#include "runtime/net/HttpTypes.h"

namespace async {

class Futures {
public:
    Futures() = delete;

    // delayed(0).
    static FuturePtr later();
    // Completes with null when a one-shot timer of delay seconds fires.
    static FuturePtr delayed(double delay);
    // Completes with obj, or fails with e, on a zero-delay timer.
    static FuturePtr success(Any obj);
    static FuturePtr error(Any e);

    // Reads the whole file; completes with a ByteArray holding it, at position 0. Failures
    // fail with the error (a std::exception_ptr).
    static FuturePtr openFile(const std::string& path);
    // Calls writer with a stream over the file's content (an existing file is not emptied; the
    // writer writes from the start and may cut it with setLength), then writes it back. Completes
    // with null; an error while opening, in writer or while writing fails it.
    static FuturePtr writeFile(const std::string& path, std::function<void(rt::ByteArray& stream)> writer);

    // Waits for every entry (a null entry counts as settled with null): completes with the
    // values in entry order, or, when any failed, fails with a ParallelResult per entry (empty
    // for null entries). No entries: success(null).
    static FuturePtr parallel(const std::vector<FuturePtr>& futures);
    template <class... F>
    static FuturePtr parallel(const F&... futures) {
        return parallel(std::vector<FuturePtr>{FuturePtr(futures)...});
    }
    // The first value of any entry; fails with the list of errors once every entry failed.
    // Every entry must be a future (rt::ArgumentError otherwise). No entries: never settles.
    static FuturePtr first(const std::vector<FuturePtr>& futures);
    template <class... F>
    static FuturePtr first(const F&... futures) {
        return first(std::vector<FuturePtr>{FuturePtr(futures)...});
    }

    // urlRequest of a GET of url.
    static FuturePtr loadUrl(const std::string& url, DataFormat format = DataFormat::TEXT);
    // The body as a ByteArray value.
    static FuturePtr loadByteArray(const std::string& url);
    // The body as a String value.
    static FuturePtr loadString(const std::string& url);
    // loadByteArray, then loaderLoadBytes.
    static FuturePtr loaderLoad(const std::string& url);
    // Decodes a PNG, JPEG or GIF picture (rt::ImageDecoder::decodeNow); completes with a display
    // image (rt::ImagePtr).
    static FuturePtr loaderLoadBytes(const rt::ByteArray& bytes);
    // urlRequest2; completes with its loader (HttpResult::Loader); errors pass unchanged.
    static FuturePtr urlRequest(const rt::net::Request& request, DataFormat format = DataFormat::TEXT);
    // Completes with an HttpResult; a status from 400 to 599 fails with the HttpResult, a
    // transport failure with an rt::IOError.
    static FuturePtr urlRequest2(const rt::net::Request& request, DataFormat format = DataFormat::TEXT);
    // The text body parsed as JSON; a parse failure fails with the parser's error.
    static FuturePtr loadJson(const std::string& url);

    // Calls func on the items one after another (waiting for a future it returns); completes
    // with the results in order, fails with the first error. An empty list: success([]).
    static FuturePtr forEach(const AnyArray& items, std::function<Any(const Any& item)> func);
};

}  // namespace async
