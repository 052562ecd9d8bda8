#pragma once
// An array of the data model: a dense list, plus the named (associative) members an AMF3 array
// may carry, kept in order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/data/Value.h"

namespace rt {

class ValueArray {
public:
    ValueArray() = default;
    explicit ValueArray(std::vector<Value> elements) : elements_(std::move(elements)) {}

    size_t size() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }
    // Throws rt::RangeError (#1125) outside the list.
    Value& at(size_t index);
    const Value& at(size_t index) const;
    // The element, undefined outside the list.
    Value get(size_t index) const { return index < elements_.size() ? elements_[index] : Value(); }
    // Sets an element, growing the list with undefined as the runtime does.
    void set(size_t index, Value value);
    void push(Value value) { elements_.push_back(std::move(value)); }
    std::vector<Value>& elements() { return elements_; }
    const std::vector<Value>& elements() const { return elements_; }

    // Named members (never the empty name: AMF3 cannot carry it).
    Value getNamed(std::string_view name) const;
    void setNamed(std::string_view name, Value value);
    const std::vector<std::pair<std::string, Value>>& named() const { return named_; }
    // For codecs that have already made the names unique and non-empty.
    std::vector<std::pair<std::string, Value>>& named() { return named_; }

private:
    std::vector<Value> elements_;
    std::vector<std::pair<std::string, Value>> named_;
};

}  // namespace rt
