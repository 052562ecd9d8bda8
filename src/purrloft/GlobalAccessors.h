#pragma once
// The game's global accessors: $g (the rules service), $ud (the current player record), both
// declared with the rules service, and $debug (the developer tools). $d is the framework's.
#include "purrloft/model/GameService.h"

namespace purrloft {
class DebugService;
}

purrloft::DebugService& $debug();
