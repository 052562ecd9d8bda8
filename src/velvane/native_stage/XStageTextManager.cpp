/*
 * Holds one process-wide list of shared native fields and one hidden flag, both created at first
 * use. hideAll and showAll record the flag and then pass it on to the listed fields; add leaves a
 * field's visibility alone, so code that makes a field reads allHidden for itself.
 */
#include "velvane/native_stage/XStageTextManager.h"

#include <algorithm>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/native/NativeTextField.h"
#include "velvane/development/Console.h"

namespace velvane {

namespace {
std::vector<std::shared_ptr<rt::native::NativeTextField>>& list() {
    static std::vector<std::shared_ptr<rt::native::NativeTextField>> fields;
    return fields;
}
bool& hidden() {
    static bool flag = false;
    return flag;
}
}  // namespace

XStageTextManager::XStageTextManager() { throw rt::IllegalOperationError("インスタンスは生成できません"); }

void XStageTextManager::hideAll() {
    hidden() = true;
    // Loops over a copy, so a change to the list during setVisible cannot invalidate the
    // iteration.
    for (const auto& field : std::vector(list())) field->setVisible(false);
}

void XStageTextManager::showAll() {
    hidden() = false;
    for (const auto& field : std::vector(list())) field->setVisible(true);
}

const std::vector<std::shared_ptr<rt::native::NativeTextField>>& XStageTextManager::fields() { return list(); }

bool XStageTextManager::allHidden() { return hidden(); }

void XStageTextManager::resetForTest() {
    list().clear();
    hidden() = false;
}

void XStageTextManager::add(const std::shared_ptr<rt::native::NativeTextField>& field) {
    auto& fields = list();
    // Null and repeated fields are ignored, so one remove is enough to drop a field.
    if (field && std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
}

void XStageTextManager::remove(const rt::native::NativeTextField* field) {
    auto& fields = list();
    auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.get() == field; });
    if (it == fields.end()) return;
    fields.erase(it);
    // Logs the fields that remain, by their new indexes.
    for (size_t i = 0; i < fields.size(); ++i)
        Console::log("|||" + rt::numberToString(static_cast<double>(i)) + ":[object StageText]");
}

}  // namespace velvane
