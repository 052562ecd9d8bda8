#pragma once
// The generator's reading of the asset name table (purrloft/resources/AssetCatalogue.h): the
// same lists the game's accessors are expanded from.
#include <string>
#include <vector>

namespace assetgen {

class Catalogue {
public:
    struct Atlas {
        std::string id;
        std::vector<std::string> images;   // base names with a constant
        std::vector<std::string> unnamed;  // base names read by full name only
        // Every image name in the atlas ("<base>0000"), sorted.
        std::vector<std::string> imageNames() const;
    };
    struct RoomKind {
        int id;
        std::string icon, picture;  // base names
    };
    struct ResidentKind {
        int id;
        std::string englishName, actionName;
        bool walks, appear, talk;
        // Every clip id the kind needs in a character bundle.
        std::vector<std::string> clipIds() const;
    };
    struct Named {
        std::string name, file;
    };

    static const std::vector<Atlas>& atlases();
    static const Atlas& atlas(const std::string& id);
    static const std::vector<RoomKind>& roomKinds();
    static int firstGameRoomKinds();
    static const std::vector<ResidentKind>& residentKinds();
    static int firstGameResidentKinds();
    static const std::vector<Named>& fonts();
    static const std::vector<Named>& sounds();
    static const std::vector<std::string>& animArchives();
    static std::string particleStarFile();
    static std::string particleCoinFile();
    // The emitter configurations' files ("particles/<name>.pex"), by name.
    static const std::vector<Named>& particleConfigs();
};

}  // namespace assetgen
