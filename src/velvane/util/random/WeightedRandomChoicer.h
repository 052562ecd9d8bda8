#pragma once
// Weighted random choice among items kept in the order of adding: an item is chosen with the
// chance weight / sumWeight and stays in the set. Items may repeat; weight 0 is never chosen.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "velvane/util/RandomUtil.h"
#include "velvane/util/random/WeightedElement.h"

namespace velvane {

template <class T>
class WeightedRandomChoicer {
public:
    WeightedRandomChoicer() = default;

    void add(T item, int32_t weight) {
        elements_.push_back({std::move(item), weight});
        _sumWeight = rt::toInt32(static_cast<double>(_sumWeight) + weight);
    }
    int32_t length() const { return static_cast<int32_t>(elements_.size()); }
    int32_t sumWeight() const { return _sumWeight; }
    const std::vector<WeightedElement<T>>& elements() const { return elements_; }

    // Draws c from 0 to sumWeight - 1 and returns the first item whose share of the running sum
    // holds it. An empty set, or one whose weights sum to 0, throws rt::Error.
    T choice() const {
        const int32_t c = RandomUtil::generateInt(0, _sumWeight - 1);
        int64_t bound = 0;
        for (const auto& element : elements_) {
            if (bound <= c && c < bound + element.weight) return element.data;
            bound += element.weight;
        }
        throw rt::Error("ランダム要素の選択に失敗しました  choiceWeight=" + rt::numberToString(c) +
                        " sumWeight=" + rt::numberToString(_sumWeight));
    }

    // Removes the first element holding the item and returns the item; nothing when none does.
    std::optional<T> remove(const T& item) {
        for (auto it = elements_.begin(); it != elements_.end(); ++it) {
            if (it->data == item) {
                _sumWeight = rt::toInt32(static_cast<double>(_sumWeight) - it->weight);
                T removed = std::move(it->data);
                elements_.erase(it);
                return removed;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<WeightedElement<T>> elements_;
    int32_t _sumWeight = 0;
};

}  // namespace velvane
