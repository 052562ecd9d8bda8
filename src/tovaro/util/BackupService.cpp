/*
 * Moves a file and its numbered copies one generation up for a backup, or one down for a restore.
 * stage writes the new copies to temporary files and commit renames them into place; whoever calls
 * stage must pass the result to commit or discard, or the temporary files remain. restore replaces
 * one generation after another, so an error part way leaves the earlier ones already replaced.
 */
#include "tovaro/util/BackupService.h"

#include <utility>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/storage/File.h"
#include "tovaro/util/SyncedFile.h"

namespace tovaro {

namespace {

bool nonEmpty(const std::string& path) {
    try {
        return rt::File::exists(path) && !rt::File::isDirectory(path) && rt::File::size(path) > 0;
    } catch (const rt::Error&) {
        // A path that cannot be examined counts as empty, so getBackupFile goes on to the next
        // older generation.
        return false;
    }
}

void copyAtomically(const std::string& from, const std::string& to) {
    const std::string temp = to + ".tmp";
    SyncedFile::write(temp, rt::File::readBytes(from));
    SyncedFile::rename(temp, to);
}

}  // namespace

std::string BackupService::generationPath(const std::string& file, int generation) {
    return generation == 0 ? file : file + ".bak" + std::to_string(generation);
}

BackupService::Staged BackupService::stage(const std::string& file, int generations) {
    Staged staged;
    try {
        for (int g = generations; g >= 1; --g) {
            const std::string from = generationPath(file, g - 1);
            if (!rt::File::exists(from)) continue;
            const std::string to = generationPath(file, g);
            SyncedFile::write(to + ".tmp", rt::File::readBytes(from));
            staged.emplace_back(to + ".tmp", to);
        }
    } catch (...) {
        discard(staged);
        throw;
    }
    return staged;
}

void BackupService::commit(const Staged& staged) {
    // The oldest target comes first. With two generations, .bak2 is replaced before .bak1, so a
    // stop between them leaves the former .bak1 in both places and loses only the oldest copy.
    for (const auto& [temp, target] : staged) SyncedFile::rename(temp, target);
    // The generations lie in the same folder, so one sync covers all the renames.
    if (!staged.empty()) SyncedFile::syncFolderOf(staged.front().second);
}

void BackupService::discard(const Staged& staged) {
    for (const auto& entry : staged) SyncedFile::removeQuietly(entry.first);
}

void BackupService::backup(const std::string& file, int generations) { commit(stage(file, generations)); }

void BackupService::restore(const std::string& file, int generations) {
    // Going upwards matters: .bak1 must reach the file before .bak2 overwrites .bak1. The other
    // way round, .bak2's content would end up in both.
    for (int g = 0; g < generations; ++g) {
        const std::string from = generationPath(file, g + 1);
        if (rt::File::exists(from)) copyAtomically(from, generationPath(file, g));
    }
}

std::optional<std::string> BackupService::getBackupFile(const std::string& file, int generations) {
    for (int g = 1; g <= generations; ++g) {
        const std::string path = generationPath(file, g);
        if (nonEmpty(path)) return path;
    }
    return std::nullopt;
}

}  // namespace tovaro
