#pragma once
// The outcome of one HTTP request: the loader with the received body, and the status, headers
// and final address of the response.
#include <memory>
#include <optional>
#include <string>

#include "runtime/data/Value.h"
#include "runtime/net/HttpTypes.h"

namespace async {

// How a response body is handed over: as text or as raw bytes.
enum class DataFormat { TEXT, BINARY };

class HttpResult {
public:
    // What the request's loader holds once it has finished.
    struct Loader {
        DataFormat dataFormat = DataFormat::TEXT;
        // A String, or a ByteArray for the binary format.
        rt::Value data;
        std::string toString() const { return "[object URLLoader]"; }
    };

    HttpResult(const rt::net::Response& response, DataFormat format);

    const std::shared_ptr<const Loader>& urlLoader() const { return _urlLoader; }
    const rt::net::Headers& responseHeaders() const { return _responseHeaders; }
    const std::string& responseURL() const { return _responseURL; }
    int status() const { return _status; }
    // The last header named content-type, whatever its case; none when there is no such header.
    const std::optional<std::string>& contentType() const { return _contentType; }

    std::string toString() const;

private:
    std::shared_ptr<const Loader> _urlLoader;
    rt::net::Headers _responseHeaders;
    std::string _responseURL;
    int _status;
    std::optional<std::string> _contentType;
};

}  // namespace async
