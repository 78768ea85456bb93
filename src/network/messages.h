#pragma once

#include "engine/net/wire.h"
#include "squad/tactic.h"

#include <array>
#include <string>

// What the guest tells the host before the match. `Deserialize` throws `net::BadMessage` for a value out of range.

/// Goalkeeping, tackling, passing, shooting, strength, dribbling, skill and speed, in that order.
template <class T>
using PerAttribute = std::array<T, 8>;

/// Tries the link out, and means nothing to the match.
struct MP_Message_ClientTest {
    static constexpr int id = 32;

    int myInt = 0;
    std::string myString;
    bool myBool = false;

    void Deserialize(net::Reader& reader);
    void Serialize(net::Writer& writer) const;
};

/// The guest's team and its tactic.
struct MP_Message_ClientTeamData {
    static constexpr int id = 33;

    std::string name;
    int quality = 0;
    Football::Formation formation{};
    Tactic::Lengths formation_length_attack{};
    Tactic::Acrosses formation_across_attack{};

    void Deserialize(net::Reader& reader);
    void Serialize(net::Writer& writer) const;
};

/// One member of the guest's first eleven.
struct MP_Message_ClientMemberData {
    static constexpr int id = 34;

    int index = 0;                  ///< His slot in the first eleven.
    PerAttribute<int> attributes{}; ///< As shown, so perhaps above 30.
    float potential = 0;

    void Deserialize(net::Reader& reader);
    void Serialize(net::Writer& writer) const;
};

/// One special ability of such a member.
struct MP_Message_ClientMemberAbilitiesData {
    static constexpr int id = 35;

    int index = 0;
    int abilityNum = 0; ///< Which of his five places it takes, from 1.
    Football::Special ability{};
    float bonus = 0;
    PerAttribute<float> attributeBonuses{};

    void Deserialize(net::Reader& reader);
    void Serialize(net::Writer& writer) const;
};

/// The guest has sent everything.
struct MP_Message_ClientReady {
    static constexpr int id = 36;

    bool isReady = true;

    void Deserialize(net::Reader& reader) { isReady = reader.flag(); }
    void Serialize(net::Writer& writer) const { writer.flag(isReady); }
};

/// A message as it is sent, without its id.
template <class Message>
net::Writer bodyOf(const Message& message)
{
    net::Writer writer;
    message.Serialize(writer);
    return writer;
}
