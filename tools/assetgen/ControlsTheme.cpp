// The interface controls' default look ("controls/theme"): one picture for every entry of the
// theme's name table, drawn in the house style (pastel fills, soft gradients, dark outlines).
#include <stdexcept>
#include <string>
#include <string_view>

#include "Art.h"
#include "AtlasWriter.h"
#include "Canvas.h"
#include "Generators.h"
#include "runtime/controls/ThemeFiles.h"

namespace assetgen {

using namespace art;

namespace {

constexpr double kLine = 2;  // outline width in points

// A rounded, outlined body lit from the top, with a gloss band over its upper part.
void pill(Canvas& c, double w, double h, double r, uint32_t fill, bool gloss) {
    c.fillRoundRect(0, 0, w, h, r, Paint::solid(OUTLINE));
    c.fillRoundRect(kLine, kLine, w - 2 * kLine, h - 2 * kLine, r - kLine,
                    Paint::vertical(lighter(fill, 0.45), fill, kLine, h - kLine));
    if (gloss) c.fillRoundRect(kLine + 3, kLine + 1.5, w - 2 * kLine - 6, (h - 2 * kLine) * 0.4, r - 4,
                               Paint::solid(0x50FFFFFF));
}

// A list row: a flat body and a soft separator along the bottom edge.
void row(Canvas& c, double w, double h, uint32_t fill) {
    c.fillRect(0, 0, w, h, Paint::vertical(lighter(fill, 0.3), fill, 0, h));
    c.fillRect(0, h - 1.5, w, 1.5, Paint::solid(withAlpha(OUTLINE, 0.25)));
}

// A triangle pointing one way whose base stays open, so it joins a panel's outline seamlessly
// when it overlaps the panel's edge by the outline's width.
void arrow(Canvas& c, std::string_view which, double w, double h) {
    auto map = [&](double along, double across) -> Vec2 {
        // along: 0 at the tip, 1 at the base; across: -1..1
        if (which == "arrow_up") return {w / 2 + across * w / 2, along * h};
        if (which == "arrow_down") return {w / 2 + across * w / 2, h - along * h};
        if (which == "arrow_left") return {along * w, h / 2 + across * h / 2};
        return {w - along * w, h / 2 + across * h / 2};
    };
    c.fillPolygon({map(0, 0), map(1, -1), map(1, 1)}, Paint::solid(OUTLINE));
    const double inset = kLine * 1.6;
    const double len = which == "arrow_up" || which == "arrow_down" ? h : w;
    const double a0 = inset / len;
    c.fillPolygon({map(a0, 0), map(1.01, -(1 - a0) * 0.98), map(1.01, (1 - a0) * 0.98)}, Paint::solid(WHITE));
}

void draw(Canvas& c, const rt::controls::ThemePicture& p) {
    const std::string_view name = p.name;
    const double w = p.width, h = p.height;
    if (name == "button_up") return pill(c, w, h, 12, YELLOW, true);
    if (name == "button_down") return pill(c, w, h, 12, darker(GOLD, 0.08), false);
    if (name == "button_disabled") return pill(c, w, h, 12, GREY, false);
    if (name == "item_up") return row(c, w, h, CREAM);
    if (name == "item_down") return row(c, w, h, lighter(YELLOW, 0.45));
    if (name == "item_selected") return row(c, w, h, lighter(MINT, 0.55));
    if (name == "panel") {
        c.fillRoundRect(0, 0, w, h, 12, Paint::solid(OUTLINE));
        c.fillRoundRect(kLine, kLine, w - 2 * kLine, h - 2 * kLine, 12 - kLine,
                        Paint::vertical(WHITE, lighter(CREAM, 0.3), kLine, h - kLine));
        return;
    }
    if (name == "picker_button") {
        c.fillRoundRect(0, 0, w, h, 9, Paint::solid(OUTLINE));
        c.fillRoundRect(kLine, kLine, w - 2 * kLine, h - 2 * kLine, 9 - kLine,
                        Paint::vertical(WHITE, lighter(LAVENDER, 0.7), kLine, h - kLine));
        return;
    }
    if (name == "picker_arrow") {
        c.fillPolygon({{0.5, 0.5}, {w - 0.5, 0.5}, {w / 2, h - 0.5}}, Paint::solid(OUTLINE));
        return;
    }
    if (name == "toggle_on") return pill(c, w, h, h / 2, MINT, true);
    if (name == "toggle_off") return pill(c, w, h, h / 2, lighter(GREY, 0.2), false);
    if (name == "toggle_thumb") {
        c.fillCircle(w / 2, h / 2 + 1, w / 2 - 0.5, Paint::solid(withAlpha(OUTLINE, 0.25)));
        c.fillCircle(w / 2, h / 2, w / 2 - 1, Paint::solid(OUTLINE));
        c.fillCircle(w / 2, h / 2, w / 2 - 1 - kLine, Paint::radial(WHITE, lighter(LAVENDER, 0.6), w / 2 - 3, h / 2 - 4, w / 2));
        return;
    }
    if (name.starts_with("arrow_")) return arrow(c, name, w, h);
    throw std::runtime_error("no drawing for the theme picture " + std::string(name));
}

}  // namespace

void generateControlsTheme(const Context& ctx) {
    AtlasWriter atlas;
    for (const rt::controls::ThemePicture& p : rt::controls::kThemePictures) {
        Canvas c(p.width, p.height);
        draw(c, p);
        // Untrimmed: the slice grids are measured on the whole picture.
        atlas.add(p.name, c, false);
    }
    atlas.write(ctx.outDir + "/controls", rt::controls::ThemeFiles::ATLAS);
}

}  // namespace assetgen
