#pragma once
// The bitmap font accessor of the sales contract's font.
#include "purrloft/resources/BitmapFontAccessor.h"

namespace purrloft {

class BF_keiyakusho_font : public BitmapFontAccessor<BF_keiyakusho_font> {};

}  // namespace purrloft
