/*
 * Expands the macros of the game's asset name table into lists of atlases, rooms, residents,
 * fonts, sounds and particle files. Each table macro is handed an entry macro that turns one row
 * into an initialiser, mostly by quoting its arguments. The lists are function statics, built on
 * first call and returned by reference, so callers may keep the references while the program runs.
 * The entries' own methods then derive full image names and clip ids.
 */
#include "Catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "purrloft/resources/AssetCatalogue.h"

namespace assetgen {

namespace {

#define PURRLOFT_NAME_OF(base) #base,
// Pastes the id onto PURRLOFT_IMAGES_ to reach that atlas's own image list. The second list stays
// empty until makeAtlases fills it.
#define PURRLOFT_ATLAS_ENTRY(id) Catalogue::Atlas{#id, {PURRLOFT_IMAGES_##id(PURRLOFT_NAME_OF)}, {}},
#define PURRLOFT_UNNAMED_ENTRY(id, base) {#id, #base},
#define PURRLOFT_ROOM_ENTRY(id, icon, picture) Catalogue::RoomKind{id, #icon, #picture},
#define PURRLOFT_RESIDENT_ENTRY(id, english, action, walks, appear, talk) \
    Catalogue::ResidentKind{id, #english, #action, walks != 0, appear != 0, talk != 0},
// Serves fonts and sounds alike, as rows of both tables hold a name and a file.
#define PURRLOFT_FONT_ENTRY(name, file) Catalogue::Named{#name, #file},
#define PURRLOFT_ARCHIVE_ENTRY(name) #name,

std::vector<Catalogue::Atlas> makeAtlases() {
    std::vector<Catalogue::Atlas> atlases{PURRLOFT_ATLAS_IDS(PURRLOFT_ATLAS_ENTRY)};
    const std::pair<std::string, std::string> unnamed[] = {PURRLOFT_UNNAMED_IMAGES(PURRLOFT_UNNAMED_ENTRY)};
    // The unnamed images come as one flat list of atlas id and base name, so each is attached by
    // matching ids. A row whose id matches no atlas adds nothing.
    for (const auto& [id, base] : unnamed)
        for (auto& atlas : atlases)
            if (atlas.id == id) atlas.unnamed.push_back(base);
    return atlases;
}

}  // namespace

std::vector<std::string> Catalogue::Atlas::imageNames() const {
    std::vector<std::string> names;
    for (const auto& base : images) names.push_back(base + "0000");
    for (const auto& base : unnamed) names.push_back(base + "0000");
    // Sorting the joined list makes the order independent of the table's order and of which group
    // a name came from.
    std::sort(names.begin(), names.end());
    return names;
}

// For actionName "x", a kind that walks and talks but does not appear gets its English name,
// walk_x_right, walk_x_left and talk_x; one that does not walk has stop_x in place of the two
// walks.
std::vector<std::string> Catalogue::ResidentKind::clipIds() const {
    std::vector<std::string> ids{englishName};
    if (walks) {
        ids.push_back("walk_" + actionName + "_right");
        ids.push_back("walk_" + actionName + "_left");
    } else {
        ids.push_back("stop_" + actionName);
    }
    if (appear) ids.push_back("appear_" + actionName);
    if (talk) ids.push_back("talk_" + actionName);
    return ids;
}

const std::vector<Catalogue::Atlas>& Catalogue::atlases() {
    static const std::vector<Atlas> list = makeAtlases();
    return list;
}

const Catalogue::Atlas& Catalogue::atlas(const std::string& id) {
    for (const auto& a : atlases())
        if (a.id == id) return a;
    // Throws on an unknown id, so callers need not test for a missing atlas.
    throw std::runtime_error("no atlas " + id + " in the catalogue");
}

const std::vector<Catalogue::RoomKind>& Catalogue::roomKinds() {
    static const std::vector<RoomKind> list{PURRLOFT_ROOM_KINDS(PURRLOFT_ROOM_ENTRY)};
    return list;
}

int Catalogue::firstGameRoomKinds() { return PURRLOFT_FIRST_GAME_ROOM_KINDS; }

const std::vector<Catalogue::ResidentKind>& Catalogue::residentKinds() {
    static const std::vector<ResidentKind> list{PURRLOFT_RESIDENT_KINDS(PURRLOFT_RESIDENT_ENTRY)};
    return list;
}

int Catalogue::firstGameResidentKinds() { return PURRLOFT_FIRST_GAME_RESIDENT_KINDS; }

const std::vector<Catalogue::Named>& Catalogue::fonts() {
    static const std::vector<Named> list{PURRLOFT_BITMAP_FONTS(PURRLOFT_FONT_ENTRY)};
    return list;
}

const std::vector<Catalogue::Named>& Catalogue::sounds() {
    static const std::vector<Named> list{PURRLOFT_SOUNDS(PURRLOFT_FONT_ENTRY)};
    return list;
}

const std::vector<std::string>& Catalogue::animArchives() {
    static const std::vector<std::string> list{PURRLOFT_ANIM_ARCHIVES(PURRLOFT_ARCHIVE_ENTRY)};
    return list;
}

std::string Catalogue::particleStarFile() { return PURRLOFT_PARTICLE_STAR_FILE; }

std::string Catalogue::particleCoinFile() { return PURRLOFT_PARTICLE_COIN_FILE; }

const std::vector<Catalogue::Named>& Catalogue::particleConfigs() {
// Adjacent literals join, so a row x becomes "particles/x.pex". Named needs no qualifier here
// because the macro is expanded inside a member function.
#define PURRLOFT_PARTICLE_CONFIG_ENTRY(name) Named{#name, "particles/" #name ".pex"},
    static const std::vector<Named> list{PURRLOFT_PARTICLE_CONFIGS(PURRLOFT_PARTICLE_CONFIG_ENTRY)};
#undef PURRLOFT_PARTICLE_CONFIG_ENTRY
    return list;
}

}  // namespace assetgen
