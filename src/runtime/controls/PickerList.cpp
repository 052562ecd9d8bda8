/*
 * Shows the current choice in a field and builds its drop-down anew each time it opens. The popup
 * is a child of the stage, not of the picker, so leaving the stage, disabling, disposal and
 * changes of the data each have to close it. The popup's list shares the picker's collection but
 * keeps its own selection; a triggered row passes its index back to setSelectedIndex(), which
 * redraws the field and announces the change.
 */
#include "runtime/controls/PickerList.h"

#include <algorithm>
#include <any>

#include "runtime/app/App.h"
#include "runtime/controls/Theme.h"
#include "runtime/display/Stage.h"

namespace rt::controls {

namespace {

constexpr double kGap = 2;     // between the field and its list
constexpr double kInset = 4;   // the list inside its panel
constexpr double kMargin = 4;  // the panel from the stage's edges

}  // namespace

PickerList::PickerList() {
    const Theme& theme = Theme::current();
    setControlSize(160, theme.pickerHeight);
    skin_ = std::make_shared<Scale9Image>(theme.scale9("picker_button"));
    skin_->setTouchable(false);
    addChild(skin_);
    label_ = theme.createTextField();
    addChild(label_);
    arrow_ = std::make_shared<Image>(theme.texture("picker_arrow"));
    arrow_->setTouchable(false);
    addChild(arrow_);
    // Null becomes an empty collection here, so data_ can be used without null checks from now on.
    setDataProvider(nullptr);
}

PickerList::~PickerList() {
    dataConnection_.disconnect();
    // The stage holds the popup too, and its handlers capture this picker, so it must not outlive
    // it.
    if (popup_) popup_->removeFromParent(true);
}

void PickerList::setDataProvider(ListCollectionPtr data) {
    dataConnection_.disconnect();
    data_ = data ? std::move(data) : std::make_shared<ListCollection>();
    dataConnection_ = data_->sigChange().add([this] {
        // The index is kept while it is still in range, so after an insertion or removal the field
        // shows whichever item now has that index.
        if (selectedIndex_ >= data_->length()) setSelectedIndex(-1);
        closeList();
        refresh();
    });
    closeList();
    const bool had = selectedIndex_ >= 0;
    selectedIndex_ = -1;
    refresh();
    // Sent last, so listeners see the new data and the cleared choice; nothing is sent when
    // nothing was chosen.
    if (had) dispatchEventWith(Event::CHANGE);
}

void PickerList::setSelectedIndex(int index) {
    if (index < 0 || index >= data_->length()) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    refresh();
    dispatchEventWith(Event::CHANGE);
}

const ListItem* PickerList::selectedItem() const {
    return selectedIndex_ >= 0 ? &data_->getItemAt(selectedIndex_) : nullptr;
}

void PickerList::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    refresh();
}

void PickerList::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        press_.cancel();
        closeList();
    }
    refresh();
}

void PickerList::setWidth(double v) { setSize(v, controlHeight()); }
void PickerList::setHeight(double v) { setSize(controlWidth(), v); }

void PickerList::setSize(double w, double h) {
    // A size that is zero, negative or not finite leaves that dimension as it was.
    setControlSize(std::isfinite(w) && w > 0 ? w : controlWidth(), std::isfinite(h) && h > 0 ? h : controlHeight());
    refresh();
}

void PickerList::refresh() {
    const Theme& theme = Theme::current();
    const double width = controlWidth(), height = controlHeight();
    skin_->setSize(width, height);
    const double pad = theme.itemPaddingX;
    arrow_->setPosition(width - pad - arrow_->width(), (height - arrow_->height()) / 2);
    label_->setText(selectedIndex_ >= 0 ? data_->getItemAt(selectedIndex_).label : prompt_);
    label_->setColor(selectedIndex_ >= 0 && enabled_ ? theme.textColor : theme.disabledTextColor);
    label_->setPosition(pad, 0);
    // The label starts one padding in and stops one padding before the arrow: with width 160,
    // padding 10 and an arrow 12 wide, the arrow is at 138 and the label is 118 wide, ending at
    // 128.
    label_->setWidth(std::max(1.0, arrow_->x() - 2 * pad));
    label_->setHeight(height);
    // Disabled shows in its grey text and a faint arrow; the box stays opaque, so its prompt reads
    // over whatever lies behind the control.
    arrow_->setAlpha(enabled_ ? 1 : 0.3);
}

