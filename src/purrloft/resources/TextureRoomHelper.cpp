/*
 * Sends each call to the room atlas of the game in progress, asking GameVariant at that moment.
 * load() and destroy() act on the same atlas only if the variant has not changed between them.
 */
#include "purrloft/resources/TextureRoomHelper.h"

#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/TextureUtil_room.h"
#include "purrloft/resources/TextureUtil_room_extra.h"

namespace purrloft {

void TextureRoomHelper::load() {
    if (GameVariant::isSecondGame()) TextureUtil_room_extra::load();
    else TextureUtil_room::load();
}

void TextureRoomHelper::destroy() {
    if (GameVariant::isSecondGame()) TextureUtil_room_extra::destroy();
    else TextureUtil_room::destroy();
}

rt::TexturePtr TextureRoomHelper::getTexture(const std::string& name) {
    return GameVariant::isSecondGame() ? TextureUtil_room_extra::getTexture(name) : TextureUtil_room::getTexture(name);
}

// The name constant comes from the first game's atlas but serves both, as the two name their
// pictures alike.
rt::TexturePtr TextureRoomHelper::TX_border() { return getTexture(TextureUtil_room::name_border0000); }

rt::TexturePtr TextureRoomHelper::TX_01simple() { return getTexture(TextureUtil_room::name_01simple0000); }

}  // namespace purrloft
