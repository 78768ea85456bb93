/*
 * Converts the guest's messages to and from the form in which they travel. Each Serialize writes
 * its fields in the order in which the matching Deserialize reads them, so the two have to change
 * together. Writing checks nothing; reading holds the numbers, enums and list lengths of the match
 * data to their ranges and throws at the first bad one, which leaves the message partly filled.
 */
#include "network/messages.h"

#include "network/mp_match.h"

namespace {

// Slots count from 0: with eleven of them the last is 10, and an index of 11 is refused.
constexpr int lastSlot = Tactic::slots - 1;
constexpr int abilityPlaces = 5;
/// Abilities lift a shown attribute above 30, but nowhere near this.
constexpr int highestAttribute = 200;
constexpr float largestBonus = 10;

template <class Enum>
Enum memberOf(std::int64_t value)
{
    // The cast accepts numbers that name no enumerator. Such a value has an empty enumName, so
    // gaps inside the enum are refused as well as numbers beyond its ends.
    const auto member = static_cast<Enum>(value);
    net::require(!enumName(member).empty(), "a value is out of range");
    return member;
}

template <class Enum>
void readSlots(net::Reader& reader, std::array<Enum, Tactic::slots>& slots)
{
    // The array has a fixed size, so a list of another length would leave the reader out of step
    // with the fields behind it.
    net::require(reader.uint16() == slots.size(), "a list of slots is not eleven long");
    for (Enum& slot : slots)
        slot = memberOf<Enum>(reader.packed());
}

template <class Enum>
void writeSlots(net::Writer& writer, const std::array<Enum, Tactic::slots>& slots)
{
    writer.uint16(Tactic::slots);
    for (const Enum slot : slots)
        writer.packed(static_cast<int>(slot));
}

}

void MP_Message_ClientTest::Deserialize(net::Reader& reader)
{
    myInt = static_cast<int>(reader.packed());
    myString = reader.text();
    myBool = reader.flag();
}

void MP_Message_ClientTest::Serialize(net::Writer& writer) const
{
    writer.packed(myInt).text(myString).flag(myBool);
}

void MP_Message_ClientTeamData::Deserialize(net::Reader& reader)
{
    name = reader.text();
    // Counted in bytes, not characters: 256 pass, 257 throw.
    net::require(name.size() <= MP_Match::longestName, "the name is too long");
    quality = reader.packedWithin(0, highestAttribute);
    // The formation travels as int32 but the enums of the slots as packed numbers; each has to be
    // read by the call that matches its writing.
    formation = memberOf<Football::Formation>(reader.int32());
    readSlots(reader, formation_length_attack);
    readSlots(reader, formation_across_attack);
}

void MP_Message_ClientTeamData::Serialize(net::Writer& writer) const
{
    writer.text(name).packed(quality).int32(static_cast<int>(formation));
    writeSlots(writer, formation_length_attack);
    writeSlots(writer, formation_across_attack);
}

void MP_Message_ClientMemberData::Deserialize(net::Reader& reader)
{
    index = reader.packedWithin(0, lastSlot);
    for (int& attribute : attributes)
        attribute = reader.packedWithin(0, highestAttribute);
    potential = reader.real(highestAttribute);
}

void MP_Message_ClientMemberData::Serialize(net::Writer& writer) const
{
    writer.packed(index);
    for (const int attribute : attributes)
        writer.packed(attribute);
    writer.real(potential);
}

void MP_Message_ClientMemberAbilitiesData::Deserialize(net::Reader& reader)
{
    index = reader.packedWithin(0, lastSlot);
    // Places count from 1 to 5, unlike the index above, which counts from 0.
    abilityNum = reader.packedWithin(1, abilityPlaces);
    ability = memberOf<Football::Special>(reader.packed());
    bonus = reader.real(largestBonus);
    for (float& attributeBonus : attributeBonuses)
        attributeBonus = reader.real(largestBonus);
}

void MP_Message_ClientMemberAbilitiesData::Serialize(net::Writer& writer) const
{
    writer.packed(index).packed(abilityNum).packed(static_cast<int>(ability)).real(bonus);
    for (const float attributeBonus : attributeBonuses)
        writer.real(attributeBonus);
}
