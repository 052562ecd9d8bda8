/*
 * Decides whether the device is short of storage and, if so, shows a warning. The Android branch
 * asks the extension and the iOS branch goes through a replaceable function pointer; other
 * systems, negative readings and standard exceptions all count as "not low", so a failed check
 * raises no alarm.
 */
#include "tovaro/util/StatfsUtil.h"

#include <exception>

#include "ane/statfs/StatFs.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

namespace {

double systemFreeBytes() {
    try {
        return static_cast<double>(rt::File::freeSpace(rt::Directories::current().applicationStorageDirectory()));
    } catch (const std::exception&) {
        return -1;
    }
}

double (*freeBytesSource)() = systemFreeBytes;

}  // namespace

double StatfsUtil::iosFreeBytes() { return freeBytesSource(); }

// Null puts the system reading back, so the pointer can be called without a check.
void StatfsUtil::setIosFreeBytesForTest(double (*source)()) { freeBytesSource = source ? source : systemFreeBytes; }

bool StatfsUtil::isLowCapacity() {
    try {
        if (velvane::OsUtil::isAndroid()) {
            ane::StatFs statFs;
            const int32_t available = statFs.getAvailableInternalMemory();
            statFs.dispose();
            // -1 is the extension's "cannot tell"; other negative replies are no better.
            if (available < 0) return false;
            // The limit itself is low here: 150 warns, 151 does not.
            return available <= ANDROID_LOW_LIMIT;
        }
        if (velvane::OsUtil::isIos()) {
            const double bytes = iosFreeBytes();
            if (bytes < 0) return false;
            // The limit itself is not low here: 314572799 bytes warns, 314572800 does not.
            return bytes < IOS_LOW_LIMIT_BYTES;
        }
    } catch (const std::exception&) {
    }
    return false;
}

void StatfsUtil::alertLowCapacity() {
    if (!isLowCapacity()) return;
    velvane::NativeUi::showConfirmDialog(
        "内部メモリ不足",
        "端末内部メモリ（システムメモリ）の残量が少なくなっています。この状態で動作させると、アプリが突然終了したり、起動でき"
        "なくなったりすることあります。不要なアプリを削除したり、SDカードに移したりして容量を確保してください。",
        "OK");
}

}  // namespace tovaro
