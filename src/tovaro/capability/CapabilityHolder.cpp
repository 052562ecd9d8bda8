/*
 * Looks up capability tracks by name and collects their level numbers for saving. Both methods
 * read the list through the virtual capabilities(), so a subclass that does not override it gets
 * the exception on its first lookup.
 */
#include "tovaro/capability/CapabilityHolder.h"

#include "runtime/base/Error.h"

namespace tovaro {

const std::vector<CapabilityPtr>& CapabilityHolder::capabilities() const {
    throw rt::IllegalOperationError("capabilitiesはサブクラスで実装してください");
}

Capability& CapabilityHolder::getCapability(const std::string& name) const {
    for (const auto& c : capabilities()) {
        if (c && c->name() == name) return *c;
    }
    throw rt::ArgumentError("illegal name:" + name);
}

rt::Value CapabilityHolder::levelObject() const {
    rt::Value object = rt::Value::object();
    for (const auto& c : capabilities()) object.asObject().set(c->name(), c->levelNum());
    return object;
}

}  // namespace tovaro
