#pragma once
// One row of the tutorial: when it shows, the view it shows with its pages, the flag its
// reading sets and how long the landlord waits before rising.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "purrloft/model/gamedata/condition/Condition.h"

namespace purrloft {

class TutorialView;

struct TutorialInfo {
    using ViewClass = std::function<std::shared_ptr<TutorialView>(const std::vector<std::string>&, double)>;

    // The view class V, made with the pages and the wait.
    template <class V>
    static ViewClass viewClassOf() {
        return [](const std::vector<std::string>& messages, double waitTime) {
            return std::make_shared<V>(messages, waitTime);
        };
    }

    std::shared_ptr<const Condition> condition;
    ViewClass viewClass;
    std::vector<std::string> messages;
    int32_t completeFlagId;
    double waitTime = 0.1;
};

}  // namespace purrloft
