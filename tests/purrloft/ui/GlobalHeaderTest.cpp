/*
 * Checks that the header's floor, rent and gold fields follow the game's data, and that the header
 * slides out and back. The tests change the model or dispatch its signals directly, then read the
 * text of the fields through GlobalHeader::instance, which is there once the money screen has been
 * launched.
 */
#include "purrloft/ui/GlobalHeader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../MainScreenTestApp.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/util/GoldUtil.h"
#include "tovaro/level/UserLevel.h"

namespace purrloft::test {
namespace {

class GlobalHeaderTest : public MainScreenTestApp {};

TEST_F(GlobalHeaderTest, FieldsFollowTheirFourSignals) {
    launchOnMoneyScreen();
    GlobalHeader* header = GlobalHeader::instance;
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->parent(), director().topContainer().get());
    EXPECT_EQ(header->curfloor()->text(), "0");
    EXPECT_EQ(header->maxFloor()->text(), "3");
    EXPECT_EQ(header->rent()->text(), "0");
    EXPECT_EQ(header->gold()->text(), "0");
    struct Field {
        const rt::TextFieldPtr& field;
        double x, width;
    };
    for (const Field& f : {Field{header->curfloor(), 18, 27}, Field{header->maxFloor(), 44, 27},
                           Field{header->rent(), 90, 78}, Field{header->gold(), 212, 100}}) {
        EXPECT_EQ(f.field->x(), f.x);
        EXPECT_EQ(f.field->y(), 7);
        EXPECT_EQ(f.field->boxWidth(), f.width);
        EXPECT_EQ(f.field->hAlign(), "right");
        EXPECT_EQ(f.field->fontName(), BF_slump::name());
        EXPECT_EQ(f.field->color(), 0xFFFFFFu);
        EXPECT_FALSE(f.field->touchable());
    }

    // Each floor signal feeds its own field from its own argument.
    ud().apartment->sigChangeCurFloor().dispatch(3, 5);
    // The dispatch carried (3, 5): this field takes the 3, and the maximum, still at its starting
    // 3, must not pick up the 5.
    EXPECT_EQ(header->curfloor()->text(), "3");
    EXPECT_EQ(header->maxFloor()->text(), "3");
    ud().apartment->sigChangeMaxFloor().dispatch(3, 5);
    EXPECT_EQ(header->maxFloor()->text(), "5");

    ud().level->setGold(1234567);
    // 万 stands for ten thousand: 1234567 is 123 times 10000 plus 4567.
    EXPECT_EQ(header->gold()->text(), "123万4567");

    // The rent is recomputed from the building, not taken from the signal.
    $g().addGold(1e12);
    // The gold pays for the room, and the room has to exist before a resident can stay and bring
    // in rent.
    $g().buyRoom(RoomInfoHolder::getData(11), 1);
    $g().startStay(1, ResidentInfoHolder::MOKOPI);
    const double rent = ud().apartment->rentPerSec();
    ASSERT_GT(rent, 100);
    // Rent above 1000 loses its fraction before it is formatted: 1234.5 is shown from 1234, while
    // 250.5 keeps its half.
    EXPECT_EQ(header->rent()->text(), GoldUtil::createGoldStrForRent(rent > 1000 ? std::floor(rent) : rent));
    // Nothing in the building changed, so the field must ignore this number.
    ud().apartment->sigChangeRentPerSec().dispatch(42);
    EXPECT_NE(header->rent()->text(), "42");
}

TEST_F(GlobalHeaderTest, HideSlidesAboveTheStageAndShowOnlyActsWhenItIsAbove) {
    launchOnMoneyScreen();
    GlobalHeader* header = GlobalHeader::instance;
    header->hide();
    advance(0.1);
    // After 0.1 s the slide is still under way, so the header is between its two end positions.
    EXPECT_LT(header->y(), 0);
    EXPECT_GT(header->y(), GlobalHeader::HIDE_Y);
    advance(0.2);
    EXPECT_EQ(header->y(), -29);
    header->show();
    advance(0.3);
    EXPECT_EQ(header->y(), 0);
    // Already in place: no tween moves it.
    header->setY(0.5);
    header->show();
    advance(0.3);
    // A tween would have brought the header to 0, so the untouched 0.5 shows that none ran.
    EXPECT_EQ(header->y(), 0.5);
}

}  // namespace
}  // namespace purrloft::test
