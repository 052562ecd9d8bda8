#include "tovaro/util/ObjectPersistencer.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/storage/File.h"
#include "tovaro/Platform.h"
#include "tovaro/path/Directories.h"
#include "tovaro/util/BackupService.h"
#include "tovaro/util/SyncedFile.h"
#include "velvane/error/CloudLogger.h"
#include "velvane/error/ErrorUtil.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/util/NativeApplicationUtil.h"

namespace tovaro {

namespace {

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Report texts never fail: a field that cannot be had is left empty.
template <class F>
std::string field(F&& get) {
    try {
        return get();
    } catch (...) {
        return "";
    }
}

void report(const std::exception_ptr& error, const std::string& method, const std::string& position,
            const std::string& memo) {
    std::string text = field([&] { return velvane::ErrorUtil::errorToString(error); });
    text += "\nclass:ObjectPersistencer  method:" + method + "  position:" + position + "\n\n";
    text += "[userDataSummary]\n" + field([] { return Platform::appliSetting().userDataSummary(); }) + "\n\n";
    text += "appName: " + field([] { return Platform::appliSetting().name(); }) + "\n";
    text += "appVersion: " + field([] { return velvane::NativeApplicationUtil::versionNumber(); }) + "\n";
    text += "memo: " + memo;
    try {
        velvane::CloudLogger::log(text);
    } catch (...) {
        // A report that cannot be sent is dropped; the player has the dialog.
    }
}

void dialog(const std::string& title, const std::string& message) {
    try {
        velvane::NativeUi::showConfirmDialog(title, message);
    } catch (...) {
        // Without a stage to show it on (a headless tool), the report still goes out.
    }
}

bool isValue(const rt::Value& v) { return !v.isNullish(); }

// The value in the file, or nothing when it is missing, empty or does not decode to a value.
// Decoding errors are handed to onError.
template <class OnError>
std::optional<rt::Value> decodeFile(const std::string& path, OnError&& onError) {
    try {
        if (!rt::File::exists(path) || rt::File::size(path) == 0) return std::nullopt;
        rt::Value v = rt::Amf3::decode(rt::File::readBytes(path));
        if (isValue(v)) return v;
    } catch (...) {
        onError(std::current_exception());
    }
    return std::nullopt;
}

void failWrite(const std::string& file) {
    SyncedFile::removeQuietly(file + ".tmp");
    dialog("データ保存失敗",
           fileName(file) + "のデータ保存に失敗しました。端末の空き容量が不足している可能性があります。");
}

}  // namespace

void ObjectPersistencer::write(const std::string& name, const rt::Value& obj) {
    writeToFile(Directories::documentsDirectory() + name, obj);
}

rt::Value ObjectPersistencer::read(const std::string& name) {
    return readFromFile(Directories::documentsDirectory() + name);
}

void ObjectPersistencer::remove(const std::string& name) {
    SyncedFile::removeQuietly(Directories::documentsDirectory() + name);
}

void ObjectPersistencer::writeToCache(const std::string& name, const rt::Value& obj) {
    writeToFile(Directories::cachesDirectory() + name, obj);
}

rt::Value ObjectPersistencer::readFromCache(const std::string& name) {
    return readFromFile(Directories::cachesDirectory() + name);
}

void ObjectPersistencer::removeFromCache(const std::string& name) {
    SyncedFile::removeQuietly(Directories::cachesDirectory() + name);
}

void ObjectPersistencer::writeToFile(const std::string& file, const rt::Value& obj) {
    const std::string name = fileName(file);
    const std::string temp = file + ".tmp";
    const std::string memo = "FileName=" + name;

    bool opened = false;
    std::vector<uint8_t> bytes;
    try {
        bytes = rt::Amf3::encode(obj);
        // A one-byte form (null, undefined) is no save: it could not be told from a damaged file.
        if (bytes.size() <= 1) {
            failWrite(file);
            return;
        }
        SyncedFile::write(temp, bytes, &opened);
    } catch (...) {
        report(std::current_exception(), "write", "open or write", memo + " ,is_open=" + (opened ? "true" : "false"));
        failWrite(file);
        return;
    }

    try {
        std::vector<uint8_t> back = rt::File::readBytes(temp);
        if (back != bytes) throw rt::IOError("Error #2038: File I/O Error. " + temp + " does not hold what was written", 2038);
        rt::Amf3::decode(back);
    } catch (...) {
        report(std::current_exception(), "write", "verify", memo);
        failWrite(file);
        return;
    }

    // A damaged F is not rotated into the backups: they keep the good generations. The new F
    // goes in place before the staged backups, so a failed rename changes nothing.
    BackupService::Staged staged;
    if (decodeFile(file, [](const std::exception_ptr&) {})) {
        try {
            staged = BackupService::stage(file, BACKUP_GENERATION);
        } catch (...) {
            report(std::current_exception(), "write", "BackupService.backup", memo);
            failWrite(file);
            return;
        }
    }
    try {
        SyncedFile::rename(temp, file);
    } catch (...) {
        report(std::current_exception(), "write", "rename", memo);
        BackupService::discard(staged);
        failWrite(file);
        return;
    }
    try {
        BackupService::commit(staged);
        if (staged.empty()) SyncedFile::syncFolderOf(file);
    } catch (...) {
        // The value is saved; only a backup generation could not be moved on.
        report(std::current_exception(), "write", "BackupService.backup", memo);
        BackupService::discard(staged);
    }
}

rt::Value ObjectPersistencer::readFromFile(const std::string& file) {
    const std::string name = fileName(file);
    bool mainPresent = false;
    try {
        mainPresent = rt::File::exists(file) && rt::File::size(file) > 0;
    } catch (...) {
    }
    if (auto v = decodeFile(file, [&](const std::exception_ptr& e) { report(e, "read", "open or read", "FileName=" + name); })) {
        return *v;
    }

    bool backupPresent = false;
    for (int g = 1; g <= BACKUP_GENERATION; ++g) {
        const std::string path = BackupService::generationPath(file, g);
        try {
            if (rt::File::exists(path) && rt::File::size(path) > 0) backupPresent = true;
        } catch (...) {
        }
        auto v = decodeFile(path, [&](const std::exception_ptr& e) {
            report(e, "readFromBackupFile", "open or read", "FilePath=" + path);
        });
        if (v) {
            dialog("バックアップ復元",
                   name + "のデータが破損しているため、バックアップからデータを読み込みました。");
            return *v;
        }
    }
    // A first start has neither file nor backups: no dialog then.
    if (mainPresent || backupPresent) {
        dialog("データ読込失敗", name + "のデータとバックアップが破損しているため、読み込むことができません。");
    }
    return nullptr;
}

}  // namespace tovaro
