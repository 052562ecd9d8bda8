#pragma once
// Files of exactly one AMF3 value, without backups: no header, no trailer, the file is the
// encoding. Objects of registered class aliases come back as their class.
#include <string>

#include "runtime/data/ObjectProxy.h"
#include "runtime/data/Value.h"

namespace velvane {

class ObjectUtil {
public:
    // Construction fails: the class has static members only.
    ObjectUtil();

    // Creates the file and any missing folders, or truncates it, and writes the value.
    // File-system failures throw rt::IOError; a value that cannot be encoded throws before the
    // file is touched.
    static void writeObject(const std::string& file, const rt::Value& value);
    // The value, or null when the file does not exist; an empty or malformed file throws rt::Error.
    static rt::Value readObject(const std::string& file);
    // Writes the proxy's wrapped value: the same file as writeObject of that value.
    static void writeObjectProxy(const std::string& file, const rt::ObjectProxy& proxy);
    // A deep copy of the wrapped value as plain data, through AMF3 bytes.
    static rt::Value objectProxtyToObject(const rt::ObjectProxy& proxy);
};

}  // namespace velvane
