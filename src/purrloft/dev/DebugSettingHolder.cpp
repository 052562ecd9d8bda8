/*
 * Builds the three presets as constants during static initialization; each starts from a setting
 * with every switch off, so a switch added later stays off until a helper names it.
 */
#include "purrloft/dev/DebugSettingHolder.h"

namespace purrloft {

namespace {

DebugSetting testplay() {
    DebugSetting s;
    s.WRITE_PLAY_LOG = true;
    return s;
}

DebugSetting development() {
    DebugSetting s;
    s.ENABLE_DEBUG_SCENE = true;
    s.WRITE_PLAY_LOG = true;
    s.INITIALIZE_SKIP_TUTORIAL = true;
    s.INITIALIZE_DEBUG_USER_DATA = true;
    s.SHOW_STATS = true;
    return s;
}

}  // namespace

const DebugSetting DebugSettingHolder::RELEASE{};
const DebugSetting DebugSettingHolder::TESTPLAY_ORVEL = testplay();
const DebugSetting DebugSettingHolder::DEVELOPMENT = development();

}  // namespace purrloft
