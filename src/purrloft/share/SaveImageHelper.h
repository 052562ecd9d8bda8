#pragma once
// Saves a picture to the device's camera roll after the permission question, telling the
// player how it went in a toast. On Android a camera roll that refuses the picture is replaced
// by a JPEG file in the documents folder.
#include <string>

#include "async/Future.h"

namespace rt {
class Bitmap;
}

namespace purrloft {

class SaveImageHelper {
public:
    // A camera roll that never answers fails the save after this many seconds.
    static constexpr double TIME_OUT_SECONDS = 30;
    static constexpr const char* UNSUPPORTED = "端末保存に対応していない機種です";
    static constexpr const char* NO_PERMISSION = "保存権限を取得出来ませでした。";
    static constexpr const char* SAVED = "画像を保存しました";
    static constexpr const char* FAILED = "画像を保存に失敗しました";
    static constexpr const char* SAVED_AS = "として保存しました";

    SaveImageHelper() = delete;

    // Succeeds when the picture was stored, fails otherwise.
    static async::FuturePtr save(const rt::Bitmap& picture);
    // The fallback file's name for a moment of the device clock: local date and time as 17
    // digits (year, month, day, hour, minute, second, millisecond) and ".jpg".
    static std::string fallbackFileName(double deviceMs);
};

}  // namespace purrloft
