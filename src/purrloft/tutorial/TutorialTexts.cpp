/*
 * Gathers the page constants of the header into one list, built on the first call and shared by
 * const reference from then on.
 */
#include "purrloft/tutorial/TutorialTexts.h"

namespace purrloft {

const std::vector<std::string>& TutorialTexts::STRINGS() {
    // A page added to the header reaches this list only when it is named here too.
    static const std::vector<std::string> strings{
        APT_INT1,
        APT_INT2,
        APT_INT3,
        APT_INT4,
        APT_INT5,
        WRK_INT1,
        WRK_INT2,
        WRK_INT3,
        WRK_INT4,
        PLEASE_BUY_ROOM,
        PLEASE_STAY,
        DONE_STAY1,
        DONE_STAY2,
        DONE_STAY3,
        RENT_INT1,
        RENT_INT2,
        AFTER_RECEIVE_RENT1,
        AFTER_RECEIVE_RENT2,
        AFTER_RECEIVE_RENT3,
        AFTER_RECEIVE_RENT4,
        AFTER_RECEIVE_RENT5,
        FULL_RECEIVE1,
        ADD_FLOOR1,
        ROOM_BONUS1,
        DEBT1,
        DESTROY_ROOM1,
    };
    return strings;
}

}  // namespace purrloft
