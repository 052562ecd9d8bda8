#pragma once
// The backup generations of a file: generation 0 is the file itself, generation g its path
// followed by ".bak" and g; .bak1 is the newest. Every copy goes through a temporary file and a
// rename, so a target holds either its old or its new content.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovaro {

class BackupService {
public:
    BackupService() = delete;

    // The path of generation g of file (g = 0: the file itself).
    static std::string generationPath(const std::string& file, int generation);

    // For g from generations down to 1: when generation g-1 exists, copies it over generation g.
    // All copies are made first and put in place only when every one succeeded; on a failure
    // nothing has changed and the error (rt::IOError) is thrown.
    static void backup(const std::string& file, int generations = 1);
    // backup in two steps, so a save can put its new file in place between them: stage makes
    // the copies beside their targets (throws, leaving nothing behind, when one fails); commit
    // renames them into place in order; discard deletes them.
    using Staged = std::vector<std::pair<std::string, std::string>>;
    static Staged stage(const std::string& file, int generations = 1);
    static void commit(const Staged& staged);
    static void discard(const Staged& staged);
    // For g from 0 up to generations-1: when generation g+1 exists, copies it over generation g.
    // Throws rt::IOError on the first copy that fails.
    static void restore(const std::string& file, int generations = 1);
    // The first of generations 1 to generations that exists and is not empty.
    static std::optional<std::string> getBackupFile(const std::string& file, int generations = 1);
};

}  // namespace tovaro
