/*
 * Indexes the server's provider objects by name for lookup.
 */
#include "tovaro/account/ProviderList.h"

namespace tovaro {

ProviderList::ProviderList(const rt::Value& list) {
    // Anything but an array gives an empty list, so get() then returns null for every name.
    if (!list.isArray()) return;
    for (const auto& element : list.asArray().elements()) {
        if (!element.isObject()) continue;
        auto provider = std::make_shared<const Provider>(element);
        // An object without a name is filed under "".
        providers_[provider->name()] = provider;
    }
}

std::shared_ptr<const Provider> ProviderList::get(const std::string& name) const {
    auto it = providers_.find(name);
    return it == providers_.end() ? nullptr : it->second;
}

}  // namespace tovaro
