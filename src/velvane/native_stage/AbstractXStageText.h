#pragma once
// A placeholder in the display tree for a native text field: the field appears over it while
// its scene is active and vanishes while the scene is covered, replaced or changing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"

namespace rt::native {
class NativeTextField;
}

namespace velvane {

class Scene;

class AbstractXStageText : public VelvaneSprite {
public:
    ~AbstractXStageText() override;

    // Disposes the live field; the scene's handlers stay armed.
    void removeStageText();
    // removeStageText, and disarms the scene's handlers for good (later showings included).
    void disposeStageText();
    // Makes the field anew at the placeholder's current place with the current settings.
    void refreshStageText();

    // Shrink the field's rectangle inside the placeholder, on each side.
    virtual double paddingWidth() const;
    virtual double paddingHeight() const;

    // Takes effect at the next creation.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool masked);
    uint32_t fontSize() const { return fontSize_; }
    void setFontSize(uint32_t points);
    // What the player typed while a field exists, else the text last written.
    std::string text() const;
    void setText(const std::string& text);
    // The text as a number (decimal or 0x hexadecimal, blanks around it ignored, empty is 0);
    // throws an Error "<text>は数値に変換できません" otherwise.
    double textAsNumber() const;
    int32_t textAsInt() const;
    uint32_t color() const { return color_; }
    void setColor(uint32_t color);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    const std::optional<std::string>& align() const { return align_; }
    void setAlign(const std::optional<std::string>& align);
    // The native field's visibility (remembered for later creations); the placeholder's own
    // drawing is not affected.
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The live field, present only while its scene is active.
    const std::shared_ptr<rt::native::NativeTextField>& stageText() const { return stageText_; }
    uint32_t stageTextWidth() const { return stageTextWidth_; }
    uint32_t stageTextHeight() const { return stageTextHeight_; }

protected:
    // Sizes in stage points.
    AbstractXStageText(std::string text, uint32_t fontSize, uint32_t width, uint32_t height);

    bool multiline_ = false;
    uint32_t fontSize_;
    std::string text_;
    uint32_t color_ = 0;
    uint32_t stageTextWidth_, stageTextHeight_;
    bool editable_ = false;
    bool bold_ = false;
    std::optional<std::string> align_;
    bool visible_ = true;
    bool displayAsPassword_ = false;
    std::shared_ptr<rt::native::NativeTextField> stageText_;

private:
    void onAddedToStage();
    void createStageText();

    rt::ScopedConnection addedConn_, activateConn_, deactivateConn_;
};

}  // namespace velvane
