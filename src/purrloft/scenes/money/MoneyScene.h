#pragma once
// The money screen's class-wide requests: a pending fever and a pending video-fever offer,
// raised by the fever lottery and cleared by the screen when it acts on them.

namespace purrloft {

class MoneyScene {
public:
    static bool occurWorkFever;
    static bool needShowAdVideo;
};

}  // namespace purrloft
