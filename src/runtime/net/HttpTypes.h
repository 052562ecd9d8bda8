#pragma once
// What an HTTP request asks and what comes back: plain data shared by Http, its transports and
// their callers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::net {

using Header = std::pair<std::string, std::string>;
using Headers = std::vector<Header>;

struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string body;  // bytes; sent for any method but GET and HEAD
    // Give up when no data has come in for this long, counted from the start (0: never).
    double idleTimeoutMs = 0;
    // Give up when the whole transfer takes longer (0: never).
    double timeoutMs = 0;
    bool followRedirects = true;
    // The most body bytes taken; a longer answer fails (0: the client's cap, see Http).
    size_t maxBodyBytes = 0;

    // Adds a header (names are sent as given).
    Request& header(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

// How a request ended. Ok: a response arrived, whatever its status.
enum class ResultKind { Ok, TimedOut, DnsFailed, ConnectFailed, TlsFailed, Failed };

const char* resultKindName(ResultKind kind);

struct Response {
    ResultKind kind = ResultKind::Ok;
    std::string message;  // what went wrong, for anything but Ok
    int status = 0;
    std::string url;  // where the response came from, after redirects
    Headers headers;  // of the final response, in arrival order
    std::string body;

    bool ok() const { return kind == ResultKind::Ok; }
    // Ok with a 2xx status.
    bool succeeded() const { return ok() && status >= 200 && status < 300; }
    const std::string& text() const { return body; }
    std::vector<uint8_t> bytes() const { return {body.begin(), body.end()}; }
    // The first value of a header, matched without regard to case; empty when absent.
    std::string header(std::string_view name) const;
    bool hasHeader(std::string_view name) const;
};

}  // namespace rt::net
