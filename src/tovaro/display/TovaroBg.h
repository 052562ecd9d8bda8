#pragma once
// The background of the platform's screens: a dark blue band of 48 points over a blue body with
// twenty light blue stripes, drawn as one batch.
#include "runtime/display/QuadBatch.h"

namespace tovaro {

class TovaroBg : public rt::QuadBatch {
public:
    TovaroBg();
    const char* className() const override { return "TovaroBg"; }
};

}  // namespace tovaro
