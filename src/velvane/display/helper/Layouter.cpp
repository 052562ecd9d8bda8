/*
 * Configures one display object through calls that return the chain itself, then gives the object
 * up through a terminal call. The configuring calls reach it through obj(), which throws once the
 * chain has ended; terminal calls empty the chain through take(). Calls meant for one kind of
 * object test it with a dynamic cast and throw when it does not fit, while the typed as... calls
 * give null instead. The centring and pivot calls read the object's size at that moment, so a size
 * that should count must be set before them.
 */
#include "velvane/display/helper/Layouter.h"

#include "runtime/anim/IAnimatable.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "velvane/Velvane.h"
#include "velvane/util/MathUtil.h"
#include "velvane/util/RandomUtil.h"
#include "velvane/util/ScaleUtil.h"

namespace velvane {

Layouter::Layouter() {
    throw rt::IllegalOperationError("LayouterはstaticメソッドwithObjを用いてインスタンスを生成してください");
}

// A null object is not refused here: it makes a chain that is empty from the start, and the first
// call that needs the object throws the ended-chain error.
Layouter Layouter::withObj(rt::DisplayObjectPtr object) { return Layouter(Token{}, std::move(object)); }

Layouter Layouter::withTexture(rt::TexturePtr texture) { return withObj(std::make_shared<rt::Image>(std::move(texture))); }

Layouter Layouter::withButtonTexture(rt::TexturePtr texture, const std::optional<std::string>& name, double top,
                                     double right, double bottom, double left) {
    // The random number is drawn only when no name is given; a given name is used unchanged.
    const std::string buttonName = name ? *name : "btn_" + rt::numberToString(RandomUtil::generateUint(0, 999999999));
    return withObj(
        std::make_shared<ImageButton>(buttonName, std::move(texture), nullptr, "", false, top, right, bottom, left));
}

rt::DisplayObject& Layouter::obj() const {
    if (!_obj) throw rt::IllegalOperationError("Layouterのチェーンは終了しています");
    return *_obj;
}

// obj() is called only for its check, so a second terminal call throws instead of returning null.
// The exchange then empties the chain in the same step that hands the object out.
rt::DisplayObjectPtr Layouter::take() {
    obj();
    return std::exchange(_obj, nullptr);
}

// Copes with an ended chain, unlike obj(), so an error message can be put together in either
// state.
std::string Layouter::objText() const { return _obj ? _obj->toString() : "null"; }

Layouter& Layouter::x(double value) {
    obj().setX(value);
    return *this;
}

Layouter& Layouter::y(double value) {
    obj().setY(value);
    return *this;
}

Layouter& Layouter::pos(double px, double py) {
    obj().setPosition(px, py);
    return *this;
}

Layouter& Layouter::point(const rt::Point& p) { return pos(p.x, p.y); }

Layouter& Layouter::rx(double value) { return x(value / 2); }

Layouter& Layouter::ry(double value) { return y(value / 2); }

Layouter& Layouter::rpos(double px, double py) { return pos(px / 2, py / 2); }

// Half of the spare room goes on each side: a 40 x 20 object in a 200 x 100 rectangle at (100, 50)
// lands at (180, 90). An object larger than the rectangle gets negative room and sticks out
// equally on both sides.
Layouter& Layouter::adjustPos(double px, double py, double w, double h) {
    rt::DisplayObject& o = obj();
    return pos(px + (w - o.width()) / 2, py + (h - o.height()) / 2);
}

// Only the rectangle is halved, not the object's own size. The 40 x 20 object with 100, 50, 200,
// 100 is centred in a 100 x 50 rectangle at (50, 25) and lands at (80, 40).
Layouter& Layouter::adjustRPos(double px, double py, double w, double h) { return adjustPos(px / 2, py / 2, w / 2, h / 2); }

Layouter& Layouter::centerX(double w, double offset) {
    rt::DisplayObject& o = obj();
    // NaN marks an omitted width, which leaves 0 usable as a real one; it needs isnan because NaN
    // compares unequal even to itself.
    if (std::isnan(w)) w = Velvane::stageWidth();
    const auto* button = dynamic_cast<const VelvaneButton*>(&o);
    const double own = button ? button->buttonWidth() : o.width();
    // With a width of 640, an object 200 wide and an offset of 10, x becomes 230.
    return x((w - own) / 2 + offset);
}

Layouter& Layouter::centerY(double h, double offset) {
    rt::DisplayObject& o = obj();
    if (std::isnan(h)) h = Velvane::stageHeight();
    const auto* button = dynamic_cast<const VelvaneButton*>(&o);
    const double own = button ? button->buttonHeight() : o.height();
    return y((h - own) / 2 + offset);
}

Layouter& Layouter::rect(double px, double py, double w, double h) {
    pos(px, py);
    obj().setWidth(w);
    obj().setHeight(h);
    return *this;
}

Layouter& Layouter::width(double value) {
    obj().setWidth(value);
    return *this;
}

Layouter& Layouter::height(double value) {
    obj().setHeight(value);
    return *this;
}

Layouter& Layouter::scale(double factor) {
    obj().setScale(factor);
    return *this;
}

Layouter& Layouter::scaleX(double factor) {
    obj().setScaleX(factor);
    return *this;
}

Layouter& Layouter::scaleY(double factor) {
    obj().setScaleY(factor);
    return *this;
}

// Takes only the size from the fitted rectangle and drops its position, so the call can stand
// before or after the ones that place the object.
Layouter& Layouter::fit(double w, double h) {
    rt::DisplayObject& o = obj();
    const rt::Rectangle fitted = ScaleUtil::getFitRect(o.bounds(), rt::toUint32(w), rt::toUint32(h));
    o.setWidth(fitted.width);
    o.setHeight(fitted.height);
    return *this;
}

// The chain counts in degrees but the display object in radians, so 180 is passed on as pi.
Layouter& Layouter::rotation(double degrees) {
    obj().setRotation(MathUtil::degreeToRadian(degrees));
    return *this;
}

Layouter& Layouter::pivot(double px, double py) {
    obj().setPivotX(px);
    obj().setPivotY(py);
    return *this;
}

// An object whose width() is 100 and height() is 60 gets its pivot at (50, 30). Both halves are
// worked out before either pivot coordinate is changed.
Layouter& Layouter::pivotCenter() {
    rt::DisplayObject& o = obj();
    return pivot(o.width() / 2, o.height() / 2);
}

// Changes the vertical pivot only, so it can be combined with pivotHorizonCenter for a pivot at
// the middle of the lower edge.
Layouter& Layouter::pivotVerticalBottom() {
    obj().setPivotY(obj().height());
    return *this;
}

Layouter& Layouter::pivotHorizonCenter() {
    obj().setPivotX(obj().width() / 2);
    return *this;
}

Layouter& Layouter::pivotVerticalCenter() {
    obj().setPivotY(obj().height() / 2);
    return *this;
}

Layouter& Layouter::visible(bool flag) {
    obj().setVisible(flag);
    return *this;
}

Layouter& Layouter::alpha(double value) {
    obj().setAlpha(value);
    return *this;
}

Layouter& Layouter::untouchable() {
    obj().setTouchable(false);
    return *this;
}

Layouter& Layouter::name(const std::string& value) {
    obj().setName(value);
    return *this;
}

Layouter& Layouter::color(uint32_t value) {
    rt::DisplayObject& o = obj();
    if (auto* quad = dynamic_cast<rt::Quad*>(&o)) quad->setColor(value);
    else if (auto* field = dynamic_cast<rt::TextField*>(&o)) field->setColor(value);
    else throw rt::Error("colorはQuadかTextFieldにしか対応していません");
    return *this;
}

Layouter& Layouter::smoothing(const std::string& mode) {
    auto* image = dynamic_cast<rt::Image*>(&obj());
    if (!image) throw rt::Error("Imageではない_objに対して、Smoothingを使用しています  _obj=" + objText());
    image->setSmoothing(mode);
    return *this;
}

Layouter& Layouter::currentFrame(uint32_t frame) {
    auto* clip = dynamic_cast<rt::MovieClip*>(&obj());
    if (!clip) throw rt::Error("MovieClipではない_objに対して、currentFrameを使用しています  _obj=" + objText());
    clip->setCurrentFrame(static_cast<int>(frame));
    return *this;
}

Layouter& Layouter::addToJaggler() {
    // Checks for an ended chain first; otherwise the cast of a null pointer would fail and report
    // a wrong kind of object.
    obj();
    auto animatable = std::dynamic_pointer_cast<rt::IAnimatable>(_obj);
    if (!animatable) throw rt::Error("IAnimatableではない_objに対して、addToJagglerを使用しています  _obj=" + objText());
    // With no current app there is no clock to join: the object is left out without an error and
    // the chain goes on.
    if (rt::App* app = rt::App::current()) app->juggler().add(animatable);
    return *this;
}

Layouter& Layouter::onTouch(std::function<void(const VelvaneButtonPtr&)> handler) {
    auto* button = dynamic_cast<VelvaneButton*>(&obj());
    if (!button) throw rt::Error("VelvaneButtonではない_objに対して、onTouchを使用しています  _obj=" + objText());
    button->sigTouch().add(std::move(handler));
    return *this;
}

Layouter& Layouter::onPush(std::function<void(const SpriteButtonPtr&)> handler) {
    auto* button = dynamic_cast<SpriteButton*>(&obj());
    if (!button) throw rt::Error("SpriteButtonではない_objに対して、onPushを使用しています  _obj=" + objText());
    button->sigPush().add(std::move(handler));
    return *this;
}

Layouter& Layouter::onDown(std::function<void(rt::Button&)> handler) {
    auto* button = dynamic_cast<rt::Button*>(&obj());
    if (!button) throw rt::Error("Buttonではない_objに対して、onDownを使用しています  _obj=" + objText());
    button->sigDown().add(std::move(handler));
    return *this;
}

Layouter& Layouter::data(rt::Value value) {
    auto* button = dynamic_cast<VelvaneButton*>(&obj());
    if (!button) throw rt::Error("VelvaneButtonではない_objに対して、dataを使用しています  _obj=" + objText());
    button->setData(std::move(value));
    return *this;
}

// Needs a payload that is already an object and throws for any other, so call data() with an
// object earlier in the chain unless the button already has one. A data() call placed after
// param() sets a new payload.
Layouter& Layouter::param(const std::string& key, rt::Value value) {
    auto* button = dynamic_cast<VelvaneButton*>(&obj());
    if (!button || !button->data().isObject())
        throw rt::Error("paramに対応していないobjectです  _obj=" + objText());
    button->data().asObject().set(key, std::move(value));
    return *this;
}

rt::DisplayObjectPtr Layouter::addTo(rt::DisplayObjectContainer* container) {
    if (!container) throw rt::ArgumentError("追加先のコンテナがnullです");
    // Called for its check alone: an ended chain throws here rather than passing a null child to
    // the container.
    obj();
    // The chain ends only once the add has succeeded: a failed one leaves the object in it.
    container->addChild(_obj);
    return take();
}

// Follows the order of addTo: a null container or a failed insertion throws before take(), so the
// object stays in the chain.
rt::DisplayObjectPtr Layouter::addToAt(rt::DisplayObjectContainer* container, uint32_t index) {
    if (!container) throw rt::ArgumentError("追加先のコンテナがnullです");
    obj();
    container->addChildAt(_obj, static_cast<int>(index));
    return take();
}

rt::DisplayObjectPtr Layouter::addToBatch(rt::QuadBatch& batch) {
    rt::DisplayObjectPtr object = take();
    // The image test must come first: an image is also a Quad and would otherwise go in as a plain
    // rectangle without its texture.
    if (auto* image = dynamic_cast<rt::Image*>(object.get())) batch.addImage(*image);
    else if (auto* quad = dynamic_cast<rt::Quad*>(object.get())) batch.addQuad(*quad);
    else
        throw rt::Error("withObjで指定されたオブジェクトがQuadかImageである必要があります  _obj=" + object->toString());
    return object;
}

rt::DisplayObjectPtr Layouter::asDisplayObject() { return take(); }

// take() runs before the cast, so a mismatch ends the chain as well: the caller gets null and the
// chain no longer holds the object.
rt::ImagePtr Layouter::asImage() { return std::dynamic_pointer_cast<rt::Image>(take()); }

rt::QuadPtr Layouter::asQuad() { return std::dynamic_pointer_cast<rt::Quad>(take()); }

rt::DisplayObjectContainerPtr Layouter::asSprite() { return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(take()); }

VelvaneButtonPtr Layouter::asButton() { return std::dynamic_pointer_cast<VelvaneButton>(take()); }

}  // namespace velvane
