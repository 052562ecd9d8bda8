/*
 * Turns result kinds into readable text and looks headers up by name, without regard to case.
 */
#include "runtime/net/HttpTypes.h"

#include <algorithm>
#include <cctype>

namespace rt::net {

namespace {
// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char holding a non-ASCII byte can be.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

const char* resultKindName(ResultKind kind) {
    switch (kind) {
    case ResultKind::Ok: return "ok";
    case ResultKind::TimedOut: return "timed out";
    case ResultKind::DnsFailed: return "host not found";
    case ResultKind::ConnectFailed: return "cannot connect";
    case ResultKind::TlsFailed: return "secure connection failed";
    case ResultKind::Failed: return "failed";
    }
    return "failed";
}

std::string Response::header(std::string_view name) const {
    // With a repeated header the earliest wins. An empty result can also mean a header present
    // with no value; hasHeader() tells the two apart.
    for (const auto& [n, v] : headers)
        if (sameName(n, name)) return v;
    return {};
}

bool Response::hasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const Header& h) { return sameName(h.first, name); });
}

}  // namespace rt::net
