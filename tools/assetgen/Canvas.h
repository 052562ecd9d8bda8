#pragma once
// A drawing surface for generated art: antialiased shapes placed in points and stored at a
// pixel scale (2 pixels per point for atlas images). Colours are 0xAARRGGBB.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Canvas {
public:
    struct Vec2 {
        double x = 0, y = 0;
    };

    // A solid colour or a gradient, evaluated at a point in the canvas's points.
    class Paint {
    public:
        static Paint solid(uint32_t argb);
        // From `from` at (x0, y0) to `to` at (x1, y1), constant across the line between them.
        static Paint linear(uint32_t from, uint32_t to, double x0, double y0, double x1, double y1);
        static Paint vertical(uint32_t top, uint32_t bottom, double y0, double y1);
        // `inner` at the centre to `outer` at the radius and beyond.
        static Paint radial(uint32_t inner, uint32_t outer, double cx, double cy, double radius);
        // Colour at a point, straight alpha.
        uint32_t at(double x, double y) const;

    private:
        enum class Kind { Solid, Linear, Radial };
        Kind kind_ = Kind::Solid;
        uint32_t from_ = 0, to_ = 0;
        double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0, radius_ = 0;
    };

    Canvas(double widthPoints, double heightPoints, double scale = 2);

    double width() const { return widthPoints_; }
    double height() const { return heightPoints_; }
    double scale() const { return scale_; }
    int pixelWidth() const { return pw_; }
    int pixelHeight() const { return ph_; }

    void clear(uint32_t argb = 0);
    void fillRect(double x, double y, double w, double h, const Paint& paint);
    void fillRoundRect(double x, double y, double w, double h, double radius, const Paint& paint);
    // An outline of the given width lying inside the shape's edge.
    void strokeRoundRect(double x, double y, double w, double h, double radius, double lineWidth,
                         const Paint& paint);
    void fillCircle(double cx, double cy, double r, const Paint& paint);
    void strokeCircle(double cx, double cy, double r, double lineWidth, const Paint& paint);
    void fillEllipse(double cx, double cy, double rx, double ry, const Paint& paint);
    void fillPolygon(const std::vector<Vec2>& points, const Paint& paint);
    // A line with round ends.
    void drawLine(double x0, double y0, double x1, double y1, double lineWidth, const Paint& paint);
    // Composites another canvas (same scale) with its top left at (x, y) points.
    void draw(const Canvas& source, double x, double y);
    // Paints with a coverage mask (0 to 1 per pixel, maskWidth x maskHeight pixels) whose top
    // left lies at pixel (px, py): how words and glyphs go onto a picture.
    void fillMask(const std::vector<float>& mask, int maskWidth, int maskHeight, int px, int py, const Paint& paint);
    // Keeps only what lies inside the rounded rectangle (antialiased edge); clears the rest.
    void keepInsideRoundRect(double x, double y, double w, double h, double radius);

    // Straight-alpha pixel, 0xAARRGGBB; 0 outside.
    uint32_t pixel(int px, int py) const;
    // Straight-alpha RGBA bytes, row by row.
    std::vector<uint8_t> rgba() const;
    std::string encodePng() const;

private:
    // Blends the paint where the signed distance (points, negative inside) says the shape is,
    // within the box (points).
    template <class Distance>
    void fillShape(double left, double top, double right, double bottom, const Paint& paint, Distance distance);
    void blend(int px, int py, uint32_t argb, double coverage);

    double widthPoints_, heightPoints_, scale_;
    int pw_, ph_;
    std::vector<float> px_;  // premultiplied RGBA, 0..1
};

}  // namespace assetgen
