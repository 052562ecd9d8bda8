/*
 * Checks that FakeCameraRoll gives the permission and the error set on it, that both answers wait
 * for step, and that the newest instance is the current camera roll until it is destroyed.
 */
#include "runtime/native/FakeCameraRoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::native {
namespace {

TEST(FakeCameraRollTest, PermissionAndAddingAnswerAsScriptedOnTheNextStep) {
    struct Case {
        PermissionStatus permission;
        std::optional<std::string> addError;
        std::vector<std::string> answers;
    };
    // Permission and adding are scripted apart from each other: in the second case the permission
    // is denied and the picture is still added. The numbers in the answers are the enum's values.
    const Case cases[] = {
        {PermissionStatus::Granted, std::nullopt, {"permission 0", "complete"}},
        {PermissionStatus::Denied, std::nullopt, {"permission 1", "complete"}},
        {PermissionStatus::Granted, "disk full", {"permission 0", "error disk full"}},
    };
    for (const Case& c : cases) {
        FakeCameraRoll roll;
        roll.permission = c.permission;
        roll.addError = c.addError;
        std::vector<std::string> answers;
        roll.requestPermission([&](PermissionStatus s) { answers.push_back("permission " + std::to_string(int(s))); });
        roll.addBitmapData(Bitmap(2, 2, 0xFFFFFFFF), [&] { answers.push_back("complete"); },
                           [&](const std::string& why) { answers.push_back("error " + why); });
        EXPECT_TRUE(answers.empty());
        roll.step();
        EXPECT_EQ(answers, c.answers);
        // A failed add leaves nothing in the list of added pictures.
        EXPECT_EQ(roll.added.size(), c.addError ? 0u : 1u);
        EXPECT_EQ(roll.permissionRequests, 1);
        EXPECT_EQ(CameraRoll::current(), &roll);
    }
    // Each round's roll has been destroyed by now, and its end clears the current one.
    EXPECT_EQ(CameraRoll::current(), nullptr);
}

}  // namespace
}  // namespace rt::native