void PickerList::onLeftStage() {
    press_.cancel();
    closeList();
}

void PickerList::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    if (press_.handle(event, *this) == TouchPress::Change::TRIGGERED) openList();
}

void PickerList::openList() {
    Stage* s = stage();
    if (popup_ || !s || !enabled_ || data_->length() == 0) return;
    const Theme& theme = Theme::current();
    const Rectangle field = getBounds(nullptr);
    const double stageH = s->stageWidth() > 0 ? s->stageHeight() : 480;
    const double rowH = theme.itemHeight;
    const double wanted = std::min(data_->length(), MAX_ROWS) * rowH + 2 * kInset;
    const double below = stageH - kMargin - (field.bottom() + kGap);
    const double above = field.top() - kGap - kMargin;
    // Opens downwards if the whole list fits there or if there is at least as much room as above.
    // With six rows of 40, wanted is 248; a field from 370 to 400 on a stage 480 high has 74 below
    // and 364 above, so the list opens upwards with its panel at 120.
    const bool down = wanted <= below || below >= above;
    // At least one row is shown even where neither side has room for it.
    const double height = std::max(rowH + 2 * kInset, std::min(wanted, down ? below : above));
    const double width = std::max(field.width, 80.0);

    popup_ = std::make_shared<Sprite>();
    // A touch anywhere beside the list closes it; the cover takes it so nothing below reacts.
    auto cover = std::make_shared<Quad>(std::max(1, s->stageWidth()), std::max(1.0, stageH), 0x000000);
    cover->setAlpha(0);
    cover->addEventListener(Event::TOUCH, [this](Event& e) {
        if (static_cast<TouchEvent&>(e).getTouch(static_cast<DisplayObject*>(e.currentTarget()), TouchPhase::ENDED))
            closeList();
    });
    // Added before the panel, so the cover lies beneath it and touches on the list do not reach
    // the cover.
    popup_->addChild(cover);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(std::clamp(field.x, kMargin, std::max(kMargin, s->stageWidth() - kMargin - width)),
                       down ? field.bottom() + kGap : field.top() - kGap - height);
    panel->addChild(std::make_shared<Scale9Image>(theme.scale9("panel"), width, height));
    list_ = std::make_shared<List>(width - 2 * kInset, height - 2 * kInset);
    list_->setPosition(kInset, kInset);
    list_->setItemHeight(rowH);
    list_->setDataProvider(data_);
    list_->setSelectedIndex(selectedIndex_);
    list_->scrollToDisplayIndex(std::max(0, selectedIndex_));
    list_->addEventListener(Event::TRIGGERED, [this](Event& e) {
        const int index = std::any_cast<int>(e.data());
        // Closes first, so that CHANGE listeners find the picker closed and may open it again. The
        // index is copied out beforehand.
        closeList();
        setSelectedIndex(index);
    });
    panel->addChild(list_);
    popup_->addChild(panel);
    s->addChild(popup_);
}

void PickerList::closeList() {
    if (!popup_) return;
    // Kept until this returns: the list's own handlers may be what closes it.
    auto popup = std::move(popup_);
    auto list = std::move(list_);
    popup->removeFromParent();
    if (App* app = App::current()) {
        // The captured pointer keeps the popup alive until the juggler disposes of it, outside the
        // list handler that may be running now.
        app->juggler().delayCall([popup] { popup->dispose(); }, 0);
    } else {
        popup->dispose();
    }
}

void PickerList::dispose() {
    dataConnection_.disconnect();
    closeList();
    DisplayObjectContainer::dispose();
}

}  // namespace rt::controls
