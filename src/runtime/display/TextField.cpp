/*
 * Lays out a text in a box with a bitmap font and draws it glyph by glyph, with an optional
 * border. Fonts sit in one registry shared by all fields, and resolveFont turns a field's font
 * name into a font through a chain of fallbacks. Layout is lazy: setters that affect it only mark
 * it stale, and render calls ensureLayout, which rebuilds the glyphs if they are stale or the name
 * now leads to another font. Colour and border are read while drawing and need no new layout.
 */
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/display/DefaultFontFiles.h"
#include "runtime/render/Painter.h"

#ifndef PURRLOFT_BUILD_ASSET_DIR
// Where builtinFont looks when there is no current app; a build can define another directory.
#define PURRLOFT_BUILD_ASSET_DIR "assets"
#endif

namespace rt {

namespace {

// The names in order and the keys of fonts are the same set, so the two must be changed together.
struct FontRegistry {
    std::map<std::string, BitmapFontPtr> fonts;
    std::vector<std::string> order;  // registration order: the first is the default
    std::string defaultName;
    // The generated font, used while nothing is registered; loaded on first need.
    BitmapFontPtr builtin;
    std::string builtinDir;
    // The directory whose load failed last. It is not tried again until another directory fails or
    // resetFonts clears this.
    std::string failedDir;
};

FontRegistry& registry() {
    static FontRegistry r;
    return r;
}

BitmapFontPtr builtinFont() {
    FontRegistry& r = registry();
    const std::string dir = App::current() ? App::current()->assetsDir() : std::string(PURRLOFT_BUILD_ASSET_DIR);
    // The cached font counts only for the same directory and while its sheet is not disposed;
    // otherwise it is loaded anew.
    if (r.builtin && r.builtinDir == dir && !r.builtin->sheet()->isDisposed()) return r.builtin;
    if (r.failedDir == dir) return nullptr;  // tried already; do not hit the disk every frame
    try {
        r.builtin = BitmapFont::fromFiles(dir + "/" + DefaultFontFiles::XML);
        r.builtinDir = dir;
        return r.builtin;
    } catch (const std::exception& e) {
        r.builtin.reset();
        r.failedDir = dir;
        std::fprintf(stderr, "TextField: no default font, texts are not drawn (%s)\n", e.what());
        return nullptr;
    }
}

// An unknown name is no error. With "a" and "b" registered in that order and no default set,
// asking for "c" gives "a"; the generated font comes last, when nothing is registered.
BitmapFontPtr resolveFont(const std::string& name) {
    FontRegistry& r = registry();
    if (auto it = r.fonts.find(name); it != r.fonts.end()) return it->second;
    if (auto it = r.fonts.find(r.defaultName); it != r.fonts.end()) return it->second;
    if (!r.order.empty()) return r.fonts[r.order.front()];
    return builtinFont();
}

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     uint32_t color, bool bold)
    : boxWidth_(width),
      boxHeight_(height),
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color & 0xFFFFFF),
      bold_(bold) {}

void TextField::setText(std::string t) {
    // An unchanged value keeps the layout, here and in the setters below, so a caller may set the
    // same text every frame at little cost, as StatsDisplay does.
    if (t == text_) return;
    text_ = std::move(t);
    invalidate();
}

void TextField::setFontName(std::string n) {
    if (n == fontName_) return;
    fontName_ = std::move(n);
    invalidate();
}

void TextField::setFontSize(double s) {
    if (s == fontSize_) return;
    fontSize_ = s;
    invalidate();
}

// No invalidate: the colour goes into the vertices in render and does not affect the layout.
void TextField::setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

void TextField::setBold(bool b) {
    if (b == bold_) return;
    bold_ = b;
    invalidate();
}

void TextField::setHAlign(std::string a) {
    if (a == hAlign_) return;
    hAlign_ = std::move(a);
    invalidate();
}

void TextField::setVAlign(std::string a) {
    if (a == vAlign_) return;
    vAlign_ = std::move(a);
    invalidate();
}

void TextField::setAutoScale(bool v) {
    if (v == autoScale_) return;
    autoScale_ = v;
    invalidate();
}

void TextField::setWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    invalidate();
}

void TextField::setLeading(double v) {
    if (v == leading_) return;
    leading_ = v;
    invalidate();
}

// The box is given in the parent's space, as the other sizes are; the field keeps its scale.
void TextField::setWidth(double v) {
    // A width of 100 at a scale of 2 makes a box 50 wide in local units. A scale of 0 is taken as
    // 1 to avoid dividing by zero.
    boxWidth_ = v / (scaleX() != 0 ? scaleX() : 1.0);
    invalidate();
}

void TextField::setHeight(double v) {
    boxHeight_ = v / (scaleY() != 0 ? scaleY() : 1.0);
    invalidate();
}

Rectangle TextField::textBounds() const {
    // Measured afresh on each call with the same arguments as the layout; it neither uses nor
    // refreshes the cached glyphs.
    const BitmapFontPtr f = resolveFont(fontName_);
    if (!f) return {};
    return f->textBounds(text_, boxWidth_, boxHeight_, fontSize_, hAlign_, vAlign_, autoScale_, wordWrap_, bold_,
                         leading_);
}

// The caller gets no ownership: the pointer is good only while the registry or another holder
// keeps the font.
BitmapFont* TextField::font() const { return resolveFont(fontName_).get(); }

