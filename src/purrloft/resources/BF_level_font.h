#pragma once
// The bitmap font accessor of the large-number font: collected rent, floating gold; the platform's level-and-score font.
#include "purrloft/resources/BitmapFontAccessor.h"

namespace purrloft {

class BF_level_font : public BitmapFontAccessor<BF_level_font> {};

}  // namespace purrloft
