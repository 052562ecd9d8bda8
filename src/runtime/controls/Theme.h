#pragma once
// The look of the interface controls: their font, text colours and sizes, and the pictures of
// their skins (the generated theme atlas, or plain colours standing in when it cannot be read).
// Controls take their look from the current theme when they are made. Until a theme is applied
// the current one uses the default font; the game applies one with its standard font's name.
#include <map>
#include <memory>
#include <string>

#include "runtime/controls/Scale3Textures.h"
#include "runtime/controls/Scale9Textures.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextureAtlas.h"

namespace rt::controls {

class Theme {
public:
    // Makes a theme drawing its texts in that registered bitmap font and makes it current.
    static std::shared_ptr<Theme> apply(const std::string& fontName);
    static Theme& current();
    // Tests: forgets the current theme.
    static void resetForTest();

    const std::string& fontName() const { return fontName_; }
    uint32_t textColor = 0x3B3350;
    uint32_t disabledTextColor = 0x8A8796;
    double fontSize = 14;
    double smallFontSize = 12;
    // Sizes of the controls before a caller sets its own.
    double buttonHeight = 36;
    double buttonPaddingX = 16;  // label to edge, each side
    double itemHeight = 44;
    double itemPaddingX = 12;
    double pickerHeight = 30;
    double calloutPadding = 10;

    // A one-line text field in the theme's font, size and colour, left-aligned, untouchable, its
    // text shrinking when it is wider than its box.
    std::shared_ptr<TextField> createTextField(const std::string& text = "") const;

    // The picture of that name of the theme's table; never null (unknown names give a plain
    // white picture).
    TexturePtr texture(const std::string& name) const;
    // The picture cut by the table's grid.
    Scale9Textures scale9(const std::string& name) const;
    Scale3Textures scale3(const std::string& name) const;
    // Whether the generated pictures were read (false: plain colours stand in).
    bool hasAtlas() const { return atlas_ != nullptr; }

    explicit Theme(std::string fontName);

private:
    std::string fontName_;
    TextureAtlasPtr atlas_;
    mutable std::map<std::string, TexturePtr, std::less<>> cache_;
};

using ThemePtr = std::shared_ptr<Theme>;

}  // namespace rt::controls
