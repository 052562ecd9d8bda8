#pragma once
// A growable byte buffer with a read/write position, big-endian as the runtime's ByteArray.
// Reads past the end throw rt::Error #2030 (end of file) and leave the position as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Value;

class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    ByteArray(const uint8_t* data, size_t size) : bytes_(data, data + size) {}

    size_t length() const { return bytes_.size(); }
    // Cuts or zero-fills the content; the position stays within it.
    void setLength(size_t length);
    size_t position() const { return position_; }
    // May lie past the end: reads there fail, a write there zero-fills the gap first.
    void setPosition(size_t position) { position_ = position; }
    size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
    void clear();
    std::vector<uint8_t>& data() { return bytes_; }
    const std::vector<uint8_t>& data() const { return bytes_; }

    // Writes go at the position, overwrite or extend, and advance it.
    void writeBoolean(bool value);
    void writeByte(int32_t value);
    void writeShort(int32_t value);
    void writeInt(int32_t value);
    void writeUnsignedInt(uint32_t value);
    void writeFloat(double value);
    void writeDouble(double value);
    // A 16-bit length, then the UTF-8 bytes; over 65535 bytes throws rt::RangeError #2006.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(const uint8_t* data, size_t size);
    // length 0: everything from offset on. An offset past the end throws rt::RangeError #2006.
    void writeBytes(const ByteArray& source, size_t offset = 0, size_t length = 0);
    // One AMF3 value (rt::Amf3), as the runtime's writeObject.
    void writeObject(const Value& value);

    bool readBoolean();
    int32_t readByte();
    uint32_t readUnsignedByte();
    int32_t readShort();
    uint32_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    // A 32-bit float widened to a double.
    double readFloat();
    double readDouble();
    std::string readUTF();
    std::string readUTFBytes(size_t length);
    std::vector<uint8_t> readBytes(size_t length);
    // Reads into target at offset (growing it); length 0: everything available.
    void readBytes(ByteArray& target, size_t offset = 0, size_t length = 0);
    // One AMF3 value from the position; the position moves past it. Malformed data throws
    // rt::Error and leaves the position as it was.
    Value readObject();

    // The content as text (UTF-8), as the runtime's toString.
    std::string toString() const { return std::string(bytes_.begin(), bytes_.end()); }
    bool operator==(const ByteArray& other) const { return bytes_ == other.bytes_; }

private:
    const uint8_t* take(size_t count);
    uint8_t* put(size_t count);

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace rt
