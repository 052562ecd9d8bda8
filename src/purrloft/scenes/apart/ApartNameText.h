#pragma once
// The apartment's name with its hand-over date and age, two centred outlined lines drawn as one
// cached picture; the apartment scene fades it in and out once.
#include <cstdint>
#include <string>

#include "velvane/display/ActorSprite.h"

namespace purrloft {

class ApartNameText : public velvane::ActorSprite {
public:
    static constexpr int FONT_SIZE = 18;
    static constexpr int SMALL_FONT_SIZE = 12;
    static constexpr int EY = 28;
    static constexpr double HOUR = 3600000;
    static constexpr double DAY = 24 * HOUR;

    // Whole days and the remaining whole hours of a building handed over at startMs.
    struct Age {
        int64_t days = 0;
        int64_t hours = 0;
    };
    // A start in the future, or an unknown one, is age 0.
    static Age ageAt(double startMs, double nowMs);
    // The age now by the trusted clock.
    static Age age(double startMs);

    // Both lines from the user data of this moment.
    ApartNameText();

    const std::string& nameLine() const { return nameLine_; }
    const std::string& dateLine() const { return dateLine_; }

private:
    void addOutlined(const std::string& text, int fontSize, double y);

    std::string nameLine_;
    std::string dateLine_;
};

}  // namespace purrloft
