#pragma once
// A script of timed input for headless runs (--input FILE), one command a line:
//   wait SECONDS                  the next line comes that much later
//   tap X Y                       a touch began and ended at a stage point
//   drag X1 Y1 X2 Y2 SECONDS      a touch from one stage point to another, moving each frame
//   key NAME                      a key pressed and released (back, menu, enter, backspace, ...)
//   type TEXT                     text committed as the input method commits it (the rest of the line)
//   shot FILE                     the frame written once it is drawn (JPEG for .jpg/.jpeg, else PNG)
// Blank lines and lines whose first character other than white space is "#" are skipped.
// Times become frames of the fixed step at parse time, so a run is the same on every machine.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class InputScript {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    struct Command {
        enum class Kind { Tap, Drag, Key, Type, Shot };
        Kind kind = Kind::Tap;
        int line = 0;            // 1-based, in the script's text
        int64_t frame = 0;       // the frame it is due on, counted from the run's first
        double x = 0, y = 0;     // tap, drag start (stage points)
        double toX = 0, toY = 0;  // drag end
        int64_t frames = 0;      // drag: frames from the touch's start to its end (at least 1)
        int32_t sdlKey = 0;      // key: the window system's key symbol
        std::string text;        // type: the text; shot: the file
    };

    // Throws ArgumentError "NAME:LINE: what is wrong" at the first malformed line.
    static InputScript parse(std::string_view text, const std::string& name);
    // Throws ArgumentError naming the file when it cannot be read.
    static InputScript fromFile(const std::string& path);

    const std::string& name() const { return name_; }
    const std::vector<Command>& commands() const { return commands_; }
    // The frame on which the last line has been played (its waits and drags included).
    int64_t endFrame() const { return endFrame_; }

private:
    std::string name_;
    std::vector<Command> commands_;
    int64_t endFrame_ = 0;
};

}  // namespace rt
