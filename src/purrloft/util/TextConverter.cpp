/*
 * Substitutes the stored names into a copy of the text, reading the current user data on each
 * call.
 */
#include "purrloft/util/TextConverter.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"

namespace purrloft {

namespace {

void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    // Changes only the first occurrence; a text without the placeholder stays as it is.
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string TextConverter::convert(const std::string& text) {
    std::string out = text;
    const UserData& data = $ud();
    if (data.playerName) replaceFirst(out, "$player_name", *data.playerName);
    if (data.apartName) replaceFirst(out, "$apart_name", *data.apartName);
    return out;
}

}  // namespace purrloft
