/*
 * Shows a collection as rows of one fixed height, keeping renderers for the rows in view.
 * Scrolling, data changes and layout all lead to refreshRenderers, which moves rows between
 * active_ and spare_ and creates one only when no spare is left. Rows report their triggers back
 * to the list, which dispatches TRIGGERED and then updates the selection.
 */
#include "runtime/controls/List.h"

#include <algorithm>
#include <cmath>

#include "runtime/controls/Theme.h"

namespace rt::controls {

List::List(double width, double height) : ScrollContainer(width, height), itemHeight_(Theme::current().itemHeight) {
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setBackgroundSkin(std::make_shared<Quad>(1, 1, 0xFFFBF0));
    // Starts with an empty collection, so later code can use data_ without a null check.
    setDataProvider(std::make_shared<ListCollection>());
}

List::~List() { dataConnection_.disconnect(); }

void List::setDataProvider(ListCollectionPtr data) {
    // The previous collection must stop notifying this list before it is replaced.
    dataConnection_.disconnect();
    data_ = data ? std::move(data) : std::make_shared<ListCollection>();
    dataConnection_ = data_->sigChange().add([this] { onDataChange(); });
    onDataChange();
}

void List::onDataChange() {
    // A selection past the new end is cleared; one still in range keeps its index, whatever item
    // is there now.
    if (selectedIndex_ >= data_->length()) setSelectedIndex(-1);
    invalidateLayout();
    refreshRenderers(true);
}

void List::setIsSelectable(bool selectable) {
    selectable_ = selectable;
    if (!selectable) setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
    if (index < 0 || index >= data_->length() || !selectable_) index = -1;
    // CHANGE is dispatched only for a real change, so setting the same index again stays silent.
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    for (const auto& row : active_) row->setSelected(row->index() == index);
    dispatchEventWith(Event::CHANGE);
}

const ListItem* List::selectedItem() const {
    return selectedIndex_ >= 0 && selectedIndex_ < data_->length() ? &data_->getItemAt(selectedIndex_) : nullptr;
}

void List::setItemHeight(double height) {
    itemHeight_ = std::isfinite(height) && height > 0 ? height : Theme::current().itemHeight;
    invalidateLayout();
}

void List::setItemRendererFactory(std::function<ListItemRendererPtr()> factory) {
    factory_ = std::move(factory);
    // Spare rows go too, otherwise rows of the old factory would be reused later.
    for (auto* rows : {&active_, &spare_}) {
        for (auto& row : *rows) viewPort()->removeChild(row.get(), true);
        rows->clear();
    }
    invalidateLayout();
}

ListItemRenderer* List::rendererAt(int index) const {
    for (const auto& row : active_) {
        if (row->index() == index) return row.get();
    }
    return nullptr;
}

void List::scrollToDisplayIndex(int index, double duration) {
    if (index < 0 || index >= data_->length()) return;
    // Scrolls just far enough to show the row: with rows of 40, a view of 100 and position 0,
    // index 5 ends at 240, so the target is 140. A row already in full view causes no scrolling.
    const double top = index * itemHeight_, position = verticalScrollPosition();
    if (top < position) {
        scrollToPosition(NAN, top, duration);
    } else if (top + itemHeight_ > position + viewHeight()) {
        scrollToPosition(NAN, top + itemHeight_ - viewHeight(), duration);
    }
}

LayoutSize List::measureContent() {
    refreshRenderers(true);
    // The fixed row height gives the content height without creating the rows out of view.
    return {viewWidth(), data_->length() * itemHeight_};
}

void List::scrolled() { refreshRenderers(false); }

void List::refreshRenderers(bool reassign) {
    const int n = data_->length();
    const double top = verticalScrollPosition(), bottom = top + viewHeight();
    // With rows of 40, position 50 and a view of 100, first is 1 and last is ceil(3.75) - 1 = 3. A
    // bottom of exactly 160 also gives 3, as row 4 only starts there.
    int first = static_cast<int>(std::floor(std::max(0.0, top) / itemHeight_));
    int last = bottom > 0 ? static_cast<int>(std::ceil(bottom / itemHeight_)) - 1 : -1;
    first = std::max(0, first);
    last = std::min(n - 1, last);

    // Rows that left the view become spare.
    for (auto it = active_.begin(); it != active_.end();) {
        const int i = (*it)->index();
        if (i >= first && i <= last && i < n) {
            ++it;
            continue;
        }
        (*it)->setItem(nullptr, -1);
        (*it)->setVisible(false);
        // Kept for reuse; the index of -1 it now carries makes onRowTriggered ignore it.
        spare_.push_back(*it);
        it = active_.erase(it);
    }
    for (int i = first; i <= last; ++i) {
        ListItemRenderer* row = rendererAt(i);
        const bool fresh = !row;
        if (fresh) {
            ListItemRendererPtr next;
            if (!spare_.empty()) {
                next = spare_.back();
                spare_.pop_back();
            } else {
                next = factory_ ? factory_() : std::make_shared<ListItemRenderer>();
                if (!next) continue;
                // Set once at creation; a row keeps this handler through every reuse.
                next->onTriggered = [this](ListItemRenderer& r) { onRowTriggered(r); };
                addContentQuietly(next);
            }
            active_.push_back(next);
            row = next.get();
        }
        // While scrolling, rows that stay in view keep their item; a data or layout change passes
        // reassign because the same index may now mean another item or size.
        if (fresh || reassign) {
            row->setItem(&data_->getItemAt(i), i);
            row->setSize(viewWidth(), itemHeight_);
        }
        row->setVisible(true);
        row->setSelected(i == selectedIndex_);
        row->setPosition(0, i * itemHeight_);
    }
}

void List::onRowTriggered(ListItemRenderer& row) {
    // Copied before dispatching, since a listener may change the data and the row may then be
    // recycled.
    const int index = row.index();
    if (index < 0) return;
    dispatchEventWith(Event::TRIGGERED, false, index);
    if (selectable_) setSelectedIndex(index);
}

void List::dispose() {
    // The collection may be shared and live on, so its callback into this list is cut first.
    dataConnection_.disconnect();
    ScrollContainer::dispose();
}

}  // namespace rt::controls
