#pragma once
// The bitmap font accessor of the body font: buttons, screen texts, banners, lists; it also draws server texts.
#include "purrloft/resources/BitmapFontAccessor.h"

namespace purrloft {

class BF_standard_font : public BitmapFontAccessor<BF_standard_font> {};

}  // namespace purrloft
