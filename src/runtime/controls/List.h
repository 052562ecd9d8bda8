#pragma once
// A vertical list of items in rows of one height. Only the rows in view exist: renderers that
// scroll out are handed the items that scroll in, so a list of a thousand items costs what a
// screenful costs. A tap on a row dispatches Event::TRIGGERED with the row's index (an int)
// and, while the list is selectable, selects it; every change of the selection, to another row
// or to none, dispatches Event::CHANGE.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/controls/ListCollection.h"
#include "runtime/controls/ListItemRenderer.h"
#include "runtime/controls/ScrollContainer.h"

namespace rt::controls {

class List : public ScrollContainer {
public:
    explicit List(double width = 0, double height = 0);
    ~List() override;

    const ListCollectionPtr& dataProvider() const { return data_; }
    void setDataProvider(ListCollectionPtr data);

    bool isSelectable() const { return selectable_; }
    // Turning selection off clears it.
    void setIsSelectable(bool selectable);
    // -1 for none; an index beyond the items clears the selection.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    const ListItem* selectedItem() const;

    double itemHeight() const { return itemHeight_; }
    void setItemHeight(double height);
    // Makes the renderers (for rows that show more than a label); set before the first draw.
    void setItemRendererFactory(std::function<ListItemRendererPtr()> factory);
    // Renderers made so far, in view and spare.
    int numItemRenderers() const { return static_cast<int>(active_.size() + spare_.size()); }
    // The renderer showing that index, or null when the row is not in view.
    ListItemRenderer* rendererAt(int index) const;
    // Scrolls so that the row is in view.
    void scrollToDisplayIndex(int index, double duration = 0);

    void dispose() override;
    const char* className() const override { return "List"; }

protected:
    LayoutSize measureContent() override;
    void scrolled() override;

private:
    void refreshRenderers(bool reassign);
    void onDataChange();
    void onRowTriggered(ListItemRenderer& row);

    ListCollectionPtr data_;
    Connection dataConnection_;
    std::function<ListItemRendererPtr()> factory_;
    std::vector<ListItemRendererPtr> active_, spare_;
    double itemHeight_;
    int selectedIndex_ = -1;
    bool selectable_ = true;
};

using ListPtr = std::shared_ptr<List>;

}  // namespace rt::controls
