#pragma once
// Anything the animation clock advances.

namespace rt {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace rt
