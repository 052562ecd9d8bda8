/*
 * Saves pictures as PNG files named by local time. save encodes first, then finds a free name,
 * creates the folder and writes, so a picture that fails to encode creates no folder.
 */
#include "runtime/native/PictureFolder.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "runtime/data/Bitmap.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"

namespace rt::native {

namespace {

// "20160131-130509-042" for 31 January 2016, 13:05:09.042 local time.
std::string localStamp(double wallMs) {
    // Floor, not truncation, keeps the milliseconds from going negative before 1970: -1 ms becomes
    // second -1 and 999 ms.
    const double whole = std::floor(wallMs / 1000.0);
    const auto seconds = static_cast<std::time_t>(whole);
    const int millis = static_cast<int>(wallMs - whole * 1000.0);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[96];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis);
    return text;
}

}  // namespace

PictureFolder::PictureFolder(std::string name, std::string parent) {
    if (parent.empty()) parent = Directories::current().picturesDirectory();
    if (parent.back() != '/') parent.push_back('/');
    path_ = parent + name + "/";
}

std::string PictureFolder::save(const Bitmap& picture, double wallMs) const {
    const std::vector<uint8_t> png = picture.encodePng();
    const std::string stem = path_ + localStamp(wallMs);
    std::string file = stem + ".png";
    // Pictures saved in the same millisecond get "-2", "-3" and so on after the stamp.
    for (int n = 2; File::exists(file); ++n) file = stem + "-" + std::to_string(n) + ".png";
    File::createDirectories(path_);
    File::writeAtomic(file, png);
    return file;
}

}  // namespace rt::native
