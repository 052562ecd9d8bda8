#pragma once
// The runtime's per-user folders. By default they follow XDG: application storage is
// $XDG_DATA_HOME/purrloft/, the user directory its "user/" (beside the documents the game keeps
// there) with documents in the user directory's "Documents/", pictures the folder
// `xdg-user-dir PICTURES` names (else "Pictures/" of $HOME), the cache $XDG_CACHE_HOME/purrloft/
// and temporary files go to $TMPDIR (or /tmp). Given a root (the program's --data-dir), every
// folder lies under it instead. Each path ends in "/"; nothing here creates a folder (writes do).
#include <optional>
#include <string>

namespace rt {

class Directories {
public:
    // From the environment, or all under root when it is given and not empty.
    explicit Directories(const std::optional<std::string>& root = std::nullopt);

    const std::string& userDirectory() const { return user_; }
    const std::string& documentsDirectory() const { return documents_; }
    // Asks xdg-user-dir (started without a shell) on first use.
    const std::string& picturesDirectory() const;
    const std::string& applicationStorageDirectory() const { return applicationStorage_; }
    const std::string& cacheDirectory() const { return cache_; }
    const std::string& temporaryDirectory() const { return temporary_; }
    // The root given at construction, empty for the XDG folders.
    const std::string& root() const { return root_; }

    // The folders the process uses: the app sets them from its options at start-up, tests set
    // their own; until then those of the environment.
    static const Directories& current();
    static void setCurrent(const Directories& directories);

private:
    std::string root_;
    std::string home_;  // where the user's own folders (pictures) are looked for
    std::string user_;
    std::string documents_;
    mutable std::optional<std::string> pictures_;
    std::string applicationStorage_;
    std::string cache_;
    std::string temporary_;
};

}  // namespace rt
