#pragma once
// Where the desktop keeps the pictures the game saves: a folder named after the game in the
// user's pictures folder, one PNG per picture, named by the local time of the save and never
// overwriting an earlier one.
#include <string>

namespace rt {
class Bitmap;
}

namespace rt::native {

class PictureFolder {
public:
    // The folder defaults to `name` inside Directories::current().picturesDirectory().
    explicit PictureFolder(std::string name = "Purrloft", std::string parent = {});

    const std::string& path() const { return path_; }
    // Writes the picture (atomically) and returns its path; throws rt::Error when it cannot be
    // encoded or written (an unwritable folder, a full disk), leaving no partial file.
    std::string save(const Bitmap& picture, double wallMs) const;

private:
    std::string path_;
};

}  // namespace rt::native
