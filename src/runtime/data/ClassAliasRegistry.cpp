/*
 * Keeps, per alias, one shared traits object and a list of default values built from the same
 * member list, so slot i of the one belongs to slot i of the other. Creating an instance looks up
 * the alias, builds an object on those traits and fills its slots from the defaults.
 */
#include "runtime/data/ClassAliasRegistry.h"

#include "runtime/base/Error.h"

namespace rt {

namespace {

bool isContainer(const Value& v) { return v.isArray() || v.isObject() || v.isBytes() || v.isVector(); }

}  // namespace

ClassAliasRegistry& ClassAliasRegistry::instance() {
    static ClassAliasRegistry registry;
    return registry;
}

void ClassAliasRegistry::resetForTesting() { instance().clear(); }

void ClassAliasRegistry::registerClassAlias(const std::string& alias, std::vector<Member> sealedMembers,
                                            bool dynamic) {
    if (alias.empty()) throw ArgumentError("Error #2004: One of the parameters is invalid.", 2004);
    Entry entry;
    std::vector<std::string> names;
    names.reserve(sealedMembers.size());
    for (auto& member : sealedMembers) {
        names.push_back(member.name);
        // Must run before the next statement, which moves the default out of the member.
        entry.hasContainerDefault = entry.hasContainerDefault || isContainer(member.defaultValue);
        entry.defaults.push_back(std::move(member.defaultValue));
    }
    entry.traits = std::make_shared<const ClassTraits>(alias, std::move(names), dynamic);
    // Replaces the whole entry of a known alias, so a list obtained earlier from defaults()
    // changes its content too.
    classes_[alias] = std::move(entry);
}

bool ClassAliasRegistry::isRegistered(const std::string& alias) const { return classes_.count(alias) != 0; }

std::shared_ptr<const ClassTraits> ClassAliasRegistry::traits(const std::string& alias) const {
    const auto it = classes_.find(alias);
    return it == classes_.end() ? nullptr : it->second.traits;
}

const std::vector<Value>& ClassAliasRegistry::defaults(const std::string& alias) const {
    static const std::vector<Value> none;
    const auto it = classes_.find(alias);
    return it == classes_.end() ? none : it->second.defaults;
}

std::shared_ptr<ValueObject> ClassAliasRegistry::create(const std::string& alias) const {
    const auto it = classes_.find(alias);
    if (it == classes_.end())
        throw ArgumentError("Error #1014: Class " + alias + " could not be found.", 1014);
    const Entry& entry = it->second;
    auto object = std::make_shared<ValueObject>(entry.traits);
    auto& slots = object->sealedValues();
    // One container among the defaults sends every slot through deepCopy, which hands plain values
    // back as they are. Without it all instances would share one array.
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = entry.hasContainerDefault ? entry.defaults[i].deepCopy() : entry.defaults[i];
    return object;
}

}  // namespace rt
