/*
 * Builds a device name by platform: on Android the model and release from the property file, on
 * iOS the text of OsUtil::os(). The parsed file is kept after the first Android call, even when
 * reading failed, so later calls do not read it again.
 */
#include "velvane/util/DeviceUtil.h"

#include <memory>

#include "velvane/util/CheckAndroidProp.h"
#include "velvane/util/OsUtil.h"

namespace velvane {

namespace {
struct State {
    std::unique_ptr<CheckAndroidProp> prop;
    std::string path = CheckAndroidProp::PROPERTY_FILE;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

std::string DeviceUtil::getName() {
    if (OsUtil::isAndroid()) {
        State& s = state();
        if (!s.prop) s.prop = std::make_unique<CheckAndroidProp>(s.path);
        if (!s.prop->isSuccess()) return "unknown android";
        // An absent field prints as the runtime prints null.
        return s.prop->product_model().value_or("null") + "  ver" + s.prop->build_version_release().value_or("null");
    }
    if (OsUtil::isIos()) return OsUtil::os();
    return "unknown";
}

void DeviceUtil::setPropertyFileForTest(const std::string& path) {
    state().path = path;
    // Dropping the kept object makes the next getName() read the new path.
    state().prop.reset();
}

void DeviceUtil::resetForTest() {
    state().prop.reset();
    state().path = CheckAndroidProp::PROPERTY_FILE;
}

}  // namespace velvane
