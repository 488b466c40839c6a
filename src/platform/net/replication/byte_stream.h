#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"

namespace gravlin {

static_assert(std::endian::native == std::endian::little, "numbers go on the wire as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class T>
concept WireScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// An unsigned number that takes one byte for every seven bits it needs.
struct Packed {
    uint64_t value = 0;

    bool operator==(const Packed&) const = default;
};

/// Appends values one after the other: little-endian, no gaps. Texts and lists are led by their packed length.
/// A record lists its own fields, in wire order, for writing and reading alike:
/// `static void Fields(auto& self, auto& wire) { wire(self.first, self.second); }`
class ByteWriter {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

    void WriteRaw(ByteView raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

    Bytes bytes;

private:
    void Write(Packed number);
    void Write(const std::string& text);
    void Write(const Bytes& blob);
    void Write(const Vec3& v) { (*this)(v.x, v.y, v.z); }
    void Write(const Quat& q) { (*this)(q.x, q.y, q.z, q.w); }

    template <class T>
    void Write(const std::vector<T>& list) {
        Write(Packed{list.size()});
        for (const T& item : list) Write(item);
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (WireScalar<T>) {
            WriteRaw(std::bit_cast<std::array<uint8_t, sizeof(T)>>(value));
        } else {
            T::Fields(value, *this);
        }
    }
};

/// Reads what a ByteWriter wrote, from bytes that a stranger may have made up. It never reads past the end,
/// never allocates for a length that the bytes do not back, and refuses decimals that are not finite. The
/// first fault sticks: read everything, then ask Ok() once.
class ByteReader {
public:
    static constexpr size_t kMaxListLength = 1024;

    explicit ByteReader(ByteView bytes) : rest(bytes) {}

    template <class... Values>
    void operator()(Values&... values) {
        (Read(values), ...);
    }

    /// The next `count` bytes; none, and a fault, when fewer are left.
    ByteView ReadRaw(uint64_t count);

    void Fail();
    bool Ok() const { return !failed; }
    bool AtEnd() const { return rest.empty(); }
    size_t Remaining() const { return rest.size(); }

private:
    void Read(Packed& number);
    void Read(bool& flag);
    void Read(std::string& text);
    void Read(Bytes& blob);
    void Read(Vec3& v) { (*this)(v.x, v.y, v.z); }
    void Read(Quat& q);
    uint64_t ReadLength();

    template <class T>
    void Read(std::vector<T>& list) {
        const uint64_t length = ReadLength();
        if (length > kMaxListLength) Fail();
        list.clear();
        while (Ok() && list.size() < length) Read(list.emplace_back());
    }

    template <class T>
    void Read(T& value) {
        if constexpr (WireScalar<T>) {
            const ByteView raw = ReadRaw(sizeof(T));
            if (!Ok()) return;
            std::memcpy(&value, raw.data(), sizeof(T));
            if constexpr (std::floating_point<T>) {
                if (!std::isfinite(value)) Fail();
            }
        } else {
            T::Fields(value, *this);
        }
    }

    ByteView rest;
    bool failed = false;
};

template <class... Values>
Bytes Encode(const Values&... values) {
    ByteWriter writer;
    writer(values...);
    return std::move(writer.bytes);
}

/// True when the bytes hold exactly these values. On false the values are not to be used.
template <class... Values>
[[nodiscard]] bool Decode(ByteView bytes, Values&... values) {
    ByteReader reader(bytes);
    reader(values...);
    return reader.Ok() && reader.AtEnd();
}

}  // namespace gravlin
