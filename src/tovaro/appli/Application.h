#pragma once
// The game's application record on the platform: its platform name, id, addresses and the
// server's free-form flags ("optional").
#include <string>

#include "runtime/data/Value.h"

namespace tovaro {

class Application {
public:
    // An empty record.
    Application() = default;
    // Copies the members "name", "id", "url", "iconUrl" and "optional" of an object; a missing
    // text reads as "", a missing "optional" as null.
    explicit Application(const rt::Value& data);

    std::string name;
    std::string id;
    std::string url;
    std::string iconUrl;
    rt::Value optional = rt::Value::null();
};

}  // namespace tovaro
