#pragma once
// The background of the platform's detail pages: a dark blue band of 48 points over a white body
// with twenty pale blue stripes, drawn as one batch.
#include "runtime/display/QuadBatch.h"

namespace tovaro {

class DetailBg : public rt::QuadBatch {
public:
    DetailBg();
    const char* className() const override { return "DetailBg"; }
};

}  // namespace tovaro
