/*
 * Turns values into bytes and back, with no marks between them, so both sides must list the same
 * values in the same order. Lengths go ahead of texts and blobs as Packed numbers. A fault drops
 * the bytes that are left, so reading can go on without a check after every value.
 */
#include "platform/net/replication/byte_stream.h"

namespace gravlin {
namespace {

constexpr unsigned kPackedBitsPerByte = 7;
constexpr uint8_t kPackedMoreFollows = 0x80;

/// How far the squared length of an orientation may be from 1 before it is no orientation at all.
constexpr float kUnitTolerance = 0.05f;

}  // namespace

void ByteWriter::Write(Packed number) {
    // The lowest seven bits go first: 300 is written as 0xAC, 0x02, while a number below 128 takes
    // a single byte.
    for (; number.value >= kPackedMoreFollows; number.value >>= kPackedBitsPerByte) {
        bytes.push_back(static_cast<uint8_t>(number.value | kPackedMoreFollows));
    }
    bytes.push_back(static_cast<uint8_t>(number.value));
}

void ByteWriter::Write(const std::string& text) {
    Write(Packed{text.size()});
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void ByteWriter::Write(const Bytes& blob) {
    Write(Packed{blob.size()});
    WriteRaw(blob);
}

ByteView ByteReader::ReadRaw(uint64_t count) {
    if (count > rest.size()) Fail();
    if (failed) return {};
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

void ByteReader::Fail() {
    failed = true;
    rest = {};
}

void ByteReader::Read(Packed& number) {
    number.value = 0;
    // Ten bytes at most, with shifts from 0 to 63. After a fault the byte stays 0, which ends the
    // loop.
    for (unsigned shift = 0; shift < 64; shift += kPackedBitsPerByte) {
        uint8_t byte = 0;
        Read(byte);
        number.value |= static_cast<uint64_t>(byte & ~kPackedMoreFollows) << shift;
        if (!(byte & kPackedMoreFollows)) return;
    }
    Fail();
}

void ByteReader::Read(bool& flag) {
    uint8_t byte = 0;
    Read(byte);
    flag = byte != 0;
}

void ByteReader::Read(std::string& text) {
    text = AsText(ReadRaw(ReadLength()));
}

void ByteReader::Read(Bytes& blob) {
    const ByteView raw = ReadRaw(ReadLength());
    blob.assign(raw.begin(), raw.end());
}

void ByteReader::Read(Quat& q) {
    (*this)(q.x, q.y, q.z, q.w);
    // All zero is how a record that nobody has written yet looks.
    const float lengthSquared = glm::dot(q, q);
    // Squared lengths from about 0.95 to 1.05 pass. The negated test makes NaN fail as well.
    if (lengthSquared != 0 && !(std::abs(lengthSquared - 1) <= kUnitTolerance)) Fail();
}

uint64_t ByteReader::ReadLength() {
    Packed length;
    Read(length);
    return length.value;
}

}  // namespace gravlin
