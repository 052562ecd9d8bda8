#pragma once
// The bitmap font accessor of the headline font: the header's numbers, headlines, the level-up text.
#include "purrloft/resources/BitmapFontAccessor.h"

namespace purrloft {

class BF_slump : public BitmapFontAccessor<BF_slump> {};

}  // namespace purrloft
