#pragma once
// The one entry to the tutorial.

namespace purrloft {

class TutorialManager {
public:
    // Shows the first tutorial step whose condition holds on the running scene, unless a fever
    // runs or a step is already showing.
    static void checkStartTutorial();
};

}  // namespace purrloft
