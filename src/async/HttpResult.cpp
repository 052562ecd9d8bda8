/*
 * Turns a raw HTTP response into a read-only result: the body goes into a shared loader in the
 * requested format, and status, address and headers are copied beside it.
 */
#include "async/HttpResult.h"

#include <algorithm>
#include <cctype>

#include "runtime/base/Number.h"

namespace async {

namespace {
std::string lower(std::string text) {
    // tolower needs values in the unsigned char range; a negative char would be undefined
    // behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

HttpResult::HttpResult(const rt::net::Response& response, DataFormat format)
    : _responseHeaders(response.headers), _responseURL(response.url), _status(response.status) {
    auto loader = std::make_shared<Loader>();
    loader->dataFormat = format;
    loader->data = format == DataFormat::BINARY ? rt::Value::bytes(response.bytes()) : rt::Value(response.body);
    _urlLoader = std::move(loader);
    // There is no break, so a later match replaces an earlier one.
    for (const auto& [name, value] : _responseHeaders) {
        if (lower(name) == "content-type") _contentType = value;
    }
}

std::string HttpResult::toString() const {
    std::string headers;
    for (size_t i = 0; i < _responseHeaders.size(); ++i) {
        if (i) headers += ",";
        // Two headers give this fixed text twice, joined by a comma; their names and values are
        // left out.
        headers += "[object URLRequestHeader]";
    }
    return "HttpResult{_urlLoader=" + _urlLoader->toString() + ",_responseHeaders=" + headers +
           ",_responseURL=" + _responseURL + ",_status=" + rt::numberToString(_status) +
           ",_contentType=" + _contentType.value_or("null") + "}";
}

}  // namespace async
