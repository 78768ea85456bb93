/*
 * Turns values into bytes and back. `Writer` appends to a vector it owns, while `Reader` takes
 * bytes off the front of a span it only views, so those bytes must outlive it. Values carry no
 * type tags, so both sides must name the same types in the same order. Every failed check goes
 * through `require` and ends in `BadMessage`.
 */
#include "engine/net/wire.h"

#include <bit>

namespace net {
namespace {

constexpr std::size_t textLimit = 32768;

// A packed number's first byte tells its form.
constexpr std::uint32_t largestInOneByte = 240;
// 240 + 8 * 256: the eight leads 241 to 248 each cover 256 values. The next bound is 2288 + 65536,
// all that two further bytes can hold.
constexpr std::uint32_t firstInThreeBytes = 2288;
constexpr std::uint32_t firstInFourBytes = 67824;
constexpr std::uint32_t firstInFiveBytes = 1 << 24;
constexpr std::uint32_t twoByteLead = 241, threeByteLead = 249, fourByteLead = 250, fiveByteLead = 251;

}

void require(bool isSo, const char* complaint)
{
    if (!isSo)
        throw BadMessage(complaint);
}

// Bits above `count` bytes are dropped, which `packed` relies on to write just the low byte of an
// excess.
Writer& Writer::littleEndian(std::uint32_t value, int count)
{
    for (int byte = 0; byte < count; ++byte)
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
    return *this;
}

Writer& Writer::uint16(std::uint16_t value)
{
    return littleEndian(value, 2);
}

Writer& Writer::int32(std::int32_t value)
{
    return littleEndian(value, 4);
}

Writer& Writer::packed(std::uint32_t value)
{
    if (value <= largestInOneByte)
        return littleEndian(value, 1);
    if (value < firstInThreeBytes) {
        // For 1000 the excess is 760, written as 243 (241 + 2) and 248; reading gives 240 + 2 *
        // 256 + 248.
        const std::uint32_t excess = value - largestInOneByte;
        return littleEndian(twoByteLead + (excess >> 8), 1).littleEndian(excess, 1);
    }
    if (value < firstInFourBytes) {
        const std::uint32_t excess = value - firstInThreeBytes;
        // The high byte goes first here, unlike elsewhere: 5000 leaves 2712, written as 249, 10,
        // 152.
        return littleEndian(threeByteLead, 1).littleEndian(excess >> 8, 1).littleEndian(excess, 1);
    }
    if (value < firstInFiveBytes)
        return littleEndian(fourByteLead, 1).littleEndian(value, 3);
    return littleEndian(fiveByteLead, 1).littleEndian(value, 4);
}

Writer& Writer::real(float value)
{
    return littleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

Writer& Writer::flag(bool value)
{
    return littleEndian(value, 1);
}

Writer& Writer::text(std::string_view value)
{
    require(value.size() < textLimit, "a text is too long");
    uint16(static_cast<std::uint16_t>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
}

Writer& Writer::point(Vec3 value)
{
    return real(value.x).real(value.y).real(value.z);
}

std::span<const std::uint8_t> Reader::take(std::size_t count)
{
    // Checked before anything is taken, so a failed read leaves the rest as it was.
    require(count <= rest_.size(), "it is too short");
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

void Reader::finish() const
{
    require(rest_.empty(), "it is too long");
}

std::uint32_t Reader::littleEndian(int count)
{
    std::uint32_t value = 0;
    for (int shift = 0; const std::uint32_t byte : take(count)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

std::uint16_t Reader::uint16()
{
    return static_cast<std::uint16_t>(littleEndian(2));
}

std::int32_t Reader::int32()
{
    return static_cast<std::int32_t>(littleEndian(4));
}

std::uint32_t Reader::packed()
{
    const std::uint32_t lead = littleEndian(1);
    if (lead <= largestInOneByte)
        return lead;
    if (lead < threeByteLead)
        return largestInOneByte + ((lead - twoByteLead) << 8) + littleEndian(1);
    if (lead == threeByteLead) {
        // Read in a statement of its own, because C++ does not fix which operand of a sum is
        // evaluated first.
        const std::uint32_t high = littleEndian(1);
        return firstInThreeBytes + (high << 8) + littleEndian(1);
    }
    return littleEndian(lead == fourByteLead ? 3 : 4);
}

int Reader::packedWithin(int lowest, int highest)
{
    // A number too large for an int turns negative here, so a lowest of 0 refuses it as well.
    const auto value = static_cast<int>(packed());
    require(value >= lowest && value <= highest, "a whole number is out of range");
    return value;
}

float Reader::real(float limit)
{
    const auto value = std::bit_cast<float>(littleEndian(4));
    // Any comparison with NaN is false, so this one test refuses NaN and the infinities too.
    require(std::abs(value) <= limit, "a number is out of range or not finite");
    return value;
}

bool Reader::flag()
{
    return littleEndian(1) == 1;
}

std::string Reader::text()
{
    const std::size_t count = uint16();
    require(count < textLimit, "a text is too long");
    const auto bytes = take(count);
    return {bytes.begin(), bytes.end()};
}

Vec3 Reader::point(float limit)
{
    // Braces fix the order x, y, z; the arguments of an ordinary call could be read in any order.
    return Vec3{real(limit), real(limit), real(limit)};
}

Bytes framed(int id, const Writer& body)
{
    // The length counts the body alone: a body of 3 bytes travels as 7.
    Bytes bytes = Writer().uint16(static_cast<std::uint16_t>(body.bytes().size())).uint16(id).bytes();
    bytes.insert(bytes.end(), body.bytes().begin(), body.bytes().end());
    return bytes;
}

}
