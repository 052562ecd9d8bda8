/*
 * Steps through the script with next_ and injects each command into the app once its frame has
 * come. beforeFrame() must run before the frame and afterDraw() after it, since shots wait in
 * shots_ until the picture exists. A drag stays in drag_ across frames and holds back the commands
 * behind it. Both members point into script_, whose commands must stay unchanged.
 */
#include "runtime/app/ScriptedInput.h"

#include <cstdio>

#include "runtime/app/App.h"

namespace rt {

ScriptedInput::ScriptedInput(App& app, InputScript script) : app_(app), script_(std::move(script)) {}

void ScriptedInput::beforeFrame(int64_t frame) {
    const auto& commands = script_.commands();
    for (;;) {
        if (drag_) {
            const InputScript::Command& c = *drag_->command;
            const int64_t step = frame - drag_->start;
            if (step < c.frames) {
                // Step 0 is the frame on which run() sent BEGAN. From x 0 to 100 over 60 frames,
                // step 15 gives f = 0.25 and x = 25.
                if (step > 0) {
                    const double f = static_cast<double>(step) / static_cast<double>(c.frames);
                    app_.injectWindowTouch(TouchPhase::MOVED, c.x + (c.toX - c.x) * f, c.y + (c.toY - c.y) * f);
                }
                return;
            }
            // The touch lands exactly on the end point, free of rounding. The loop then goes on,
            // so commands due on this frame still run in this call.
            app_.injectWindowTouch(TouchPhase::MOVED, c.toX, c.toY);
            app_.injectWindowTouch(TouchPhase::ENDED, c.toX, c.toY);
            drag_.reset();
        }
        if (next_ >= commands.size() || commands[next_].frame > frame) return;
        const InputScript::Command& c = commands[next_++];
        run(c, frame);
        if (c.kind == InputScript::Command::Kind::Shot) return;
    }
}

void ScriptedInput::run(const InputScript::Command& c, int64_t frame) {
    using Kind = InputScript::Command::Kind;
    switch (c.kind) {
        case Kind::Tap:
            app_.injectWindowTouch(TouchPhase::BEGAN, c.x, c.y);
            app_.injectWindowTouch(TouchPhase::ENDED, c.x, c.y);
            break;
        case Kind::Drag:
            app_.injectWindowTouch(TouchPhase::BEGAN, c.x, c.y);
            drag_ = Drag{&c, frame};
            break;
        case Kind::Key: app_.injectWindowKey(c.sdlKey); break;
        case Kind::Type: app_.injectWindowText(c.text); break;
        case Kind::Shot: shots_.push_back(&c); break;
    }
}

void ScriptedInput::afterDraw() {
    // Taken out first, so each shot is tried once, even if writing it throws.
    auto shots = std::move(shots_);
    shots_.clear();
    for (const InputScript::Command* c : shots) {
        try {
            app_.writeScreenshot(c->text);
        } catch (const std::exception& e) {
            fail(*c, e.what());
        }
    }
}

bool ScriptedInput::finished(int64_t frameCount) const {
    return next_ >= script_.commands().size() && !drag_ && shots_.empty() && frameCount > script_.endFrame();
}

int ScriptedInput::pendingLine() const {
    // next_ is already past a running drag, so the drag's own line is reported until it ends.
    if (drag_) return drag_->command->line;
    return next_ < script_.commands().size() ? script_.commands()[next_].line : 0;
}

void ScriptedInput::fail(const InputScript::Command& c, const std::string& what) {
    std::fprintf(stderr, "purrloft: %s:%d: %s\n", script_.name().c_str(), c.line, what.c_str());
    failed_ = true;
}

}  // namespace rt
