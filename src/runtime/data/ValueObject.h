#pragma once
// An object of the data model: sealed members in the order of its class traits, then dynamic
// members in the order they were first set.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/data/ClassTraits.h"
#include "runtime/data/Value.h"

namespace rt {

class ValueObject {
public:
    // A plain anonymous dynamic object.
    ValueObject();
    // An object of the given class; its sealed members start undefined.
    explicit ValueObject(std::shared_ptr<const ClassTraits> traits);
    // An object of the given class with its sealed members' values (cut or padded with
    // undefined to the class's member count).
    ValueObject(std::shared_ptr<const ClassTraits> traits, std::vector<Value> sealedValues);

    const std::shared_ptr<const ClassTraits>& traits() const { return traits_; }
    const std::string& className() const { return traits_->className(); }
    bool isDynamic() const { return traits_->isDynamic(); }

    bool has(std::string_view name) const;
    // The member's value, undefined when there is none.
    Value get(std::string_view name) const;
    // Sets a sealed member or a dynamic one (added at the end when new). A name the class does
    // not declare on a sealed class throws rt::Error #1056, as the runtime does.
    void set(std::string_view name, Value value);
    // Removes a dynamic member; sealed members cannot be removed. Returns whether one went.
    bool remove(std::string_view name);

    // Members: sealed first, then dynamic.
    size_t size() const { return sealed_.size() + dynamic_.size(); }
    const std::string& nameAt(size_t index) const;
    const Value& valueAt(size_t index) const;
    Value& valueAt(size_t index);
    std::vector<std::string> names() const;

    // Direct slots for codecs and typed records.
    std::vector<Value>& sealedValues() { return sealed_; }
    const std::vector<Value>& sealedValues() const { return sealed_; }
    const std::vector<std::pair<std::string, Value>>& dynamicMembers() const { return dynamic_; }

private:
    int dynamicIndex(std::string_view name) const;
    [[noreturn]] void throwOutOfRange(size_t index) const;

    std::shared_ptr<const ClassTraits> traits_;
    std::vector<Value> sealed_;
    std::vector<std::pair<std::string, Value>> dynamic_;
    // Built once an object has many dynamic members, so large server objects stay linear to fill.
    // It views this object's own names, so a copy starts without one.
    struct NameIndex : std::unordered_map<std::string_view, size_t> {
        NameIndex() = default;
        NameIndex(const NameIndex&) : std::unordered_map<std::string_view, size_t>() {}
        NameIndex& operator=(const NameIndex&) {
            clear();
            return *this;
        }
    };
    mutable NameIndex index_;
};

}  // namespace rt
