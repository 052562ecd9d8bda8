/*
 * Forms page addresses by appending a path, query or fragment to a root chosen by the development
 * switch. Both domain methods give the same development root while the switch is on and differ
 * only in production. The page methods build on DOMAIN_WWW, and the inquiry title passes through
 * escape first.
 */
#include "tovaro/path/PlatformWebUrl.h"

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"
#include "velvane/util/NativeApplicationUtil.h"

namespace tovaro {

PlatformWebUrl::PlatformWebUrl() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

std::string PlatformWebUrl::DOMAIN() {
    const ServerRoots& roots = Platform::serverRoots();
    return Platform::isDevelopment() ? roots.developmentRoot : roots.webRoot;
}

std::string PlatformWebUrl::DOMAIN_WWW() {
    const ServerRoots& roots = Platform::serverRoots();
    return Platform::isDevelopment() ? roots.developmentRoot : roots.webWwwRoot;
}

std::string PlatformWebUrl::GAME_LIST() {
    const std::string root = DOMAIN_WWW();
    // The query stands before "#", since whatever follows "#" belongs to the fragment and is not
    // sent to the server.
    return root + "?utm_source=" + Platform::appliSetting().id() + "&utm_medium=TovaroAppli#/gamelist";
}

std::string PlatformWebUrl::RANKING() {
    const std::string root = DOMAIN_WWW();
    return root + "#/game/" + Platform::appliSetting().id() + "/ranking";
}

std::string PlatformWebUrl::GAME_PLACE(std::string_view key) { return DOMAIN_WWW() + "g/" + std::string(key); }

std::string PlatformWebUrl::STORE(std::string_view key) { return DOMAIN_WWW() + "s/" + std::string(key); }

std::string PlatformWebUrl::INQUIRY() {
    const std::string root = DOMAIN_WWW();
    const std::string title =
        Platform::appliSetting().name() + "(" + velvane::NativeApplicationUtil::versionNumber() + ")について";
    return root + "#/inquiry?title=" + escape(title);
}

std::string PlatformWebUrl::escape(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    static constexpr std::string_view KEPT = "@*_+-./";
    std::string out;
    // Room for the worst case, in which each byte becomes three characters.
    out.reserve(text.size() * 3);
    for (char c : text) {
        // Unsigned, so that bytes from 0x80 up give table indexes 0 to 15 below instead of
        // negative ones.
        const auto byte = static_cast<unsigned char>(c);
        const bool alnum = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
        if (alnum || KEPT.find(c) != std::string_view::npos) {
            out += c;
        } else {
            // High half first: a space (0x20) becomes "%20" and "は" (E3 81 AF) becomes
            // "%E3%81%AF". "%" is not kept, so escaping a text twice changes it again.
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace tovaro
