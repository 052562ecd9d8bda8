#pragma once
// The items a list or a picker shows, in order, with a signal for every change.
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/signals/Signal.h"

namespace rt::controls {

struct ListItem {
    std::string label;
    Value data;                  // the caller's own value: a key, an amount...
    DisplayObjectPtr accessory;  // shown at the row's right end (a switch...), or null
};

class ListCollection {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<ListItem> items) : items_(std::move(items)) {}

    int length() const { return static_cast<int>(items_.size()); }
    const std::vector<ListItem>& items() const { return items_; }
    // A bad index throws RangeError.
    const ListItem& getItemAt(int index) const;
    void addItem(ListItem item);
    void addItemAt(ListItem item, int index);
    void setItemAt(ListItem item, int index);
    void removeItemAt(int index);
    void removeAll();
    // Dispatched after every change.
    Signal<>& sigChange() { return sigChange_; }

private:
    void check(int index, int size) const;
    std::vector<ListItem> items_;
    Signal<> sigChange_;
};

using ListCollectionPtr = std::shared_ptr<ListCollection>;

}  // namespace rt::controls
