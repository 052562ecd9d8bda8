#pragma once
// One login provider the platform server offers: its name and the addresses of its icons,
// login page and password-reminder page.
#include <string>

#include "runtime/data/Value.h"

namespace tovaro {

class Provider {
public:
    // Copies the members of the same names; a member that is missing reads as "".
    explicit Provider(const rt::Value& data);

    const std::string& name() const { return _name; }
    const std::string& icon() const { return _icon; }
    const std::string& url() const { return _url; }
    const std::string& smallIcon() const { return _smallIcon; }
    const std::string& forgotUrl() const { return _forgotUrl; }

private:
    std::string _name;
    std::string _icon;
    std::string _url;
    std::string _smallIcon;
    std::string _forgotUrl;
};

}  // namespace tovaro
