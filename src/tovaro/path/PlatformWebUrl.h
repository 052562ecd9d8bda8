#pragma once
// Pages of the platform web site, formed on every access from the development switch and the
// game's application id.
#include <string>
#include <string_view>

namespace tovaro {

class PlatformWebUrl {
public:
    // Construction fails: the class has static members only.
    PlatformWebUrl();

    static std::string DOMAIN();
    static std::string DOMAIN_WWW();
    static std::string GAME_LIST();
    static std::string RANKING();
    static std::string GAME_PLACE(std::string_view key);
    static std::string STORE(std::string_view key);
    // The inquiry form titled "<name>(<version>)について".
    static std::string INQUIRY();

    // Every byte of the UTF-8 text but ASCII letters, digits and @*_+-./ as "%XX" (upper case).
    static std::string escape(std::string_view text);
};

}  // namespace tovaro
