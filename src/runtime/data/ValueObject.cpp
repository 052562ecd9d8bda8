/*
 * Stores an object's members in two runs: sealed values in slots that match the class traits'
 * names, then dynamic name and value pairs in insertion order. Name lookups try the traits first
 * and then dynamicIndex(), which scans small objects and uses a lazily built hash index for larger
 * ones. set() and remove() must leave that index either complete or empty, because its size is
 * what tells dynamicIndex() to rebuild it.
 */
#include "runtime/data/ValueObject.h"

#include "runtime/base/Error.h"

namespace rt {

namespace {

constexpr size_t kIndexThreshold = 16;

}  // namespace

ValueObject::ValueObject() : traits_(ClassTraits::anonymous()) {}

// Null traits fall back to the anonymous class. traits_ is declared before sealed_, so the slot
// count is read from the member after the parameter has been moved from.
ValueObject::ValueObject(std::shared_ptr<const ClassTraits> traits)
    : traits_(traits ? std::move(traits) : ClassTraits::anonymous()), sealed_(traits_->sealedNames().size()) {}

ValueObject::ValueObject(std::shared_ptr<const ClassTraits> traits, std::vector<Value> sealedValues)
    : traits_(traits ? std::move(traits) : ClassTraits::anonymous()), sealed_(std::move(sealedValues)) {
    sealed_.resize(traits_->sealedNames().size());
}

int ValueObject::dynamicIndex(std::string_view name) const {
    // With 16 members or more, a size mismatch means the index was cleared or not yet built, so it
    // is refilled. Each key views a name stored in dynamic_.
    if (dynamic_.size() >= kIndexThreshold) {
        if (index_.size() != dynamic_.size()) {
            index_.clear();
            for (size_t i = 0; i < dynamic_.size(); ++i) index_.emplace(dynamic_[i].first, i);
        }
        const auto it = index_.find(name);
        return it == index_.end() ? -1 : static_cast<int>(it->second);
    }
    for (size_t i = 0; i < dynamic_.size(); ++i)
        if (dynamic_[i].first == name) return static_cast<int>(i);
    return -1;
}

bool ValueObject::has(std::string_view name) const {
    return traits_->indexOf(name) >= 0 || dynamicIndex(name) >= 0;
}

Value ValueObject::get(std::string_view name) const {
    if (const int s = traits_->indexOf(name); s >= 0) return sealed_[static_cast<size_t>(s)];
    if (const int d = dynamicIndex(name); d >= 0) return dynamic_[static_cast<size_t>(d)].second;
    return {};
}

void ValueObject::throwOutOfRange(size_t index) const {
    throw RangeError("Error #1125: The index " + std::to_string(index) + " is out of range " +
                         std::to_string(size()) + ".",
                     1125);
}

void ValueObject::set(std::string_view name, Value value) {
    if (const int s = traits_->indexOf(name); s >= 0) {
        sealed_[static_cast<size_t>(s)] = std::move(value);
        return;
    }
    if (const int d = dynamicIndex(name); d >= 0) {
        dynamic_[static_cast<size_t>(d)].second = std::move(value);
        return;
    }
    // Reached only by a name that is neither sealed nor already dynamic, so existing members can
    // be set on any class.
    if (!traits_->isDynamic())
        throw Error("Error #1056: Cannot create property " + std::string(name) + " on " + traits_->className() + ".",
                    1056);
    // The index holds views of the names, which a reallocation moves; rebuild it lazily.
    if (dynamic_.size() == dynamic_.capacity()) index_.clear();
    dynamic_.emplace_back(std::string(name), std::move(value));
    if (!index_.empty()) index_.emplace(dynamic_.back().first, dynamic_.size() - 1);
}

bool ValueObject::remove(std::string_view name) {
    const int d = dynamicIndex(name);
    if (d < 0) return false;
    dynamic_.erase(dynamic_.begin() + d);
    // Erasing shifts the later members down, which makes their stored positions and name views
    // stale.
    index_.clear();
    return true;
}

const std::string& ValueObject::nameAt(size_t index) const {
    if (index < sealed_.size()) return traits_->sealedNames()[index];
    // Cannot underflow, as index is at least sealed_.size() here. With 3 sealed members, index 4
    // is dynamic member 1.
    const size_t d = index - sealed_.size();
    if (d >= dynamic_.size()) throwOutOfRange(index);
    return dynamic_[d].first;
}

const Value& ValueObject::valueAt(size_t index) const {
    return const_cast<ValueObject*>(this)->valueAt(index);
}

Value& ValueObject::valueAt(size_t index) {
    if (index < sealed_.size()) return sealed_[index];
    const size_t d = index - sealed_.size();
    if (d >= dynamic_.size()) throwOutOfRange(index);
    return dynamic_[d].second;
}

std::vector<std::string> ValueObject::names() const {
    std::vector<std::string> out(traits_->sealedNames());
    out.reserve(size());
    for (const auto& member : dynamic_) out.push_back(member.first);
    return out;
}

}  // namespace rt
