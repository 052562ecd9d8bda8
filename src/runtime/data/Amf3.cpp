/*
 * Turns values into AMF3 bytes and back. Encoding walks a value recursively through a Writer that
 * appends to a vector; decoding walks the bytes through a Reader that throws on what it cannot
 * accept. Both number strings, objects and class traits in order of first appearance and use those
 * numbers for repeats, so a change to when one side takes a number needs the same change on the
 * other. Both also bound how deep values may nest, as each level is a recursive call.
 */
#include "runtime/data/Amf3.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/base/Error.h"
#include "runtime/data/ClassAliasRegistry.h"

namespace rt {

namespace {

// The byte that opens each value and tells how the rest is laid out. The writer emits no XML or
// dictionary marker, and the reader refuses them.
enum Marker : uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

// A signed integer has 29 bits in this format, so it runs from -268435456 to 268435455.
constexpr int32_t kIntMin = -(1 << 28);
constexpr int32_t kIntMax = (1 << 28) - 1;
// Lengths and counts travel shifted left by one in a U29.
constexpr size_t kMaxCount = (1u << 28) - 1;

[[noreturn]] void malformed(const std::string& what) { throw Error("Malformed AMF3 data: " + what); }
[[noreturn]] void endOfFile() { throw Error("Error #2030: End of file was encountered.", 2030); }

// Appends one value, with all it holds, to a vector. The vector is kept longer than the data, and
// length_ marks where the written bytes really end. The tables last as long as the writer, so one
// writer stands for one stream.
class Writer {
public:
    // Writes into out from its current end; finish() trims the spare room.
    explicit Writer(std::vector<uint8_t>& out) : out_(out), length_(out.size()) { out_.resize(length_ + 256); }
    void finish() { out_.resize(length_); }

    void value(const Value& v) {
        switch (v.type()) {
            case Value::Type::Undefined: byte(kUndefined); break;
            case Value::Type::Null: byte(kNull); break;
            case Value::Type::Bool: byte(v.asBool() ? kTrue : kFalse); break;
            case Value::Type::Int: integer(v.asInt()); break;
            case Value::Type::Double: number(v.asNumber()); break;
            case Value::Type::String:
                byte(kString);
                string(v.asString());
                break;
            case Value::Type::Date:
                byte(kDate);
                ++objectCount_;  // a date takes a slot in the reader's object table
                // The low bit 1 says that the date follows in place; dates are not looked up for a
                // repeat.
                u29(1);
                bigEndian(std::bit_cast<uint64_t>(v.asDate()), 8);
                break;
            case Value::Type::Array: array(v.asArray(), v.isShared()); break;
            case Value::Type::Object: object(v.asObject(), v.isShared()); break;
            case Value::Type::Bytes: bytes(v.asBytes(), v.isShared()); break;
            case Value::Type::Vector: vector(v.asVector(), v.isShared()); break;
        }
    }

private:
    // Claims n bytes after the written end and returns their start, at least doubling the vector
    // when it is too short. The pointer is good until the next call, which may move the storage.
    uint8_t* room(size_t n) {
        if (n > out_.size() - length_) out_.resize(std::max(out_.size() * 2, length_ + n));
        uint8_t* p = out_.data() + length_;
        length_ += n;
        return p;
    }

    void byte(uint8_t b) { *room(1) = b; }

    void raw(const uint8_t* data, size_t n) {
        if (n) std::memcpy(room(n), data, n);
    }

