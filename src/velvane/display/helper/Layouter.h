#pragma once
// A fluent chain over one display object: it sets position, size, pivot, look and handlers in
// any order and ends by adding the object to a container or a batch, or by handing it back.
// A chain is used once: its terminal operation leaves it empty.
//
//   Layouter::withTexture(tex).pos(10, 20).alpha(0.5).addTo(view);
//   auto button = Layouter::withButtonTexture(tex).centerX().y(400).onTouch(onClose).asButton();
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/base/Geom.h"
#include "runtime/data/Value.h"
#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/Texture.h"
#include "velvane/display/button/ImageButton.h"
#include "velvane/display/button/SpriteButton.h"
#include "velvane/display/button/VelvaneButton.h"

namespace velvane {

class Layouter {
public:
    // Construction fails: chains start with withObj, withTexture or withButtonTexture.
    Layouter();

    static Layouter withObj(rt::DisplayObjectPtr object);
    // A new image of the texture at its natural size.
    static Layouter withTexture(rt::TexturePtr texture);
    // A new ImageButton with the texture as up image and a hit area with these margins; no name
    // means "btn_" and a number drawn from 0 to 999999999.
    static Layouter withButtonTexture(rt::TexturePtr texture, const std::optional<std::string>& name = std::nullopt,
                                      double top = 10, double right = 10, double bottom = 10, double left = 10);

    Layouter& x(double value);
    Layouter& y(double value);
    Layouter& pos(double x, double y);
    Layouter& point(const rt::Point& point);
    // Coordinates of a design drawn at twice the stage size: the values are halved.
    Layouter& rx(double value);
    Layouter& ry(double value);
    Layouter& rpos(double x, double y);
    // Centres the object in the rectangle.
    Layouter& adjustPos(double x, double y, double width, double height);
    Layouter& adjustRPos(double x, double y, double width, double height);
    // x = (width - object width) / 2 + offset; NaN width means the stage width. A VelvaneButton
    // counts its image width, not its hit area.
    Layouter& centerX(double width = std::nan(""), double offset = 0);
    Layouter& centerY(double height = std::nan(""), double offset = 0);
    Layouter& rect(double x, double y, double width, double height);
    Layouter& width(double value);
    Layouter& height(double value);
    Layouter& scale(double factor);
    Layouter& scaleX(double factor);
    Layouter& scaleY(double factor);
    // The largest displayed size inside width x height (cut to whole numbers) with the object's
    // proportions.
    Layouter& fit(double width, double height);
    Layouter& rotation(double degrees);
    Layouter& pivot(double x, double y);
    Layouter& pivotCenter();
    Layouter& pivotVerticalBottom();
    Layouter& pivotHorizonCenter();
    Layouter& pivotVerticalCenter();
    Layouter& visible(bool flag);
    Layouter& alpha(double value);
    // The object and its children take no touches.
    Layouter& untouchable();
    Layouter& name(const std::string& name);
    // Rectangles (images included) and text fields only.
    Layouter& color(uint32_t color);
    // Images only; the system passes "none".
    Layouter& smoothing(const std::string& mode);
    // Frame clips only.
    Layouter& currentFrame(uint32_t frame);
    // Objects the shared animation clock can advance only.
    Layouter& addToJaggler();
    // VelvaneButton only.
    Layouter& onTouch(std::function<void(const VelvaneButtonPtr&)> handler);
    // SpriteButton only.
    Layouter& onPush(std::function<void(const SpriteButtonPtr&)> handler);
    // Texture buttons of the display platform only.
    Layouter& onDown(std::function<void(rt::Button&)> handler);
    // VelvaneButton only: the payload, or one entry of the payload object.
    Layouter& data(rt::Value value);
    Layouter& param(const std::string& key, rt::Value value);

    // Terminal: adds the object as the container's top child and returns it.
    rt::DisplayObjectPtr addTo(rt::DisplayObjectContainer* container);
    rt::DisplayObjectPtr addTo(const rt::DisplayObjectContainerPtr& container) { return addTo(container.get()); }
    template <class T>
    std::shared_ptr<T> addToAs(rt::DisplayObjectContainer* container) {
        return std::dynamic_pointer_cast<T>(addTo(container));
    }
    // Terminal: inserts the object at the index.
    rt::DisplayObjectPtr addToAt(rt::DisplayObjectContainer* container, uint32_t index);
    // Terminal: the chain is emptied first; an image goes into the batch as a textured image,
    // any other rectangle as a plain one, in its state of this moment.
    rt::DisplayObjectPtr addToBatch(rt::QuadBatch& batch);
    // Terminal: the object as that kind, null when it is not one.
    rt::DisplayObjectPtr asDisplayObject();
    rt::ImagePtr asImage();
    rt::QuadPtr asQuad();
    rt::DisplayObjectContainerPtr asSprite();
    VelvaneButtonPtr asButton();

private:
    struct Token {};
    Layouter(Token, rt::DisplayObjectPtr object) : _obj(std::move(object)) {}
    // The chain's object; a used or empty chain throws.
    rt::DisplayObject& obj() const;
    rt::DisplayObjectPtr take();
    std::string objText() const;

    rt::DisplayObjectPtr _obj;
};

}  // namespace velvane
