/*
 * Tracks the current share sheet through a pointer that construction sets and its holder's
 * destruction clears.
 */
#include "runtime/native/ShareSheet.h"

namespace rt::native {

namespace {
ShareSheet* currentSheet = nullptr;
}

ShareSheet::ShareSheet() { currentSheet = this; }

ShareSheet::~ShareSheet() {
    if (currentSheet == this) currentSheet = nullptr;
}

ShareSheet* ShareSheet::current() { return currentSheet; }

}  // namespace rt::native
