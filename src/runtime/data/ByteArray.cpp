/*
 * Reads and writes big-endian numbers, text and AMF3 values at a moving position in one growable
 * vector. Reads obtain their bytes through take and non-empty writes through put; both check
 * first, then advance the position and return a pointer, and put also grows the buffer. Such a
 * pointer holds only until the vector is next resized. Operations made of several parts check or
 * build the whole before moving the position, so a failure does not leave it halfway.
 */
#include "runtime/data/ByteArray.h"

#include <bit>
#include <cstring>

#include "runtime/base/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/data/Value.h"

namespace rt {

namespace {

[[noreturn]] void endOfFile() { throw Error("Error #2030: End of file was encountered.", 2030); }
[[noreturn]] void outOfBounds() { throw RangeError("Error #2006: The supplied index is out of bounds.", 2006); }

// Earlier bytes end up higher: 01 02 gives 0x0102 = 258. The result holds at most 8 bytes.
uint64_t readBig(const uint8_t* p, size_t count) {
    uint64_t v = 0;
    for (size_t i = 0; i < count; ++i) v = (v << 8) | p[i];
    return v;
}

// Fills from the last byte backwards and drops bits that do not fit: 0x12345 in 2 bytes is stored
// as 23 45.
void writeBig(uint8_t* p, uint64_t v, size_t count) {
    for (size_t i = count; i-- > 0;) {
        p[i] = static_cast<uint8_t>(v);
        v >>= 8;
    }
}

}  // namespace

void ByteArray::setLength(size_t length) {
    bytes_.resize(length);
    if (position_ > length) position_ = length;
}

void ByteArray::clear() {
    bytes_.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    bytes_.shrink_to_fit();
    position_ = 0;
}

const uint8_t* ByteArray::take(size_t count) {
    // Throws before the position moves. Comparing with what is left, not adding count to the
    // position, keeps a huge count from wrapping around.
    if (count > bytesAvailable()) endOfFile();
    const uint8_t* p = bytes_.data() + position_;
    position_ += count;
    return p;
}

uint8_t* ByteArray::put(size_t count) {
    // The first test keeps the subtraction from wrapping, and together they keep position_ + count
    // from overflowing.
    if (position_ > bytes_.max_size() || count > bytes_.max_size() - position_) outOfBounds();
    // Growth also zero-fills a gap: with 4 bytes and position 6, writing 2 gives length 8 with
    // bytes 4 and 5 zero. A write inside the content leaves the length alone.
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    uint8_t* p = bytes_.data() + position_;
    position_ += count;
    return p;
}

void ByteArray::writeBoolean(bool value) { *put(1) = value ? 1 : 0; }
void ByteArray::writeByte(int32_t value) { *put(1) = static_cast<uint8_t>(value); }
// Only the low 16 bits are kept, so -2 is stored as FF FE and out-of-range values wrap without an
// error.
void ByteArray::writeShort(int32_t value) { writeBig(put(2), static_cast<uint32_t>(value), 2); }
void ByteArray::writeInt(int32_t value) { writeBig(put(4), static_cast<uint32_t>(value), 4); }
void ByteArray::writeUnsignedInt(uint32_t value) { writeBig(put(4), value, 4); }
void ByteArray::writeFloat(double value) {
    writeBig(put(4), std::bit_cast<uint32_t>(static_cast<float>(value)), 4);
}
void ByteArray::writeDouble(double value) { writeBig(put(8), std::bit_cast<uint64_t>(value), 8); }

void ByteArray::writeUTF(std::string_view text) {
    // Tested before the length goes out, so a refused text writes nothing.
    if (text.size() > 0xFFFF) outOfBounds();
    writeBig(put(2), text.size(), 2);
    writeUTFBytes(text);
}

void ByteArray::writeUTFBytes(std::string_view text) {
    writeBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void ByteArray::writeBytes(const uint8_t* data, size_t size) {
    if (size == 0) {
        // An empty write still fills the gap up to a position past the end. Returning here also
        // keeps a possibly null data pointer away from memmove.
        if (position_ > bytes_.size()) bytes_.resize(position_);
        return;
    }
    // put may reallocate, so data may point into this buffer only if the write does not grow it.
    std::memmove(put(size), data, size);
}

void ByteArray::writeBytes(const ByteArray& source, size_t offset, size_t length) {
    if (offset > source.length()) outOfBounds();
    // Cannot wrap after the test above. With 10 source bytes and offset 4, length 0 becomes 6; an
    // offset equal to the source length writes no bytes.
    const size_t available = source.length() - offset;
    if (length == 0) length = available;
    if (length > available) outOfBounds();
    // Copy first: the source may be this very buffer.
    const std::vector<uint8_t> chunk(source.bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
                                     source.bytes_.begin() + static_cast<std::ptrdiff_t>(offset + length));
    writeBytes(chunk.data(), chunk.size());
}

void ByteArray::writeObject(const Value& value) {
    // Encoded in full first, so a value the encoder refuses leaves the buffer and position
    // untouched.
    const std::vector<uint8_t> encoded = Amf3::encode(value);
    writeBytes(encoded.data(), encoded.size());
}

bool ByteArray::readBoolean() { return *take(1) != 0; }
// The narrow signed cast extends the sign: FF reads as -1 here and as 255 in readUnsignedByte.
int32_t ByteArray::readByte() { return static_cast<int8_t>(*take(1)); }
uint32_t ByteArray::readUnsignedByte() { return *take(1); }
int32_t ByteArray::readShort() { return static_cast<int16_t>(readBig(take(2), 2)); }
uint32_t ByteArray::readUnsignedShort() { return static_cast<uint32_t>(readBig(take(2), 2)); }
int32_t ByteArray::readInt() { return static_cast<int32_t>(readBig(take(4), 4)); }
uint32_t ByteArray::readUnsignedInt() { return static_cast<uint32_t>(readBig(take(4), 4)); }
// Narrowed to 32 bits first, because bit_cast needs both types to be the same size.
double ByteArray::readFloat() { return std::bit_cast<float>(static_cast<uint32_t>(readBig(take(4), 4))); }
double ByteArray::readDouble() { return std::bit_cast<double>(readBig(take(8), 8)); }

std::string ByteArray::readUTF() {
    if (bytesAvailable() < 2) endOfFile();
    // The length is peeked at without moving. If it says 5 and 3 bytes follow, the call throws
    // with the position still before the length.
    const size_t length = readBig(bytes_.data() + position_, 2);
    if (bytesAvailable() < 2 + length) endOfFile();
    position_ += 2;
    return readUTFBytes(length);
}

std::string ByteArray::readUTFBytes(size_t length) {
    const auto* p = reinterpret_cast<const char*>(take(length));
    // The explicit length keeps NUL bytes inside the text.
    return std::string(p, length);
}

std::vector<uint8_t> ByteArray::readBytes(size_t length) {
    const uint8_t* p = take(length);
    return std::vector<uint8_t>(p, p + length);
}

void ByteArray::readBytes(ByteArray& target, size_t offset, size_t length) {
    if (length == 0) length = bytesAvailable();
    // A separate copy, so target may be this same object. The target's own position is not moved.
    const std::vector<uint8_t> chunk = readBytes(length);
    if (target.bytes_.size() < offset + chunk.size()) target.bytes_.resize(offset + chunk.size());
    std::copy(chunk.begin(), chunk.end(), target.bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
}

Value ByteArray::readObject() {
    if (bytesAvailable() == 0) endOfFile();
    size_t consumed = 0;
    Value value = Amf3::decode(bytes_.data() + position_, bytes_.size() - position_, &consumed);
    // Reached only if decoding did not throw; consumed marks where the next value starts, as
    // decode ignores the bytes after the first.
    position_ += consumed;
    return value;
}

}  // namespace rt
