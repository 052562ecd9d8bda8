#pragma once
// The order of a local high-score table: higher scores first (DESCEND) or lower first (ASCEND).
// Exactly two shared instances exist, each made on its first access.
#include <memory>

namespace tovaro {

class ScoreOrder {
public:
    static const std::shared_ptr<ScoreOrder>& DESCEND();
    static const std::shared_ptr<ScoreOrder>& ASCEND();

    bool isDescend() const { return descend_; }
    bool isAscend() const { return !descend_; }

    // Any construction but the two instances' own throws IllegalOperationError.
    explicit ScoreOrder(bool descend);

private:
    bool descend_;
};

}  // namespace tovaro
