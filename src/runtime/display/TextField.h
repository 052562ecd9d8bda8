#pragma once
// A text in a box, drawn with a registered bitmap font. Font names that are not registered
// use the default font (the one registered first, or set with setDefaultFont).
#include <memory>
#include <string>

#include "runtime/display/BitmapFont.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class TextField : public DisplayObject {
public:
    static constexpr const char* DEFAULT_FONT = "_default";

    TextField(double width, double height, std::string text = "", std::string fontName = DEFAULT_FONT,
              double fontSize = 12, uint32_t color = 0x000000, bool bold = false);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string n);
    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb);
    bool bold() const { return bold_; }
    void setBold(bool b);
    const std::string& hAlign() const { return hAlign_; }  // "left" | "center" | "right"
    void setHAlign(std::string a);
    const std::string& vAlign() const { return vAlign_; }  // "top" | "center" | "bottom"
    void setVAlign(std::string a);
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool border() const { return border_; }
    void setBorder(bool v) { border_ = v; }
    double leading() const { return leading_; }
    void setLeading(double v);

    // The box; the text is laid out inside it.
    void setWidth(double v) override;
    void setHeight(double v) override;
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    // The laid-out text's extent inside the box, in local points.
    Rectangle textBounds() const;

    // The font this field draws with (after the default-font fallback), or null when none
    // is registered at all.
    BitmapFont* font() const;

    static void registerBitmapFont(BitmapFontPtr font, const std::string& name = "");
    static void unregisterBitmapFont(const std::string& name, bool dispose = true);
    static BitmapFontPtr getBitmapFont(const std::string& name);
    static void setDefaultFont(const std::string& name);
    // Forgets every registered font (tests).
    static void resetFonts();

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, double parentAlpha) override;
    bool getProperty(std::string_view name, double& out) const override;  // adds "color", "fontSize"
    bool setProperty(std::string_view name, double value) override;
    const char* className() const override { return "TextField"; }

private:
    void invalidate() { layoutValid_ = false; }
    void ensureLayout() const;

    double boxWidth_, boxHeight_;
    std::string text_, fontName_;
    double fontSize_;
    uint32_t color_;
    bool bold_;
    std::string hAlign_ = "center", vAlign_ = "center";
    bool autoScale_ = false, wordWrap_ = true, border_ = false;
    double leading_ = 0;
    mutable bool layoutValid_ = false;
    mutable std::vector<GlyphPlacement> glyphs_;
    mutable BitmapFontPtr layoutFont_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
