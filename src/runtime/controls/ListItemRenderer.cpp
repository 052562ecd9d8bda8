/*
 * Draws one reusable row and turns touches on it into a callback. setItem() swaps the content in
 * place, and the pressed and selected states meet in refreshSkin(), which picks the background.
 * Changes of item or size end in layoutParts(), which gives the accessory its room first and the
 * label what is left.
 */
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
    label_ = theme.createTextField();
    addChild(label_);
    // Comes last because it sizes the skin and lays out the label, which must both exist by now.
    setSize(320, theme.itemHeight);
}

void ListItemRenderer::setItem(const ListItem* item, int index) {
    index_ = item ? index : -1;
    label_->setText(item ? item->label : std::string());
    DisplayObjectPtr accessory = item ? item->accessory : nullptr;
    if (accessory != accessory_) {
        // The accessory belongs to the item and may meanwhile have been put into another row, so
        // it is removed only if it is still here.
        if (accessory_ && accessory_->parent() == this) removeChild(accessory_.get());
        accessory_ = std::move(accessory);
        if (accessory_) addChild(accessory_);
    }
    // A press begun on the old item must not trigger the new one.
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
    setControlSize(width, height);
    skin_->setSize(controlWidth(), controlHeight());
    layoutParts();
}

void ListItemRenderer::layoutParts() {
    const double pad = Theme::current().itemPaddingX;
    const double width = controlWidth(), height = controlHeight();
    double right = width - pad;
    if (accessory_) {
        const Rectangle b = accessory_->bounds();
        // Moves by the gap between the drawn bounds and the wanted place, so an accessory whose
        // bounds do not start at its own position still lines up. With width 320 and padding 10,
        // one 50 wide spans 260 to 310 and the label gets 240.
        accessory_->setPosition(accessory_->x() + (right - b.right()), accessory_->y() + ((height - b.height) / 2 - b.y));
        right = accessory_->bounds().x - pad;
    }
    label_->setPosition(pad, 0);
    label_->setWidth(std::max(1.0, right - pad));
    label_->setHeight(std::max(1.0, height));
}

void ListItemRenderer::refreshSkin() {
    // Pressed wins over selected.
    skin_->setTextures(press_.isDown() ? down_ : selected_ ? selectedSkin_ : up_);
}

void ListItemRenderer::onLeftStage() {
    press_.cancel();
    refreshSkin();
}

void ListItemRenderer::onTouch(TouchEvent& event) {
    // Touches on the accessory are the accessory's own.
    if (!press_.isTracking() && accessory_) {
        if (const Touch* t = event.getTouch(this, TouchPhase::BEGAN); t && t->isTouching(accessory_.get())) return;
    }
    const TouchPress::Change change = press_.handle(event, *this);
    if (change == TouchPress::Change::NONE) return;
    refreshSkin();
    // The callback comes last, after the skin shows the release, because it may hand this row
    // another item.
    if (change == TouchPress::Change::TRIGGERED && onTriggered) onTriggered(*this);
}

}  // namespace rt::controls
