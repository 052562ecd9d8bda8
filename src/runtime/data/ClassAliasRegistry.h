#pragma once
// The serialiser's class aliases: objects whose AMF3 trait name is a registered alias decode as
// that class (its sealed members, in its order, with its defaults); other names decode as plain
// anonymous objects. Registering a built-in type ("Date", "Boolean", "String") only marks the
// name as known: such names appear as element types of typed vectors.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/data/ClassTraits.h"
#include "runtime/data/Value.h"

namespace rt {

class ClassAliasRegistry {
public:
    struct Member {
        Member(std::string memberName, Value value = {}) : name(std::move(memberName)), defaultValue(std::move(value)) {}
        Member(const char* memberName, Value value = {}) : Member(std::string(memberName), std::move(value)) {}
        std::string name;
        Value defaultValue;
    };

    // The process-wide registry the runtime's registerClassAlias fills.
    static ClassAliasRegistry& instance();
    // Tests only: forgets every alias of the process-wide registry.
    static void resetForTesting();

    // Registers or replaces an alias. Sealed members are listed in declaration order; a dynamic
    // class also keeps the members it does not declare.
    void registerClassAlias(const std::string& alias, std::vector<Member> sealedMembers = {}, bool dynamic = false);
    bool isRegistered(const std::string& alias) const;
    // The class's traits, or null when the alias is unknown.
    std::shared_ptr<const ClassTraits> traits(const std::string& alias) const;
    // A new instance with the registered defaults (containers among them copied deeply);
    // an unknown alias throws rt::ArgumentError.
    std::shared_ptr<ValueObject> create(const std::string& alias) const;
    // The defaults of the sealed members, in order (empty for an unknown alias).
    const std::vector<Value>& defaults(const std::string& alias) const;
    void clear() { classes_.clear(); }

private:
    struct Entry {
        std::shared_ptr<const ClassTraits> traits;
        std::vector<Value> defaults;
        bool hasContainerDefault = false;
    };
    std::map<std::string, Entry, std::less<>> classes_;
};

}  // namespace rt
