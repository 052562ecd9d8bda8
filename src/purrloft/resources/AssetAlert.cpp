/*
 * Passes each alert to the installed presenter, or prints it to stderr while none is set.
 */
#include "purrloft/resources/AssetAlert.h"

#include <cstdio>

namespace purrloft {

namespace {

// A function-local static is built on first use, whatever the initialisation order between files.
AssetAlert::Presenter& presenter() {
    static AssetAlert::Presenter p;
    return p;
}

}  // namespace

void AssetAlert::show(const std::string& title, const std::string& message, const std::string& button) {
    if (presenter()) presenter()(title, message, button);
    else std::fprintf(stderr, "%s: %s [%s]\n", title.c_str(), message.c_str(), button.c_str());
}

void AssetAlert::setPresenter(Presenter p) { presenter() = std::move(p); }

void AssetAlert::resetForTest() { presenter() = nullptr; }

}  // namespace purrloft
