#pragma once
// Launches that start on a main screen (the opening and the building's introduction done, so
// the first scene is the money screen), with taps on the tab bar by tab name.
#include <string>
#include <vector>

#include "purrloft/PurrloftTestApp.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/ui/GlobalTab.h"

namespace purrloft::test {

class MainScreenTestApp : public PurrloftTestApp {
protected:
    // A first launch saves the flags, the second starts from them.
    void launchOnMoneyScreen(std::vector<int> flags = {}) {
        launch();
        flags.push_back(FlagId::COMPLETE_OPENING);
        flags.push_back(FlagId::TUTORIAL_END_APART_INTRO);
        saveWithFlags(flags);
        launch();
        // The screens' own behaviour, without tutorial steps over them.
        TutorialManager::suspendForTest(true);
        step(2);
    }

    // Taps the middle of the tab of that name.
    void tapTab(const std::string& name) {
        static const char* const names[] = {"shop", "manshon", "money", "debt", "other"};
        for (int i = 0; i < 5; ++i)
            if (name == names[i]) headless->tap(GlobalTab::TAB_WIDTH * i + 32, GlobalTab::INIT_Y + 20);
    }

    // Taps a tab and waits until its screen has faded in.
    void switchTo(const std::string& name) {
        tapTab(name);
        advance(2);
    }
};

}  // namespace purrloft::test
