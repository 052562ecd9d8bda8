#pragma once
// The bitmap font accessor of the interface font loaded at start-up.
#include "purrloft/resources/BitmapFontAccessor.h"

namespace purrloft {

class BF_ui_font : public BitmapFontAccessor<BF_ui_font> {};

}  // namespace purrloft
