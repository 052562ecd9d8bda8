#pragma once
// The whole game launched headless, with the building laid out by the test and a game scene
// shown in place of the first one; taps on display objects, the toast line and drawn dialogs.
#include <memory>
#include <string>
#include <vector>

#include "purrloft/PurrloftTestApp.h"
#include "purrloft/model/ModelTestData.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "runtime/display/TextField.h"
#include "tovaro/capability/Capability.h"
#include "velvane/DirectorSprite.h"
#include "tovaro/level/UserLevel.h"
#include "velvane/display/dialog/AbstractDialog.h"
#include "velvane/display/dialog/AlertDialogWindow.h"

namespace purrloft::test {

class BuildingScenesFixture : public PurrloftTestApp {
protected:
    void SetUp() override {
        PurrloftTestApp::SetUp();
        launch();
        // The scenes' own behaviour, without tutorial steps over them.
        TutorialManager::suspendForTest(true);
        advance(1);
        ASSERT_TRUE(CharaAnimBundleHolder::charaBundle());
    }

    // The building's floors from the bottom, the floor capability at the level of their count
    // and the second game when asked.
    void setFloors(const std::vector<testdata::FloorSpec>& floors, bool secondGame = false) {
        UserData& data = ud();
        if (secondGame) enterSecondGame();
        data.apartment->floors.clear();
        for (const auto& f : floors)
            data.apartment->floors.push_back(std::make_shared<Floor>(
                static_cast<int32_t>(data.apartment->floors.size()) + 1, f.roomId, f.residentId));
        data.apartment->refreshCount();
        Apartment& a = *data.apartment;
        a.sigChangeCurFloor().dispatch(a.curFloor(), a.maxFloor());
        a.sigChangeMaxFloor().dispatch(a.curFloor(), a.maxFloor());
        a.sigChangeRentPerSec().dispatch(a.rentPerSec());
        tovaro::CapabilityService::instance().getCapability("floor").setLevelNum(
            std::max(1, static_cast<int32_t>(floors.size()) - 2));
    }

    // The second game from now on, with its common atlas (there is no way back within a launch).
    void enterSecondGame() {
        if (ud().flags[FlagId::SECOND_GAME]) return;
        ud().flags[FlagId::SECOND_GAME] = true;
        TextureCommonHelper::reload();
        MyScale9Texture::reset();
    }

    void setGold(double gold) { ud().level->setGold(gold); }

    // Shows the scene in place of the running one and lets it settle.
    template <class S>
    std::shared_ptr<S> show(std::shared_ptr<S> scene) {
        director().replaceScene(scene);
        advance(0.5);
        return scene;
    }

    // A tap on the middle of the object's bounds on the stage.
    void tapOn(const rt::DisplayObject& object) {
        const rt::Rectangle r = object.getBounds(&headless->stage());
        headless->tap(r.x + r.width / 2, r.y + r.height / 2);
    }

    // The texts of every text field under the object, depth first.
    static void texts(const rt::DisplayObject& object, std::vector<std::string>& out) {
        if (auto* field = dynamic_cast<const rt::TextField*>(&object)) out.push_back(field->text());
        if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
            for (int i = 0; i < container->numChildren(); ++i) texts(*container->getChildAt(i), out);
    }
    // The toast line now shown, or empty.
    std::string toast() {
        auto line = director().directorSprite()->getChildByName(velvane::Director::NAME_TOAST);
        if (!line) return "";
        std::vector<std::string> found;
        texts(*line, found);
        return found.empty() ? "" : found.front();
    }
    // The native dialog shown last.
    const rt::native::FakeDialogs::Shown& lastDialog() {
        static const rt::native::FakeDialogs::Shown none;
        return dialogs->shown().empty() ? none : dialogs->shown().back();
    }
    // Taps OK on the drawn alert shown now; false when none is.
    bool tapAlertOk() {
        auto dialog = velvane::DialogUtil::currentDialog();
        auto window = dialog ? std::dynamic_pointer_cast<velvane::AlertDialogWindow>(dialog->window()) : nullptr;
        if (!window) return false;
        const auto& ok = window->okButton();
        const rt::Point p = ok->localToGlobal({ok->buttonWidth() / 2, ok->buttonHeight() / 2});
        headless->tap(p.x, p.y);
        advance(0.3);
        return true;
    }
    // The title and the message of the drawn dialog shown now.
    std::string alertMessage() {
        auto dialog = velvane::DialogUtil::currentDialog();
        return dialog ? dialog->window()->title() + "|" + dialog->window()->message() : "";
    }
};

}  // namespace purrloft::test