void TextField::ensureLayout() const {
    BitmapFontPtr f = resolveFont(fontName_);
    // A change in the registry can put another font under the name.
    if (layoutValid_ && f == layoutFont_) return;
    // The shared pointer keeps the font alive after it is unregistered, until a later layout
    // replaces it. Without a font the glyph list stays empty and still counts as valid, so the
    // next call returns early.
    layoutFont_ = std::move(f);
    glyphs_.clear();
    if (layoutFont_) {
        glyphs_ = layoutFont_->layout(text_, boxWidth_, boxHeight_, fontSize_, hAlign_, vAlign_, autoScale_,
                                      wordWrap_, bold_, leading_);
    }
    layoutValid_ = true;
}

void TextField::registerBitmapFont(BitmapFontPtr font, const std::string& name) {
    if (!font) throw ArgumentError("Font cannot be null");
    FontRegistry& r = registry();
    const std::string key = name.empty() ? font->name() : name;
    // Registering a name again replaces its font but keeps its place in the order, so the fallback
    // to the first registered font does not shift.
    if (!r.fonts.count(key)) r.order.push_back(key);
    r.fonts[key] = std::move(font);
}

void TextField::unregisterBitmapFont(const std::string& name, bool dispose) {
    FontRegistry& r = registry();
    const auto it = r.fonts.find(name);
    if (it == r.fonts.end()) return;
    // Must come before the erase, which invalidates the iterator. Fields may still hold this font
    // through their cached layout, which is why render checks the sheet before drawing.
    if (dispose && it->second) it->second->dispose();
    r.fonts.erase(it);
    r.order.erase(std::remove(r.order.begin(), r.order.end(), name), r.order.end());
}

BitmapFontPtr TextField::getBitmapFont(const std::string& name) {
    FontRegistry& r = registry();
    const auto it = r.fonts.find(name);
    return it == r.fonts.end() ? nullptr : it->second;
}

void TextField::setDefaultFont(const std::string& name) { registry().defaultName = name; }

void TextField::resetFonts() {
    FontRegistry& r = registry();
    r.fonts.clear();
    r.order.clear();
    r.defaultName.clear();
    // Lets a directory that failed before be tried again. A generated font that did load stays
    // cached.
    r.failedDir.clear();
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {0, 0, boxWidth_, boxHeight_};
    return getTransformationMatrix(targetSpace).transformBox(boxWidth_, boxHeight_);
}

DisplayObject* TextField::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // The whole box is hit, gaps between letters included, not just the glyphs.
    return Rectangle{0, 0, boxWidth_, boxHeight_}.contains(local.x, local.y) ? this : nullptr;
}

void TextField::render(Painter& painter, double parentAlpha) {
    const double a = parentAlpha * alpha();
    ensureLayout();
    // The sheet can be disposed while the layout is still valid, so this is checked on every draw.
    // The border below does not depend on it.
    if (layoutFont_ && !layoutFont_->sheet()->isDisposed()) {
        auto drawGlyph = [&](const GlyphPlacement& p, double dx) {
            const TexturePtr& tex = p.glyph->texture;
            const double x0 = p.x + dx, y0 = p.y;
            const double x1 = x0 + p.glyph->width * p.scale, y1 = y0 + p.glyph->height * p.scale;
            QuadGeometry q;
            for (int i = 0; i < 4; ++i) {
                // The quad is drawn with the base texture, so each glyph corner goes through the
                // glyph texture's own uv mapping instead of using plain 0 and 1.
                const Point uv = tex->uv((i & 1) ? 1 : 0, (i & 2) ? 1 : 0);
                Vertex& v = q.v[i];
                v.x = static_cast<float>((i & 1) ? x1 : x0);
                v.y = static_cast<float>((i & 2) ? y1 : y0);
                v.color = color_;
                v.u = static_cast<float>(uv.x);
                v.v = static_cast<float>(uv.y);
            }
            painter.drawQuad(q, tex->base(), a);
        };
        for (const GlyphPlacement& p : glyphs_) {
            // Such a placement has nothing to draw, and drawGlyph dereferences both pointers.
            if (!p.glyph || !p.glyph->texture) continue;
            drawGlyph(p, 0);
            // Bold: the glyph again, a sixteenth of the size to the right (the layout made room).
            if (bold_) drawGlyph(p, layoutFont_->size() / 16 * p.scale);
        }
    }
    if (border_) {
        const double w = boxWidth_, h = boxHeight_;
        // Top, bottom, left and right, each one local unit thick and inside the box: at a height
        // of 20 the bottom edge runs from 19 to 20.
        const Rectangle edges[4] = {{0, 0, w, 1}, {0, h - 1, w, 1}, {0, 0, 1, h}, {w - 1, 0, 1, h}};
        for (const Rectangle& e : edges) {
            QuadGeometry q;
            for (int i = 0; i < 4; ++i) {
                Vertex& v = q.v[i];
                v.x = static_cast<float>((i & 1) ? e.right() : e.x);
                v.y = static_cast<float>((i & 2) ? e.bottom() : e.y);
                v.color = color_;
            }
            painter.drawQuad(q, nullptr, a);
        }
    }
}

bool TextField::getProperty(std::string_view name, double& out) const {
    if (name == "color") out = color_;
    else if (name == "fontSize") out = fontSize_;
    else return DisplayObject::getProperty(name, out);
    return true;
}

bool TextField::setProperty(std::string_view name, double value) {
    // Both names go through the setters, so a font size set this way also marks the layout stale.
    if (name == "color") setColor(toUint32(value) & 0xFFFFFF);
    else if (name == "fontSize") setFontSize(value);
    else return DisplayObject::setProperty(name, value);
    return true;
}

}  // namespace rt
