#pragma once
// The display platform's performance statistics: a small box in the stage's top-left corner with
// the frames per second and the draw calls of the last frame, kept above everything else.
#include <memory>

#include "runtime/signals/Signal.h"

namespace rt {

class App;
class Sprite;
class TextField;

class StatsDisplay {
public:
    // Shows or hides the box on the current app's stage; without an app nothing is shown.
    static void setShown(bool shown);
    static bool isShown();
    // The box while shown, else null.
    static std::shared_ptr<Sprite> box();

private:
    StatsDisplay() = delete;
};

}  // namespace rt
