/*
 * Keeps an ordered sequence of items and fires a signal without arguments once an edit is done, so
 * a handler can read the new state directly; a rejected index throws before the items change.
 */
#include "runtime/controls/ListCollection.h"

#include "runtime/base/Error.h"

namespace rt::controls {

void ListCollection::check(int index, int size) const {
    if (index < 0 || index >= size) throw RangeError("Index " + std::to_string(index) + " is out of bounds.");
}

const ListItem& ListCollection::getItemAt(int index) const {
    check(index, length());
    return items_[index];
}

void ListCollection::addItem(ListItem item) {
    items_.push_back(std::move(item));
    sigChange_.dispatch();
}

void ListCollection::addItemAt(ListItem item, int index) {
    // One more than the length is allowed so an item can go in at the end: with 3 items, index 3
    // appends and 4 throws.
    check(index, length() + 1);
    items_.insert(items_.begin() + index, std::move(item));
    sigChange_.dispatch();
}

void ListCollection::setItemAt(ListItem item, int index) {
    check(index, length());
    items_[index] = std::move(item);
    sigChange_.dispatch();
}

void ListCollection::removeItemAt(int index) {
    check(index, length());
    items_.erase(items_.begin() + index);
    sigChange_.dispatch();
}

void ListCollection::removeAll() {
    items_.clear();
    sigChange_.dispatch();
}

}  // namespace rt::controls
