/*
 * Gives fixed names to slots of the player record's flags, so that code can set or test a flag
 * without a bare number. The constants hold no state; the flag values live in the record. The
 * numbers have gaps: nothing is named from 18 to 29, from 40 to 49 or from 51 to 59, and the
 * highest is 61. Changing a number points its name at a different slot of the record.
 */
#pragma once
// Named indexes into the 128 progress flags of the player record; unnamed indexes exist and are
// never set or read.

namespace purrloft {

struct FlagId {
    static constexpr int ALWAYS_TRUE = 0;
    static constexpr int TUTORIAL_END_APART_INTRO = 1;
    static constexpr int TUTORIAL_END_WORK_INTRO = 2;
    static constexpr int TUTORIAL_END_DONE_FIRST_WORK = 3;
    static constexpr int TUTORIAL_END_EARN_20G = 4;
    static constexpr int TUTORIAL_END_PLEASE_TAP_FLOOR = 5;
    static constexpr int TUTORIAL_END_DONE_FIRST_BUY_ROOM = 6;
    static constexpr int TUTORIAL_END_DONE_FIRST_STAY = 7;
    static constexpr int TUTORIAL_END_RENT_INTRO = 8;
    static constexpr int TUTORIAL_END_DONE_FIRST_RECEIVE = 9;
    static constexpr int COMPLETE_FIRST_TUTORIAL = 10;
    static constexpr int TUTORIAL_END_DONE_FIRST_FULL_RECEIVE = 11;
    static constexpr int TUTORIAL_END_ADD_FLOOR = 12;
    static constexpr int TUTORIAL_END_ROOM_BONUS = 13;
    static constexpr int FIRST_WORK_FEVER = 14;
    static constexpr int COMPLETE_PAY_OFF = 15;
    static constexpr int COMPLETE_ENDING = 16;
    static constexpr int TUTORIAL_END_DESTROY_ROOM = 17;
    // A separate slot from TUTORIAL_END_DONE_FIRST_WORK at 3; the similar names below pair up the
    // same way, and neither flag of a pair implies the other.
    static constexpr int DONE_FIRST_WORK = 30;
    static constexpr int DONE_FIRST_BUY_ROOM = 31;
    static constexpr int DONE_FIRST_STAY = 32;
    static constexpr int DONE_FIRST_RECEIVE_RENT = 33;
    static constexpr int COMPLETE_OPENING = 34;
    static constexpr int DONE_FIRST_RECEIVE_FULL_RENT = 35;
    static constexpr int DONE_LIMIT_FLOOR = 36;
    static constexpr int DONE_FIRST_ROOM_BONUS = 37;
    static constexpr int DONE_ADD_10FLOOR = 38;
    static constexpr int COMPLETE_INFO_URA_MODE = 39;
    static constexpr int HIDE_DEBT_HINT = 50;
    static constexpr int SECOND_GAME = 60;
    static constexpr int COMPLETE_SECOND_OPENING = 61;
};

}  // namespace purrloft
