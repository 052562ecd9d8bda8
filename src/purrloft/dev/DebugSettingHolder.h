#pragma once
// The three developer presets: the release build's, the test players' and the developers'.
#include "purrloft/dev/DebugSetting.h"

namespace purrloft {

class DebugSettingHolder {
public:
    DebugSettingHolder() = delete;

    // Every switch off.
    static const DebugSetting RELEASE;
    // The play log only.
    static const DebugSetting TESTPLAY_ORVEL;
    // Every switch on.
    static const DebugSetting DEVELOPMENT;
};

}  // namespace purrloft
