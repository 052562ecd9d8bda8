#pragma once
// Packs rectangles into a sheet of fixed width (stb_rect_pack's skyline, bottom-left first), for
// atlas sheets and glyph sheets.
#include <memory>
#include <optional>
#include <vector>

namespace assetgen {

class RectPacker {
public:
    struct Size {
        int width = 0, height = 0;
    };
    struct Position {
        int x = 0, y = 0;
    };

    RectPacker(int width, int maxHeight);
    ~RectPacker();
    RectPacker(const RectPacker&) = delete;
    RectPacker& operator=(const RectPacker&) = delete;

    // Places one rectangle; nullopt when it does not fit in what is left.
    std::optional<Position> insert(int width, int height);
    // The lowest row that no placed rectangle reaches.
    int usedHeight() const { return usedHeight_; }
    int width() const { return width_; }

    // Places all rectangles (tallest first, which packs tightly); positions come back in the
    // order of `sizes`. Nullopt when they do not all fit.
    static std::optional<std::vector<Position>> packAll(const std::vector<Size>& sizes, int width, int maxHeight,
                                                        int* usedHeight = nullptr);

private:
    struct Skyline;

    int width_;
    int usedHeight_ = 0;
    std::unique_ptr<Skyline> skyline_;
};

}  // namespace assetgen
