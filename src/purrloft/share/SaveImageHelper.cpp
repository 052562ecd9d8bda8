/*
 * Stores a copy of a picture through a chain of callbacks: the permission answer, then the camera
 * roll, then on Android a file. One completer is shared by these callbacks and a timer, and the
 * first ending to reach it settles the future. fail() and succeed() look at it before acting, so a
 * later ending neither shows a toast nor completes it again.
 */
#include "purrloft/share/SaveImageHelper.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "async/Completer.h"
#include "async/Futures.h"
#include "runtime/data/Bitmap.h"
#include "runtime/native/CameraRoll.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/timer/DateSource.h"
#include "velvane/util/OsUtil.h"

namespace purrloft {

namespace {

void fail(const async::Completer& completer, const char* toast) {
    if (completer.isCompleted()) return;
    velvane::NativeUi::toast(toast, 1.5);
    completer.completeError(std::string(toast));
}

void succeed(const async::Completer& completer, const std::string& toast, double seconds) {
    if (completer.isCompleted()) return;
    velvane::NativeUi::toast(toast, seconds);
    completer.complete(true);
}

// Android: the picture as a JPEG in the documents folder; false when it could not be written.
bool writeFallback(const rt::Bitmap& picture, std::string& path) {
    try {
        const std::string folder = rt::Directories::current().documentsDirectory();
        rt::File::createDirectories(folder);
        path = folder + SaveImageHelper::fallbackFileName(velvane::DateSource::deviceMs());
        rt::File::writeBytes(path, picture.encodeJpeg());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string SaveImageHelper::fallbackFileName(double deviceMs) {
    const double seconds = std::floor(deviceMs / 1000);
    // What is left after the whole seconds, fraction cut off: 1500.7 ms gives second 1 and
    // millisecond 500.
    const auto millis = static_cast<int>(deviceMs - seconds * 1000);
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char name[96];
    std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d%03d.jpg", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis);
    return name;
}

async::FuturePtr SaveImageHelper::save(const rt::Bitmap& picture) {
    async::Completer completer;
    rt::native::CameraRoll* roll = rt::native::CameraRoll::current();
    if (!roll || !roll->supportsAddBitmapData()) {
        fail(completer, UNSUPPORTED);
        return completer.future();
    }
    // The callbacks run after the caller's reference may have ended, so they share this copy.
    auto copy = std::make_shared<rt::Bitmap>(picture);
    // Started before the permission question, so the time the player takes to answer counts
    // towards the limit.
    async::Futures::delayed(TIME_OUT_SECONDS)->then([completer](const async::Any&) { fail(completer, FAILED); });
    roll->requestPermission([completer, copy](rt::native::PermissionStatus status) {
        // An answer that comes after the time-out must not store a picture already reported as
        // failed.
        if (completer.isCompleted()) return;
        // Looked up again, since the answer may come much later; a camera roll gone by then ends
        // as a missing permission.
        rt::native::CameraRoll* current = rt::native::CameraRoll::current();
        if (status != rt::native::PermissionStatus::Granted || !current) {
            fail(completer, NO_PERMISSION);
            return;
        }
        current->addBitmapData(
            *copy, [completer] { succeed(completer, SAVED, 1.5); },
            [completer, copy](const std::string&) {
                std::string path;
                // writeFallback() stands last, so no file is written on other systems or after the
                // time-out.
                if (velvane::OsUtil::isAndroid() && !completer.isCompleted() && writeFallback(*copy, path))
                    succeed(completer, path + SAVED_AS, 3);
                else
                    fail(completer, FAILED);
            });
    });
    return completer.future();
}

}  // namespace purrloft
