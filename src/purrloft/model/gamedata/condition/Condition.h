#pragma once
// A yes/no predicate; the tables, the tutorial and the tab bar implement it.

namespace purrloft {

class Condition {
public:
    virtual ~Condition() = default;
    virtual bool isTrue() const = 0;
};

}  // namespace purrloft