    // Fills from the last byte to the first, taking the low eight bits each time: 0x01020304 with
    // a count of 4 gives 01 02 03 04.
    void bigEndian(uint64_t v, int count) {
        uint8_t* p = room(static_cast<size_t>(count));
        for (int i = count - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<uint8_t>(v);
    }

    // Writes a 29-bit number in one to four bytes, seven bits each with the high bit meaning that
    // more follow, except that a fourth byte carries eight. 300 becomes 0x82 0x2C, from 300 >> 7 =
    // 2 and 300 & 0x7F = 44. The mask turns a negative integer into its 29-bit form, so -1 becomes
    // four bytes of 0xFF.
    void u29(uint32_t v) {
        v &= 0x1FFFFFFF;
        if (v < 0x80) {
            byte(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            byte(static_cast<uint8_t>((v >> 7) | 0x80));
            byte(static_cast<uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            byte(static_cast<uint8_t>((v >> 14) | 0x80));
            byte(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
            byte(static_cast<uint8_t>(v & 0x7F));
        } else {
            byte(static_cast<uint8_t>((v >> 22) | 0x80));
            byte(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
            byte(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
            byte(static_cast<uint8_t>(v & 0xFF));
        }
    }

    // Refuses a size that would lose its top bit when a header shifts it left by one.
    static uint32_t count(size_t n) {
        if (n > kMaxCount) throw RangeError("AMF3 cannot hold more than 268435455 elements or bytes", 2006);
        return static_cast<uint32_t>(n);
    }

    // The low bit tells contents in place from a table reference: five elements give the header
    // 11, a reference to slot 5 gives 10.
    void inlineHeader(size_t n) { u29((count(n) << 1) | 1); }

    void integer(int32_t i) {
        // A double holds any 32-bit integer exactly, but such a value is read back with the type
        // Double, not Int.
        if (i < kIntMin || i > kIntMax) return number(i);
        byte(kInteger);
        u29(static_cast<uint32_t>(i));
    }

    void number(double d) {
        byte(kDouble);
        bigEndian(std::bit_cast<uint64_t>(d), 8);
    }

    // A string without marker (values, member names, class names); the empty string is never
    // referenced.
    void string(std::string_view s) {
        // 0x01 is the in-place header of length 0. No table number is taken, and the reader takes
        // none for it either.
        if (s.empty()) return byte(0x01);
        if (const auto it = strings_.find(s); it != strings_.end()) return u29(it->second << 1);
        inlineHeader(s.size());
        strings_.emplace(s, static_cast<uint32_t>(strings_.size()));
        raw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    }

    // Writes a reference and returns true when the container was written before; else takes
    // its slot. A container held only once is not looked for again.
    bool reference(const void* p, bool shared) {
        // An unshared container is not remembered, but it still uses up a number, or later
        // references would point at the wrong slot in the reader.
        if (!shared) {
            ++objectCount_;
            return false;
        }
        // emplace keeps an existing entry, so one lookup either finds the earlier number or claims
        // the next one.
        const auto [it, added] = objects_.emplace(p, objectCount_);
        if (!added) {
            u29(it->second << 1);
            return true;
        }
        ++objectCount_;
        return false;
    }

    // Counts one level of depth for as long as it is in scope. The constructor takes its count
    // back before throwing, because no destructor runs for an object whose constructor failed.
    struct Nesting {
        explicit Nesting(int& depth) : depth_(depth) {
            if (++depth_ > Amf3::kMaxDepth) {
                --depth_;
                throw Error("AMF3: value nested deeper than " + std::to_string(Amf3::kMaxDepth) + " levels");
            }
        }
        ~Nesting() { --depth_; }
        int& depth_;
    };

    // Writes the named members, an empty name to close them, then the dense elements. The object
    // number is taken before any member is written, so containers inside get later numbers, in the
    // order the reader hands them out.
    void array(const ValueArray& a, bool shared) {
        byte(kArray);
        if (reference(&a, shared)) return;
        Nesting nesting(depth_);
        inlineHeader(a.size());
        for (const auto& [name, member] : a.named()) {
            if (name.empty()) continue;  // the empty name ends the list in the format
            string(name);
            value(member);
        }
        byte(0x01);
        for (const auto& e : a.elements()) value(e);
    }

    // Describes a class in full the first time and by index afterwards. The pointer lookup is the
    // quick way; the shape lookup lets separate traits objects with the same name, dynamic flag
    // and sealed names share one index. For a dynamic class A with x and y the shape is A, 1, 0,
    // x, 0, y, where the numbers are single bytes.
    void traits(const ClassTraits& t) {
        if (const auto it = traitsByPointer_.find(&t); it != traitsByPointer_.end())
            return u29((it->second << 2) | 1);
        std::string shape = t.className();
        shape.push_back(t.isDynamic() ? '\1' : '\0');
        for (const auto& name : t.sealedNames()) {
            shape.push_back('\0');
            shape += name;
        }
        if (const auto it = traitsByShape_.find(shape); it != traitsByShape_.end()) {
            traitsByPointer_.emplace(&t, it->second);
            return u29((it->second << 2) | 1);
        }
        // Counted by shapes, not by pointers, since several pointers may map to one index.
        const auto index = static_cast<uint32_t>(traitsByShape_.size());
        traitsByShape_.emplace(std::move(shape), index);
        traitsByPointer_.emplace(&t, index);
        if (t.sealedNames().size() > (kMaxCount >> 3)) throw RangeError("AMF3: too many sealed members", 2006);
        // The two low bits say that object and traits are both in place, 8 marks a dynamic class,
        // and the count sits above them: three sealed names on a dynamic class give 48 + 8 + 3 =
        // 59.
        u29(static_cast<uint32_t>(t.sealedNames().size() << 4) | (t.isDynamic() ? 0x08 : 0) | 0x03);
        string(t.className());
        for (const auto& name : t.sealedNames()) string(name);
    }

    void object(const ValueObject& o, bool shared) {
        byte(kObject);
        if (reference(&o, shared)) return;
        Nesting nesting(depth_);
        traits(*o.traits());
        // Sealed values carry no names; the reader pairs them with the names in the traits by
        // position.
        for (const auto& v : o.sealedValues()) value(v);
        if (!o.isDynamic()) return;
        for (const auto& [name, member] : o.dynamicMembers()) {
            if (name.empty()) continue;
            string(name);
            value(member);
        }
        byte(0x01);
    }

    void bytes(const ByteArray& b, bool shared) {
        byte(kByteArray);
        if (reference(&b, shared)) return;
        inlineHeader(b.length());
        raw(b.data().data(), b.length());
    }

    // Numbers follow the fixed flag as bare 4 or 8 byte items without markers. Object elements are
    // whole values behind the name of their type, so they alone can recurse and count as a nesting
    // level.
    void vector(const TypedVector& v, bool shared) {
        switch (v.kind()) {
            case TypedVector::Kind::Int: byte(kVectorInt); break;
            case TypedVector::Kind::Uint: byte(kVectorUint); break;
            case TypedVector::Kind::Double: byte(kVectorDouble); break;
            case TypedVector::Kind::Object: byte(kVectorObject); break;
        }
        if (reference(&v, shared)) return;
        inlineHeader(v.size());
        byte(v.fixed() ? 1 : 0);
        switch (v.kind()) {
            case TypedVector::Kind::Int:
                for (int32_t i : v.ints()) bigEndian(static_cast<uint32_t>(i), 4);
                break;
            case TypedVector::Kind::Uint:
                for (uint32_t u : v.uints()) bigEndian(u, 4);
                break;
            case TypedVector::Kind::Double:
                for (double d : v.numbers()) bigEndian(std::bit_cast<uint64_t>(d), 8);
                break;
            case TypedVector::Kind::Object: {
                Nesting nesting(depth_);
                string(v.elementType());
                for (const auto& e : v.values()) value(e);
                break;
            }
        }
    }

    std::vector<uint8_t>& out_;
    size_t length_;
    // The keys are views, not copies, so the texts they point to have to stay in place while the
    // writer is in use.
    std::unordered_map<std::string_view, uint32_t> strings_;
    std::unordered_map<const void*, uint32_t> objects_;
    // The next object number. It also counts dates and unshared containers, which objects_ does
    // not list, so it can be larger than that map.
    uint32_t objectCount_ = 0;
    std::unordered_map<const ClassTraits*, uint32_t> traitsByPointer_;
    std::unordered_map<std::string, uint32_t> traitsByShape_;
    int depth_ = 0;
};

// Decodes one value from a range of bytes, with p_ moving from begin_ towards end_. Reads check
// the bytes left before they move on, and a count is held against them before memory is set aside
// for it. The tables fill in reading order, which gives entries the numbers the writer gave them.
class Reader {
public:
    Reader(const uint8_t* data, size_t size, const ClassAliasRegistry& registry)
        : begin_(data), p_(data), end_(data + size), registry_(registry),
          // Referenced strings are copied; this bounds what a small input can blow up into.
          stringBudget_(size * 64 + (size_t{1} << 20)) {}

    Value value() {
        const uint8_t marker = byte();
        switch (marker) {
            case kUndefined: return {};
            case kNull: return nullptr;
            case kFalse: return false;
            case kTrue: return true;
            case kInteger: {
                const uint32_t u = u29();
                // Bit 28 is the sign: 0x1FFFFFFF minus 0x20000000 wraps to 0xFFFFFFFF, which is -1
                // as a signed integer.
                return static_cast<int32_t>(u & 0x10000000 ? u - 0x20000000u : u);
            }
            case kDouble: return std::bit_cast<double>(bigEndian(8));
            case kString: return Value(string());
            case kDate: return date();
            case kArray: return array();
            case kObject: return object();
            case kByteArray: return bytes();
            case kVectorInt:
            case kVectorUint:
            case kVectorDouble:
            case kVectorObject: return vector(marker);
            case kXmlDoc:
            case kXml: malformed("XML is not supported (at byte " + std::to_string(offset() - 1) + ")");
            case kDictionary: malformed("dictionaries are not supported (at byte " + std::to_string(offset() - 1) + ")");
            default: malformed("unknown type marker " + std::to_string(marker) + " at byte " + std::to_string(offset() - 1));
        }
    }

    size_t offset() const { return static_cast<size_t>(p_ - begin_); }

private:
    size_t remaining() const { return static_cast<size_t>(end_ - p_); }

    uint8_t byte() {
        if (p_ == end_) endOfFile();
        return *p_++;
    }

    uint64_t bigEndian(size_t count) {
        if (remaining() < count) endOfFile();
        uint64_t v = 0;
        for (size_t i = 0; i < count; ++i) v = (v << 8) | p_[i];
        p_ += count;
        return v;
    }

    // Three bytes give seven bits each and a fourth is taken whole, making 21 + 8 = 29 bits, so a
    // number ends after four bytes whatever their high bits are.
    uint32_t u29() {
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            const uint8_t b = byte();
            if (!(b & 0x80)) return (v << 7) | b;
            v = (v << 7) | (b & 0x7F);
        }
        return (v << 8) | byte();
    }

    // A count that must fit in the bytes left, each element taking at least elementBytes.
    size_t checkedCount(uint32_t n, size_t elementBytes, const char* what) {
        // Dividing the bytes left, instead of multiplying n, leaves nothing to overflow: 1000
        // doubles with 80 bytes left are refused, as 1000 is more than 80 / 8 = 10.
        if (n > remaining() / elementBytes)
            malformed(std::string(what) + " of " + std::to_string(n) + " elements exceeds the " +
                      std::to_string(remaining()) + " bytes left");
        return n;
    }

    // A string without marker, as a reference into the table (stable: the table is a deque).
    const std::string& stringRef() {
        // An empty string has no table entry, so the returned reference needs an object that
        // outlives the call.
        static const std::string empty;
        const uint32_t header = u29();
        const uint32_t n = header >> 1;
        if (!(header & 1)) {
            if (n >= strings_.size()) malformed("string reference " + std::to_string(n) + " out of range");
            const std::string& s = strings_[n];
            // A repeat costs the input a few bytes however long the string is, so it is charged to
            // the budget; an in-place string is already bounded by its own bytes.
            spend(s.size());
            return s;
        }
        if (n == 0) return empty;
        if (n > remaining()) endOfFile();
        strings_.emplace_back(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return strings_.back();
    }

    std::string string() { return stringRef(); }

    // Takes n from the budget or throws. An input of 1000 bytes starts with 64000 + 1048576 =
    // 1112576.
    void spend(size_t n) {
        if (n > stringBudget_) malformed("decoded strings exceed the size limit");
        stringBudget_ -= n;
    }

    struct Nesting {
        explicit Nesting(int& depth) : depth_(depth) {
            if (++depth_ > Amf3::kMaxDepth) malformed("nested deeper than " + std::to_string(Amf3::kMaxDepth) + " levels");
        }
        ~Nesting() { --depth_; }
        int& depth_;
    };

    // Object-table reference in a header whose low bit is 0.
    Value objectReference(uint32_t header) {
        const uint32_t index = header >> 1;
        if (index >= objects_.size()) malformed("object reference " + std::to_string(index) + " out of range");
        // A pending container is still being read, so a reference to it can only come from inside
        // itself.
        if (pending_[index]) malformed("object reference " + std::to_string(index) + " forms a cycle");
        return objects_[index];
    }

    // Takes the next object number before the contents are read, so that containers inside get
    // later ones. The slot stays pending, and references to it are refused, until finishSlot().
    size_t reserveSlot() {
        objects_.emplace_back();
        pending_.push_back(1);
        return objects_.size() - 1;
    }

    void fillSlot(size_t slot, Value v) { objects_[slot] = std::move(v); }
    void finishSlot(size_t slot) { pending_[slot] = 0; }

    Value date() {
        const uint32_t header = u29();
        if (!(header & 1)) return objectReference(header);
        const Value v = Value::date(std::bit_cast<double>(bigEndian(8)));
        // A date is complete at once, so its slot is never pending, but it must take one because
        // the writer counts it.
        objects_.push_back(v);
        pending_.push_back(0);
        return v;
    }

    Value bytes() {
        const uint32_t header = u29();
        if (!(header & 1)) return objectReference(header);
        const size_t n = header >> 1;
        if (n > remaining()) endOfFile();
        Value v = std::make_shared<ByteArray>(p_, n);
        p_ += n;
        objects_.push_back(v);
        pending_.push_back(0);
        return v;
    }

    Value array() {
        const uint32_t header = u29();
        if (!(header & 1)) return objectReference(header);
        Nesting nesting(depth_);
        const size_t slot = reserveSlot();
        auto a = std::make_shared<ValueArray>();
        fillSlot(slot, a);
        const size_t dense = checkedCount(header >> 1, 1, "array");
        auto& named = a->named();
        // Where each name stands in the list. A repeated name replaces the earlier value and keeps
        // its place: a, b, a leaves a with its last value, followed by b.
        std::unordered_map<std::string, size_t> seen;
        for (;;) {
            std::string name = string();
            if (name.empty()) break;
            Value member = value();
            if (const auto it = seen.find(name); it != seen.end()) {
                named[it->second].second = std::move(member);
                continue;
            }
            seen.emplace(name, named.size());
            named.emplace_back(std::move(name), std::move(member));
        }
        // Checked a second time because the named members have used up bytes since the first
        // check, and the reserve below relies on the count.
        checkedCount(static_cast<uint32_t>(dense), 1, "array");
        auto& elements = a->elements();
        elements.reserve(dense);
        for (size_t i = 0; i < dense; ++i) elements.push_back(value());
        finishSlot(slot);
        return a;
    }

    // Traits as the stream declares them, with where each sealed member goes in the class the
    // reader makes of them.
    struct StreamTraits {
        std::vector<std::string> names;
        bool dynamic = false;
        std::shared_ptr<const ClassTraits> target;  // null: a plain anonymous object
        const std::vector<Value>* defaults = nullptr;
        bool containerDefaults = false;
        std::vector<int> slots;  // >= 0 sealed slot of target, kDynamic, or kDrop
    };
    // Marks for a sealed member that has no slot in the target: kept as a dynamic member, or read
    // and thrown away.
    static constexpr int kDynamic = -1;
    static constexpr int kDrop = -2;

    // Takes the header apart: bit 2 clear means a reference to earlier traits, 8 marks a dynamic
    // class, and the bits from 16 up count the sealed names. 59 is thus a new dynamic class with
    // 59 >> 4 = 3 names.
    const StreamTraits& traits(uint32_t header) {
        if (!(header & 2)) {
            const uint32_t index = header >> 2;
            if (index >= traits_.size()) malformed("traits reference " + std::to_string(index) + " out of range");
            return traits_[index];
        }
        if (header & 4) malformed("externalizable objects are not supported");
        StreamTraits t;
        t.dynamic = (header & 8) != 0;
        const size_t sealed = checkedCount(header >> 4, 1, "sealed member list");
        const std::string& className = stringRef();
        if (!className.empty()) t.target = registry_.traits(className);
        t.names.reserve(sealed);
        for (size_t i = 0; i < sealed; ++i) t.names.push_back(stringRef());
        t.slots.reserve(sealed);
        if (t.target) {
            t.defaults = &registry_.defaults(className);
            for (const auto& d : *t.defaults)
                t.containerDefaults = t.containerDefaults || d.isArray() || d.isObject() || d.isBytes() || d.isVector();
            for (const auto& name : t.names) {
                // The stream may list members in another order than the class, so each name is
                // looked up once here for all objects that use these traits. For a class with a
                // and b, a stream listing b and c gives slot 1 for b, and for c kDynamic or kDrop,
                // depending on whether the class is dynamic.
                const int s = t.target->indexOf(name);
                t.slots.push_back(s >= 0 ? s : t.target->isDynamic() && !name.empty() ? kDynamic : kDrop);
            }
        } else {
            // The empty name cannot travel as a dynamic member, so it is not kept as one.
            for (const auto& name : t.names) t.slots.push_back(name.empty() ? kDrop : kDynamic);
        }
        traits_.push_back(std::move(t));
        return traits_.back();
    }

    Value object() {
        const uint32_t header = u29();
        if (!(header & 1)) return objectReference(header);
        Nesting nesting(depth_);
        const StreamTraits& t = traits(header);
        // Reading traits takes no object number, so this object still gets its number before its
        // members do.
        const size_t slot = reserveSlot();
        std::shared_ptr<ValueObject> o;
        if (t.target && !t.containerDefaults) {
            o = std::make_shared<ValueObject>(t.target, *t.defaults);
        } else if (t.target) {
            // Containers among the defaults are copied for each object; otherwise all objects of
            // the class would share one array and change it for each other.
            std::vector<Value> sealed;
            sealed.reserve(t.defaults->size());
            for (const auto& d : *t.defaults) sealed.push_back(d.deepCopy());
            o = std::make_shared<ValueObject>(t.target, std::move(sealed));
        } else {
            o = std::make_shared<ValueObject>();
        }
        fillSlot(slot, o);
        for (size_t i = 0; i < t.names.size(); ++i) {
            // The value is read even when it will be dropped: the bytes after it and the table
            // numbers it takes depend on that.
            Value member = value();
            const int s = t.slots[i];
            if (s >= 0) {
                o->sealedValues()[static_cast<size_t>(s)] = std::move(member);
            } else if (s == kDynamic) {
                // The names stand in the stream once but can be set on many objects, so each use
                // is charged.
                spend(t.names[i].size());
                o->set(t.names[i], std::move(member));
            }
        }
        if (t.dynamic) {
            for (;;) {
                const std::string& name = stringRef();
                if (name.empty()) break;
                Value member = value();
                // A sealed class keeps only what it declares.
                if (o->isDynamic() || o->traits()->indexOf(name) >= 0) o->set(name, std::move(member));
            }
        }
        finishSlot(slot);
        return o;
    }

    // Vectors of numbers hold nothing that takes an object number, so they are read whole and
    // registered afterwards. A vector of objects has to reserve its slot before its elements take
    // theirs.
    Value vector(uint8_t marker) {
        const uint32_t header = u29();
        if (!(header & 1)) return objectReference(header);
        const uint32_t n = header >> 1;
        const bool fixed = byte() != 0;
        switch (marker) {
            case kVectorInt: {
                std::vector<int32_t> list(checkedCount(n, 4, "Vector.<int>"));
                for (auto& e : list) e = static_cast<int32_t>(static_cast<uint32_t>(bigEndian(4)));
                return registered(TypedVector::ofInt(std::move(list), fixed));
            }
            case kVectorUint: {
                std::vector<uint32_t> list(checkedCount(n, 4, "Vector.<uint>"));
                for (auto& e : list) e = static_cast<uint32_t>(bigEndian(4));
                return registered(TypedVector::ofUint(std::move(list), fixed));
            }
            case kVectorDouble: {
                std::vector<double> list(checkedCount(n, 8, "Vector.<Number>"));
                for (auto& e : list) e = std::bit_cast<double>(bigEndian(8));
                return registered(TypedVector::ofNumber(std::move(list), fixed));
            }
            default: {
                Nesting nesting(depth_);
                const size_t slot = reserveSlot();
                std::string type = string();
                // Checked after the type name, when the bytes left are those the elements can
                // really use; each takes at least its marker.
                const size_t count = checkedCount(n, 1, "Vector.<Object>");
                auto v = TypedVector::ofObject(std::move(type), {}, fixed);
                fillSlot(slot, v);
                auto& values = v->values();
                values.reserve(count);
                for (size_t i = 0; i < count; ++i) values.push_back(value());
                finishSlot(slot);
                return v;
            }
        }
    }

    Value registered(std::shared_ptr<TypedVector> v) {
        objects_.emplace_back(v);
        pending_.push_back(0);
        return v;
    }

    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
    const ClassAliasRegistry& registry_;
    size_t stringBudget_;
    std::deque<std::string> strings_;
    std::vector<Value> objects_;
    // Runs in step with objects_, one entry for each: 1 while that container is being read, 0 once
    // it may be referenced.
    std::vector<uint8_t> pending_;
    // A deque, because object() holds a reference to its traits while nested objects add more.
    std::deque<StreamTraits> traits_;
    int depth_ = 0;
};

}  // namespace

std::vector<uint8_t> Amf3::encode(const Value& value) {
    std::vector<uint8_t> out;
    encode(value, out);
    return out;
}

// Appends to what out already holds. The writer makes the vector longer than its data, so both
// ways out set the length: finish() to the end of the written bytes, the catch block back to the
// length before the call.
void Amf3::encode(const Value& value, std::vector<uint8_t>& out) {
    const size_t start = out.size();
    try {
        Writer writer(out);
        writer.value(value);
        writer.finish();
    } catch (...) {
        out.resize(start);
        throw;
    }
}

// Reads one value from the front of the data. Bytes after it are no error; consumed tells where it
// ended, so a caller can go on from there, and is left untouched when decoding throws. Each call
// starts with empty tables, so references cannot reach into an earlier value.
Value Amf3::decode(const uint8_t* data, size_t size, size_t* consumed, const ClassAliasRegistry* registry) {
    Reader reader(data, size, registry ? *registry : ClassAliasRegistry::instance());
    Value v = reader.value();
    if (consumed) *consumed = reader.offset();
    return v;
}

Value Amf3::decode(const std::vector<uint8_t>& bytes) { return decode(bytes.data(), bytes.size()); }

}  // namespace rt
