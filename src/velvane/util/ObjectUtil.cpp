/*
 * Moves runtime values through AMF3 bytes, either to and from a file or through a memory buffer to
 * copy them. The proxy variants unwrap the proxy first, so the proxy itself is never encoded.
 */
#include "velvane/util/ObjectUtil.h"

#include "runtime/base/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/ByteArray.h"
#include "runtime/storage/File.h"

namespace velvane {

ObjectUtil::ObjectUtil() { throw rt::IllegalOperationError("インスタンスを作成できません。"); }

void ObjectUtil::writeObject(const std::string& file, const rt::Value& value) {
    const std::vector<uint8_t> bytes = rt::Amf3::encode(value);
    rt::File::writeBytes(file, bytes);
}

rt::Value ObjectUtil::readObject(const std::string& file) {
    if (!rt::File::exists(file)) return rt::Value::null();
    return rt::Amf3::decode(rt::File::readBytes(file));
}

void ObjectUtil::writeObjectProxy(const std::string& file, const rt::ObjectProxy& proxy) {
    writeObject(file, proxy.object());
}

rt::Value ObjectUtil::objectProxtyToObject(const rt::ObjectProxy& proxy) {
    rt::ByteArray buffer;
    buffer.writeObject(proxy.object());
    // Writing leaves the position behind the last byte; without the rewind the read would start
    // there instead of at the value.
    buffer.setPosition(0);
    return buffer.readObject();
}

}  // namespace velvane
