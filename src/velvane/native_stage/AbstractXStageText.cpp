/*
 * Ties a native text field to a placeholder's time on the stage. Being added to the stage finds
 * the enclosing scene, makes the field at once if that scene is active, and arms handlers that
 * make it on activation and remove it on deactivation. Settings are kept in the placeholder, so
 * each new field starts from them, and a live field is updated beside them by most setters. A
 * field is registered with XStageTextManager after it is made and taken off before it is disposed.
 */
#include "velvane/native_stage/AbstractXStageText.h"

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/native/NativeTextField.h"
#include "velvane/display/Scene.h"
#include "velvane/native_stage/StageTextHelper.h"
#include "velvane/native_stage/XStageTextManager.h"

namespace velvane {

namespace {
// Walks up from the parent and returns the nearest scene, or null when there is none above the
// object.
Scene* enclosingScene(const rt::DisplayObject& object) {
    for (auto* p = object.parent(); p; p = p->parent())
        if (auto* scene = dynamic_cast<Scene*>(p)) return scene;
    return nullptr;
}
}  // namespace

AbstractXStageText::AbstractXStageText(std::string text, uint32_t fontSize, uint32_t width, uint32_t height)
    : fontSize_(fontSize), text_(std::move(text)), stageTextWidth_(width), stageTextHeight_(height) {
    // The field cannot be made here: it needs a scene, a place on the stage and the subclass's
    // padding, which virtual calls do not reach during construction.
    addedConn_ = sigAddedToStage().add([this](const auto&) { onAddedToStage(); });
}

AbstractXStageText::~AbstractXStageText() {
    // A placeholder that goes leaves no field on the screen.
    if (stageText_) {
        XStageTextManager::remove(stageText_.get());
        stageText_->dispose();
    }
}

// createStageText calls both padding methods, so a concrete subclass has to override the two
// before it is shown in an active scene.
double AbstractXStageText::paddingWidth() const { throw rt::IllegalOperationError("サブクラスで実装してください"); }

double AbstractXStageText::paddingHeight() const { throw rt::IllegalOperationError("サブクラスで実装してください"); }

void AbstractXStageText::onAddedToStage() {
    Scene* scene = enclosingScene(*this);
    // Outside any scene there is nothing to follow; no field is made.
    if (!scene) return;
    if (scene->isActive()) createStageText();
    // These handlers run once. The connected test keeps a repeated adding to the stage from arming
    // a second one beside a handler still waiting.
    if (!activateConn_.get().connected())
        activateConn_ = scene->sigSceneActive().addOnce([this](const ScenePtr&) { createStageText(); });
    if (!deactivateConn_.get().connected())
        deactivateConn_ = scene->sigSceneDeactive().addOnce([this](const ScenePtr&) { removeStageText(); });
}

void AbstractXStageText::createStageText() {
    // At most one field exists: an activation that follows the immediate creation in
    // onAddedToStage ends here.
    if (stageText_) return;
    const rt::Point origin = localToGlobal({0, 0});
    // The padding comes off both sides: a width of 200 with padding 4 gives a field 192 wide that
    // starts 4 to the right of the origin.
    const double pw = paddingWidth(), ph = paddingHeight();
    // Only the origin is carried through the parents; the size is taken unscaled.
    const rt::Rectangle rect{origin.x + pw, origin.y + ph, stageTextWidth_ - 2 * pw, stageTextHeight_ - 2 * ph};
    stageText_ = StageTextHelper::creaate(text_, rect, editable_, fontSize_, multiline_, bold_, color_, align_, visible_);
    // Masking is not among the helper's parameters, so it has to be set again on each new field.
    stageText_->setDisplayAsPassword(displayAsPassword_);
    // A field made while something drawn lies over the fields (a dialog) waits hidden under it.
    if (XStageTextManager::allHidden()) stageText_->setVisible(false);
    XStageTextManager::add(stageText_);
}

// text_ is not touched, so the next field starts from the text last set through setText.
void AbstractXStageText::removeStageText() {
    if (!stageText_) return;
    // The member is emptied before the manager and the field are called, so anything they reach
    // already sees no live field.
    auto field = std::move(stageText_);
    stageText_.reset();
    XStageTextManager::remove(field.get());
    field->dispose();
}

void AbstractXStageText::disposeStageText() {
    removeStageText();
    // For good: a later showing of the scene does not arm the handlers again either.
    addedConn_.disconnect();
    activateConn_.disconnect();
    deactivateConn_.disconnect();
}

void AbstractXStageText::refreshStageText() {
    // Removal has to come first, as createStageText does nothing while a field exists.
    removeStageText();
    createStageText();
}

void AbstractXStageText::setDisplayAsPassword(bool masked) {
    displayAsPassword_ = masked;
    if (stageText_) stageText_->setDisplayAsPassword(masked);
}

void AbstractXStageText::setFontSize(uint32_t points) {
    fontSize_ = points;
    // Goes through the helper, not straight to the field: the size must be scaled to pixels and
    // remembered for later viewport changes.
    if (stageText_) StageTextHelper::setFontSize(*stageText_, points);
}

std::string AbstractXStageText::text() const { return stageText_ ? stageText_->text() : text_; }

void AbstractXStageText::setText(const std::string& text) {
    text_ = text;
    if (stageText_) stageText_->setText(text);
}

double AbstractXStageText::textAsNumber() const {
    // Reads through text(), so while a field exists the number comes from what it currently holds.
    const std::string value = text();
    const double number = rt::parseNumber(value);
    if (std::isnan(number)) throw rt::Error(value + "は数値に変換できません");
    return number;
}

int32_t AbstractXStageText::textAsInt() const { return rt::toInt32(textAsNumber()); }

void AbstractXStageText::setColor(uint32_t color) {
    color_ = color;
    if (stageText_) stageText_->setColor(color);
}

void AbstractXStageText::setBold(bool bold) {
    bold_ = bold;
    if (stageText_) stageText_->setFontWeight(bold ? "bold" : "normal");
}

void AbstractXStageText::setAlign(const std::optional<std::string>& align) {
    align_ = align;
    // An empty option leaves the live field's alignment as it is; the next field is then made
    // without one.
    if (stageText_ && align) stageText_->setTextAlign(*align);
}

void AbstractXStageText::setVisible(bool visible) {
    visible_ = visible;
    if (stageText_) stageText_->setVisible(visible);
}

}  // namespace velvane
