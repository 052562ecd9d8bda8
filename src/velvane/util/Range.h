#pragma once
// A span of whole numbers from start to end; nothing orders or checks the two ends.
#include <cstdint>

namespace velvane {

class Range {
public:
    Range(int32_t start, int32_t end) : _start(start), _end(end) {}

    int32_t start() const { return _start; }
    void setStart(int32_t value) { _start = value; }
    int32_t end() const { return _end; }
    void setEnd(int32_t value) { _end = value; }
    // end - start.
    int32_t length() const;

private:
    int32_t _start;
    int32_t _end;
};

}  // namespace velvane
