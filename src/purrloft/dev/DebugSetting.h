#pragma once
// The five developer switches one preset sets; all off in a new setting.

namespace purrloft {

class DebugSetting {
public:
    // The other menu's "デバッグ" entry and the keyboard shortcuts.
    bool ENABLE_DEBUG_SCENE = false;
    // A play-log line after every save that wrote.
    bool WRITE_PLAY_LOG = false;
    // Fresh player data starts with the first tutorial and the opening done.
    bool INITIALIZE_SKIP_TUTORIAL = false;
    // A fresh user level starts with the maximum gold.
    bool INITIALIZE_DEBUG_USER_DATA = false;
    // The display platform's statistics overlay.
    bool SHOW_STATS = false;
};

}  // namespace purrloft
