/*
 * Holds an object's shape and finds slots or matches shapes by plain comparison.
 */
#include "runtime/data/ClassTraits.h"

namespace rt {

ClassTraits::ClassTraits(std::string className, std::vector<std::string> sealedNames, bool dynamic)
    : className_(std::move(className)), sealedNames_(std::move(sealedNames)), dynamic_(dynamic) {}

const std::shared_ptr<const ClassTraits>& ClassTraits::anonymous() {
    static const std::shared_ptr<const ClassTraits> traits =
        std::make_shared<const ClassTraits>(std::string(), std::vector<std::string>(), true);
    return traits;
}

// A linear search in declaration order: a name listed twice yields its first slot.
int ClassTraits::indexOf(std::string_view name) const {
    for (size_t i = 0; i < sealedNames_.size(); ++i)
        if (sealedNames_[i] == name) return static_cast<int>(i);
    return -1;
}

bool ClassTraits::sameShape(const ClassTraits& other) const {
    // The same instance needs no list comparison. Otherwise order counts: {a, b} differs from {b,
    // a}.
    return this == &other ||
           (className_ == other.className_ && dynamic_ == other.dynamic_ && sealedNames_ == other.sealedNames_);
}

}  // namespace rt
