#pragma once
// A field showing the chosen item's label (or a prompt while nothing is chosen); a tap opens a
// drop-down list of the items over the stage, below the field where it fits, else above it. A
// tap on an item chooses it and closes the list; a tap beside the list closes it unchanged.
// Every change of the choice dispatches Event::CHANGE. Without items the field shows its prompt.
#include <cmath>
#include <memory>
#include <string>

#include "runtime/controls/Control.h"
#include "runtime/controls/List.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/controls/TouchPress.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"

namespace rt::controls {

class PickerList : public Control {
public:
    // Rows of the drop-down list shown at most before it scrolls.
    static constexpr int MAX_ROWS = 6;

    PickerList();
    ~PickerList() override;

    const ListCollectionPtr& dataProvider() const { return data_; }
    // The choice is cleared.
    void setDataProvider(ListCollectionPtr data);
    int selectedIndex() const { return selectedIndex_; }
    // -1, or an index beyond the items, chooses nothing.
    void setSelectedIndex(int index);
    const ListItem* selectedItem() const;
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    bool isEnabled() const { return enabled_; }
    // A disabled picker is dimmed, ignores touches and closes its list.
    void setEnabled(bool enabled);

    void setWidth(double v) override;
    void setHeight(double v) override;
    void setSize(double w, double h);

    void openList();
    void closeList();
    bool isOpen() const { return popup_ != nullptr; }
    // The drop-down list while it is open.
    const ListPtr& popupList() const { return list_; }
    const std::shared_ptr<TextField>& labelField() const { return label_; }

    void dispose() override;
    const char* className() const override { return "PickerList"; }

protected:
    void onTouch(TouchEvent& event) override;
    void onLeftStage() override;

private:
    void refresh();

    ListCollectionPtr data_;
    Connection dataConnection_;
    Scale9ImagePtr skin_;
    std::shared_ptr<TextField> label_;
    std::shared_ptr<Image> arrow_;
    TouchPress press_;
    std::shared_ptr<Sprite> popup_;
    ListPtr list_;
    std::string prompt_;
    int selectedIndex_ = -1;
    bool enabled_ = true;
};

using PickerListPtr = std::shared_ptr<PickerList>;

}  // namespace rt::controls
