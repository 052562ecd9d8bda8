#pragma once
// The single no-value marker: a future holds it until it settles; it is never handed to a
// listener.
#include <string>

namespace async {

class Any;

class EmptyObject {
public:
    static const EmptyObject instance;
    static const EmptyObject& get() { return instance; }
    // Whether x holds the marker.
    static bool isEmpty(const Any& x);
    std::string toString() const { return "[object EmptyObject]"; }
};

}  // namespace async
