#pragma once
// Plays an InputScript into an app frame by frame. Its input takes the window's own path
// (native overlays first, then the stage); its shots are written once their frame is drawn.
// Lines due on one frame run in order; a shot ends its frame's lines, so the lines after it at
// the same moment run on the next frame and the picture shows what the lines before it did.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/InputScript.h"

namespace rt {

class App;

class ScriptedInput {
public:
    ScriptedInput(App& app, InputScript script);

    // The input of frame `frame` (the app's frame count), before the frame's timers run.
    void beforeFrame(int64_t frame);
    // The shots of the frame just drawn.
    void afterDraw();

    const InputScript& script() const { return script_; }
    // Every line has been played and the script's end frame has been run.
    bool finished(int64_t frameCount) const;
    // The line of the first command not played yet, or 0 when none is left.
    int pendingLine() const;
    // A line could not be carried out (a shot that could not be written); the run ends non-zero.
    bool failed() const { return failed_; }

private:
    struct Drag {
        const InputScript::Command* command;
        int64_t start;
    };
    void run(const InputScript::Command& command, int64_t frame);
    void fail(const InputScript::Command& command, const std::string& what);

    App& app_;
    InputScript script_;
    size_t next_ = 0;
    std::optional<Drag> drag_;
    std::vector<const InputScript::Command*> shots_;
    bool failed_ = false;
};

}  // namespace rt
