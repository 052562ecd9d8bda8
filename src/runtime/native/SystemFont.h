#pragma once
// The system's CJK font through FreeType: glyph advances and line metrics at any pixel size,
// and glyphs drawn onto an overlay canvas, cached per size and weight.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt::native {

class OverlayCanvas;

class SystemFont {
public:
    struct LineMetrics {
        int ascent = 0;
        int descent = 0;  // positive, below the baseline
        int height = 0;   // from one baseline to the next
    };

    // IPA Gothic, then the other Japanese Gothic fonts Debian installs.
    static std::vector<std::string> defaultPaths();
    // The first font of paths that opens; null, with the reason, when none does.
    static std::shared_ptr<SystemFont> open(const std::vector<std::string>& paths, std::string* error = nullptr);
    // Throws IOError when the file is no font.
    explicit SystemFont(const std::string& path);
    ~SystemFont();
    SystemFont(const SystemFont&) = delete;
    SystemFont& operator=(const SystemFont&) = delete;

    const std::string& path() const { return path_; }
    LineMetrics lineMetrics(int pixelSize);
    // Horizontal advance in pixels.
    int advance(char32_t c, int pixelSize, bool bold);
    bool hasGlyph(char32_t c) const;
    // Draws the glyph with its pen at (x, baseline).
    void draw(OverlayCanvas& canvas, char32_t c, int x, int baseline, int pixelSize, bool bold, uint32_t rgb,
              double alpha = 1);

private:
    struct Glyph {
        int advance = 0;
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<uint8_t> coverage;
    };
    const Glyph& glyph(char32_t c, int pixelSize, bool bold);
    bool setSize(int pixelSize);

    std::string path_;
    void* library_ = nullptr;
    void* face_ = nullptr;
    int currentSize_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace rt::native
