#pragma once
// One row of a list: its skin (up, pressed, selected), the item's label and, at the right end,
// the item's accessory. A list makes only as many as fit in its view and hands them new items
// as it scrolls; a derived renderer can show more of an item by overriding setItem.
#include <functional>
#include <memory>

#include "runtime/controls/Control.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/controls/TouchPress.h"
#include "runtime/display/TextField.h"

namespace rt::controls {

class ListItemRenderer : public Control {
public:
    ListItemRenderer();

    // The item to show and its index; null (and -1) while the renderer is spare.
    virtual void setItem(const ListItem* item, int index);
    int index() const { return index_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isDown() const { return press_.isDown(); }
    void setSize(double width, double height);
    // Called when a press on the row (not on its accessory) is released on it.
    std::function<void(ListItemRenderer&)> onTriggered;
    const std::shared_ptr<TextField>& labelField() const { return label_; }
    const DisplayObjectPtr& accessory() const { return accessory_; }

    const char* className() const override { return "ListItemRenderer"; }

protected:
    // Places the label and the accessory for the current size.
    virtual void layoutParts();

    void onTouch(TouchEvent& event) override;
    void onLeftStage() override;

private:
    void refreshSkin();

    Scale9Textures up_, down_, selectedSkin_;
    Scale9ImagePtr skin_;
    std::shared_ptr<TextField> label_;
    DisplayObjectPtr accessory_;
    TouchPress press_;
    int index_ = -1;
    bool selected_ = false;
};

using ListItemRendererPtr = std::shared_ptr<ListItemRenderer>;

}  // namespace rt::controls
