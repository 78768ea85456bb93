#pragma once

#include "engine/core/maths.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// Two copies of the game on one local network. This file: how values travel, all little-endian.
namespace net {

using Bytes = std::vector<std::uint8_t>;

/// What the peer sent cannot be used: it is logged and dropped.
class BadMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `BadMessage` with that complaint unless `isSo`.
void require(bool isSo, const char* complaint);

class Writer {
public:
    const Bytes& bytes() const { return bytes_; }

    Writer& uint16(std::uint16_t value);
    Writer& int32(std::int32_t value);
    /// One to five bytes, fewer for smaller numbers. A negative number travels as its bit pattern.
    Writer& packed(std::uint32_t value);
    Writer& real(float value);
    Writer& flag(bool value);
    /// A count of bytes, then the UTF-8. Throws `BadMessage` from 32768 bytes on.
    Writer& text(std::string_view value);
    Writer& point(Vec3 value);

private:
    Writer& littleEndian(std::uint32_t value, int count);

    Bytes bytes_;
};

/// Each read throws `BadMessage` when the bytes run out or hold no such value.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::uint16_t uint16();
    std::int32_t int32();
    std::uint32_t packed();
    /// A packed number from `lowest` to `highest`, both included.
    int packedWithin(int lowest, int highest);
    /// A finite number no further than `limit` from 0.
    float real(float limit);
    /// Only 1 is true.
    bool flag();
    std::string text();
    Vec3 point(float limit);

    std::span<const std::uint8_t> take(std::size_t count);
    /// Throws when anything is left over.
    void finish() const;

private:
    std::uint32_t littleEndian(int count);

    std::span<const std::uint8_t> rest_;
};

/// A message as it travels: the body's length and the id, 16 bits each, then the body.
Bytes framed(int id, const Writer& body);

}
