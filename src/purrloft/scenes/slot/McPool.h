#pragma once
// The reel's free resident clips, a stack per resident id; it starts with one clip of each
// candidate and makes another whenever a stack is empty.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/anim/VectorAnimClip.h"

namespace purrloft {

class McPool {
public:
    explicit McPool(const std::vector<int32_t>& charaIds);

    // A free clip of that resident, or a new one.
    rt::VectorAnimClipPtr getClip(int32_t id);
    void putClip(int32_t id, rt::VectorAnimClipPtr clip);
    // Free clips of that resident.
    size_t freeCount(int32_t id) const;
    // The resident's clip of the character bundle at its authored size, centred in a cell.
    static rt::VectorAnimClipPtr createClip(int32_t id);

private:
    static std::string key(int32_t id) { return "key" + std::to_string(id); }
    std::map<std::string, std::vector<rt::VectorAnimClipPtr>> clipLists_;
};

}  // namespace purrloft
