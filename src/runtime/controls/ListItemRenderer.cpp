#include "runtime/controls/ListItemRenderer.h"

#include "runtime/controls/Theme.h"

namespace rt::controls {

ListItemRenderer::ListItemRenderer()
    : up_(Theme::current().scale9("item_up")),
      down_(Theme::current().scale9("item_down")),
      selectedSkin_(Theme::current().scale9("item_selected")) {
    const Theme& theme = Theme::current();
    skin_ = std::make_shared<Scale9Image>(up_);
    skin_->setTouchable(false);
    addChild(skin_);
    label_ = std::make_shared<TextField>(1, 1, "", theme.fontName(), theme.fontSize, theme.textColor);
    label_->setHAlign("left");
    label_->setWordWrap(false);
    label_->setAutoScale(true);  // a long text shrinks to its box
    label_->setTouchable(false);
    addChild(label_);
    addEventListener(Event::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() != this) return;
        press_.cancel();
        refreshSkin();
    });
    setSize(320, theme.itemHeight);
}

void ListItemRenderer::setItem(const ListItem* item, int index) {
    index_ = item ? index : -1;
    label_->setText(item ? item->label : std::string());
    DisplayObjectPtr accessory = item ? item->accessory : nullptr;
    if (accessory != accessory_) {
        if (accessory_ && accessory_->parent() == this) removeChild(accessory_.get());
        accessory_ = std::move(accessory);
        if (accessory_) addChild(accessory_);
    }
    press_.cancel();
    refreshSkin();
    layoutParts();
}

void ListItemRenderer::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    refreshSkin();
}

void ListItemRenderer::setSize(double width, double height) {
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    skin_->setSize(width_, height_);
    layoutParts();
}

void ListItemRenderer::layoutParts() {
    const double pad = Theme::current().itemPaddingX;
    double right = width_ - pad;
    if (accessory_) {
        const Rectangle b = accessory_->bounds();
        accessory_->setPosition(accessory_->x() + (right - b.right()), accessory_->y() + ((height_ - b.height) / 2 - b.y));
        right = accessory_->bounds().x - pad;
    }
    label_->setPosition(pad, 0);
    label_->setWidth(std::max(1.0, right - pad));
    label_->setHeight(std::max(1.0, height_));
}

void ListItemRenderer::refreshSkin() {
    skin_->setTextures(press_.isDown() ? down_ : selected_ ? selectedSkin_ : up_);
}

void ListItemRenderer::onTouch(TouchEvent& event) {
    // Touches on the accessory are the accessory's own.
    if (!press_.isTracking() && accessory_) {
        if (const Touch* t = event.getTouch(this, TouchPhase::BEGAN); t && t->isTouching(accessory_.get())) return;
    }
    const TouchPress::Change change = press_.handle(event, *this);
    if (change == TouchPress::Change::NONE) return;
    refreshSkin();
    if (change == TouchPress::Change::TRIGGERED && onTriggered) onTriggered(*this);
}

Rectangle ListItemRenderer::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBox(width_, height_);
}

DisplayObject* ListItemRenderer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!Rectangle{0, 0, width_, height_}.contains(local.x, local.y)) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

}  // namespace rt::controls
