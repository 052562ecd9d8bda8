#pragma once
// The login providers the platform server offers, by name (a later entry of a name replaces an
// earlier one).
#include <map>
#include <memory>
#include <string>

#include "runtime/data/Value.h"
#include "tovaro/account/Provider.h"

namespace tovaro {

class ProviderList {
public:
    // From the server's array of provider objects; elements that are no objects are skipped.
    explicit ProviderList(const rt::Value& list);

    // Null when absent.
    std::shared_ptr<const Provider> get(const std::string& name) const;
    bool hasTwitter() const { return has("twitter"); }
    bool hasMixi() const { return has("mixi"); }
    bool hasFacebook() const { return has("facebook"); }
    bool hasMail() const { return has("email"); }
    size_t size() const { return providers_.size(); }

private:
    bool has(const std::string& name) const { return providers_.count(name) != 0; }

    std::map<std::string, std::shared_ptr<const Provider>> providers_;
};

}  // namespace tovaro
