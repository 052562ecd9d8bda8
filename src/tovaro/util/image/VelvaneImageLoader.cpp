/*
 * Serves a picture from its cache record or fetches it, and decodes the bytes either way.
 * getImageIn checks the name, asks cachedBytes for a record of the same address and otherwise lets
 * an ImageFetchHelper fetch, after which the record is written and decoded. Failures found during
 * the call itself go through later, so with a running app the caller hears of them after getImage
 * has returned. Decoders at work sit in one static list shared by all requests.
 */
#include "tovaro/util/image/VelvaneImageLoader.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/display/ImageDecoder.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"
#include "tovaro/util/image/ImageFetchHelper.h"
#include "velvane/development/Console.h"

namespace tovaro {

double VelvaneImageLoader::requestTimeOut = 10;

namespace {

using SuccessCallback = VelvaneImageLoader::SuccessCallback;
using FailureCallback = VelvaneImageLoader::FailureCallback;

// Callbacks never run inside getImage: without a running app there is no later tick to wait for.
void later(std::function<void()> fn) {
    if (rt::App* app = rt::App::current()) app->timers().setTimeout(std::move(fn), 0);
    else fn();
}

void failLater(const FailureCallback& onFailure, std::string text) {
    later([onFailure, text = std::move(text)] {
        if (onFailure) onFailure({rt::net::IOErrorEvent::IO_ERROR, text, 0});
    });
}

// The callers are already reporting a failure or falling back to a fetch, so a delete that fails
// is logged and does not replace that outcome.
void removeQuietly(const std::string& path) {
    try {
        rt::File::remove(path);
    } catch (const std::exception& e) {
        velvane::Console::warning(std::string("cannot delete the picture record: ") + e.what());
    }
}

// The record's bytes when it holds that address. A record that cannot be read is deleted, so it
// is fetched again.
std::optional<std::vector<uint8_t>> cachedBytes(const std::string& path, const std::string& url) {
    if (!rt::File::exists(path)) return std::nullopt;
    try {
        const rt::Value record = rt::Amf3::decode(rt::File::readBytes(path));
        const rt::Value data = record.get("data");
        const rt::Value address = record.get("url");
        if (record.isObject() && data.isBytes() && address.isString()) {
            // A record of another address is intact, so it stays until a fetch overwrites it; if
            // that fetch fails, the record still serves its own address.
            if (address.asString() != url) return std::nullopt;
            return data.asBytes().data();
        }
    } catch (const std::exception&) {
    }
    removeQuietly(path);
    return std::nullopt;
}

void writeRecord(const std::string& path, const std::string& url, const std::vector<uint8_t>& bytes) {
    try {
        rt::Value record = rt::Value::object();
        record.asObject().set("data", rt::Value::bytes(bytes));
        record.asObject().set("url", url);
        rt::File::writeAtomic(path, rt::Amf3::encode(record));
    } catch (const std::exception& e) {
        // The picture is still decoded and handed over; only the next request fetches again.
        velvane::Console::warning(std::string("cannot write the picture record: ") + e.what());
    }
}

// Decoders on their way; each leaves the list when it has delivered.
std::vector<rt::ImageDecoderPtr>& pendingDecoders() {
    // The list owns the running decoders: their listeners capture only a raw pointer, so no
    // decoder keeps itself alive through its own signals.
    static std::vector<rt::ImageDecoderPtr> decoders;
    return decoders;
}

void forget(const rt::ImageDecoder* decoder) {
    auto& list = pendingDecoders();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& d) { return d.get() == decoder; }),
               list.end());
}

void decode(const std::string& path, const std::vector<uint8_t>& bytes, const SuccessCallback& onSuccess,
            const FailureCallback& onFailure) {
    auto decoder = std::make_shared<rt::ImageDecoder>();
    rt::ImageDecoder* raw = decoder.get();
    decoder->sigComplete().add([raw, onSuccess] {
        // Read before forget, which drops the list's reference to the decoder; raw must not be
        // used after that.
        const auto bitmap = raw->bitmap();
        forget(raw);
        if (onSuccess) onSuccess(bitmap);
    });
    decoder->sigError().add([raw, path, onFailure](const std::string& reason) {
        forget(raw);
        // The record is written before decoding, so undecodable bytes left here would be served
        // again on the next request for the same address.
        removeQuietly(path);
        if (onFailure) onFailure({rt::net::IOErrorEvent::IO_ERROR, reason, 0});
    });
    try {
        decoder->loadBytes(bytes, 1);
    } catch (const rt::Error& e) {
        removeQuietly(path);
        failLater(onFailure, std::string(e.name()) + "," + e.message());
        return;
    } catch (const std::exception& e) {
        removeQuietly(path);
        failLater(onFailure, std::string("Error,") + e.what());
        return;
    }
    // Relies on the signals coming after loadBytes has returned: a forget before this line would
    // find nothing to erase.
    pendingDecoders().push_back(std::move(decoder));
}

}  // namespace

VelvaneImageLoader::VelvaneImageLoader() { throw rt::IllegalOperationError("インスタンスを作成できません。"); }

std::string VelvaneImageLoader::cacheDirectory() {
    return rt::Directories::current().applicationStorageDirectory() + FOLDER;
}

void VelvaneImageLoader::getImage(const std::string& name, const std::string& url, SuccessCallback onSuccess,
                                  FailureCallback onFailure) {
    getImageIn(cacheDirectory(), requestTimeOut, name, url, std::move(onSuccess), std::move(onFailure));
}

bool VelvaneImageLoader::hasImage(const std::string& name) { return hasImageIn(cacheDirectory(), name); }

bool VelvaneImageLoader::isSafeName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast a signed char would make bytes from 0x80 up negative: 0xE3, which
        // starts many kana in UTF-8, would be -29, fall below 0x20 and be refused.
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
}

bool VelvaneImageLoader::hasImageIn(const std::string& folder, const std::string& name) {
    // True says only that the file is there, not which address its record holds or whether its
    // bytes decode.
    return isSafeName(name) && rt::File::exists(folder + name);
}

void VelvaneImageLoader::finishDecodesForTest() {
    for (const auto& decoder : pendingDecoders()) decoder->finishWork();
}

void VelvaneImageLoader::getImageIn(const std::string& folder, double timeoutSeconds, const std::string& name,
                                    const std::string& url, SuccessCallback onSuccess, FailureCallback onFailure) {
    if (!isSafeName(name)) {
        failLater(onFailure, "illegal cache name");
        return;
    }
    const std::string path = folder + name;
    if (auto bytes = cachedBytes(path, url)) {
        decode(path, *bytes, onSuccess, onFailure);
        return;
    }
    // Requests are not merged: two calls for one name before a record exists start two fetches,
    // and the record written last stays.
    auto fetch = std::make_shared<ImageFetchHelper>(
        url,
        [path, url, onSuccess, onFailure](const std::vector<uint8_t>& bytes) {
            // Must precede decode, whose failure paths delete this same file.
            writeRecord(path, url, bytes);
            decode(path, bytes, onSuccess, onFailure);
        },
        onFailure);
    fetch->load(timeoutSeconds);
}

}  // namespace tovaro
