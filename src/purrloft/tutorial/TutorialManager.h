#pragma once
// The tutorial: a fixed table of fifteen steps, each tied to a screen and to progress flags. A
// check shows the first step whose condition holds over the running screen, with the tab bar
// locked until it has been read; reading it sets its flag and checks again.
#include <vector>

#include "purrloft/tutorial/TutorialInfo.h"

namespace purrloft {

class TutorialView;

class TutorialManager {
public:
    TutorialManager() = delete;

    // True while a step is shown.
    static bool showingTutorial;

    // The fifteen steps, in the order they are tested.
    static const std::vector<TutorialInfo>& info();

    // Shows the first step whose condition holds on the running scene, unless a fever runs or a
    // step is already showing.
    static void checkStartTutorial();

    // The view of the step shown now, or null.
    static std::shared_ptr<TutorialView> currentView();

    // Tests: no step showing, checks not suspended.
    static void resetForTest();
    // Tests of other screens: while suspended, checks show nothing.
    static void suspendForTest(bool suspended);
};

}  // namespace purrloft
