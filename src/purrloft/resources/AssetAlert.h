#pragma once
// The one-button alert the asset holders show when they give up on an archive. It stands in
// for the framework's native confirm dialog until that is wired in: the game (or a test)
// installs the presenter; without one the alert goes to the error output.
#include <functional>
#include <string>

namespace purrloft {

class AssetAlert {
public:
    using Presenter = std::function<void(const std::string& title, const std::string& message, const std::string& button)>;

    AssetAlert() = delete;

    static void show(const std::string& title, const std::string& message, const std::string& button);
    static void setPresenter(Presenter presenter);
    static void resetForTest();
};

}  // namespace purrloft
