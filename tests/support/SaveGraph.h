#pragma once
// A player record the size of a real save: 1,000 typed floors, 128 flags and the two counter
// vectors. The benchmarks of encoding and saving measure on the same graph.
#include "runtime/data/Value.h"

namespace rt::test {

rt::Value saveSizedGraph();

}  // namespace rt::test
