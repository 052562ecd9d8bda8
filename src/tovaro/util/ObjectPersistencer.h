#pragma once
// The store of the player's data: each save file holds one AMF3 value and has three backup
// generations beside it. Nothing is thrown to the caller: a failed write shows the player a
// dialog and is reported to the cloud log, a failed read gives null.
//
// A write never loses a good generation: the value goes to F.tmp, which is flushed and checked
// (size, bytes, a decode back); only then are the generations rotated (when F itself decodes)
// and F.tmp renamed over F. A read takes F, else the first backup that decodes to a value.
#include <string>

#include "runtime/data/Value.h"

namespace tovaro {

class ObjectPersistencer {
public:
    ObjectPersistencer() = delete;

    static constexpr int BACKUP_GENERATION = 3;

    // On Directories::documentsDirectory() + name.
    static void write(const std::string& name, const rt::Value& obj);
    static rt::Value read(const std::string& name);
    // Deletes the file itself; its backups remain.
    static void remove(const std::string& name);
    // The same on Directories::cachesDirectory() + name.
    static void writeToCache(const std::string& name, const rt::Value& obj);
    static rt::Value readFromCache(const std::string& name);
    static void removeFromCache(const std::string& name);
    // On an explicit path.
    static void writeToFile(const std::string& file, const rt::Value& obj);
    static rt::Value readFromFile(const std::string& file);
};

}  // namespace tovaro
