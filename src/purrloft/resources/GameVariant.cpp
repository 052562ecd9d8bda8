/*
 * Holds one replaceable function that tells whether the second game is on; an empty function
 * counts as the first game.
 */
#include "purrloft/resources/GameVariant.h"

namespace purrloft {

namespace {

std::function<bool()>& source() {
    static std::function<bool()> fn;
    return fn;
}

}  // namespace

bool GameVariant::isSecondGame() { return source() ? source()() : false; }

void GameVariant::setSource(std::function<bool()> isSecondGame) { source() = std::move(isSecondGame); }

void GameVariant::resetForTest() { source() = nullptr; }

}  // namespace purrloft
