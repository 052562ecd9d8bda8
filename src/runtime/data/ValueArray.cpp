/*
 * Keeps two separate stores: a dense list reached by index, and named members in a vector searched
 * from the front. at() throws past the end of the list while set() grows it; a missing name reads
 * as undefined.
 */
#include "runtime/data/ValueArray.h"

#include "runtime/base/Error.h"

namespace rt {

namespace {

[[noreturn]] void throwOutOfRange(size_t index, size_t size) {
    throw RangeError("Error #1125: The index " + std::to_string(index) + " is out of range " +
                         std::to_string(size) + ".",
                     1125);
}

}  // namespace

Value& ValueArray::at(size_t index) {
    if (index >= elements_.size()) throwOutOfRange(index, elements_.size());
    return elements_[index];
}

const Value& ValueArray::at(size_t index) const {
    if (index >= elements_.size()) throwOutOfRange(index, elements_.size());
    return elements_[index];
}

// Index 5 on a list of two gives size six, with elements 2 to 4 undefined.
void ValueArray::set(size_t index, Value value) {
    if (index >= elements_.size()) elements_.resize(index + 1);
    elements_[index] = std::move(value);
}

Value ValueArray::getNamed(std::string_view name) const {
    for (const auto& member : named_)
        if (member.first == name) return member.second;
    return {};
}

void ValueArray::setNamed(std::string_view name, Value value) {
    if (name.empty()) throw ArgumentError("Error #2004: One of the parameters is invalid.", 2004);
    // Replacing in place keeps the member's position and its name unique.
    for (auto& member : named_)
        if (member.first == name) {
            member.second = std::move(value);
            return;
        }
    named_.emplace_back(std::string(name), std::move(value));
}

}  // namespace rt
