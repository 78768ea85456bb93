/*
 * Pins the network format to exact bytes, from packed numbers through framed messages to the
 * change sets of a match. Values go out through a Writer, and a Reader takes bytes back where
 * reading is tested, with BadMessage as the sign of refused content.
 */
#include "engine/net/link.h"
#include "network/messages.h"
#include "network/mp_match.h"

#include <gtest/gtest.h>

namespace {

using net::Bytes;

TEST(Wire, PackedNumbersTakeTheirFormsAndReadBack)
{
    // Up to 240 a number is its own byte. Then the first byte carries part of the value: 2287 -
    // 240 = 7 * 256 + 255 gives 241 + 7 and 255. From 2288 it names the form, and -1 travels as an
    // unsigned 32-bit number.
    const std::pair<int, Bytes> cases[] = {
        {240, {240}},
        {241, {241, 1}},
        {2287, {248, 255}},
        {2288, {249, 0, 0}},
        {67823, {249, 255, 255}},
        {67824, {250, 240, 8, 1}},
        {1799450886, {251, 6, 113, 65, 107}},
        {-1, {251, 255, 255, 255, 255}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(net::Writer().packed(value).bytes(), bytes);
        EXPECT_EQ(static_cast<int>(net::Reader(bytes).packed()), value);
    }
}

TEST(Wire, MessagesAreFramedToTheByte)
{
    const MP_Message_ClientReady ready;
    EXPECT_EQ(net::framed(ready.id, bodyOf(ready)), (Bytes{1, 0, 36, 0, 1}));

    // The frame starts with body length and id, two bytes each, low byte first. The 13 is one byte
    // for the 3, eight for the list and four for the float.
    const MP_Message_ClientMemberData member{3, {15, 12, 20, 9, 14, 18, 11, 16}, 24.5f};
    EXPECT_EQ(net::framed(member.id, bodyOf(member)),
              (Bytes{13, 0, 34, 0, 3, 15, 12, 20, 9, 14, 18, 11, 16, 0, 0, 196, 65}));
}

TEST(Wire, AMemberOutOfRangeIsRefusedButOneAboveThirtyIsNot)
{
    const auto isAccepted = [](MP_Message_ClientMemberData message) {
        const net::Writer body = bodyOf(message);
        net::Reader reader(body.bytes());
        try {
            message.Deserialize(reader);
            return true;
        } catch (const net::BadMessage&) {
            return false;
        }
    };
    EXPECT_TRUE(isAccepted({10, {45}, 30}));
    EXPECT_FALSE(isAccepted({11, {}, 30}));
    EXPECT_FALSE(isAccepted({0, {-1}, 30}));
    EXPECT_FALSE(isAccepted({0, {}, std::nanf("")}));
}

TEST(Wire, OnlyChangedVariablesTravelAndABadChangeLeavesAllAsItWas)
{
    MP_Match host, guest;
    const auto changes = [&] {
        net::Writer writer;
        host.OnSerialize(writer, false);
        return writer.bytes();
    };
    const auto deliver = [&](const Bytes& bytes) {
        net::Reader reader(bytes);
        guest.OnDeserialize(reader, false);
    };

    EXPECT_EQ(changes(), Bytes{0});
    host.Score_Client = 2;
    EXPECT_EQ(changes(), (Bytes{64, 2}));

    host.Name_Server = "Peru";
    host.index_player_possession_client = -1;
    deliver(changes());
    EXPECT_EQ(guest.Name_Server, "Peru");
    EXPECT_EQ(guest.index_player_possession_client, -1);

    host.Score_Server = 5;
    host.index_player_controlled_client = 11;
    // The valid score of 5 shares its change set with the refused 11, so storing values while
    // still reading would leave the 5 behind.
    EXPECT_THROW(deliver(changes()), net::BadMessage);
    EXPECT_EQ(guest.Score_Server, 0);
}

TEST(Wire, AnUnattendedRunReachesNoAddressButLoopback)
{
    EXPECT_FALSE(net::startClient("192.0.2.1", 47810));
    EXPECT_FALSE(net::startClient("example.org", 47810));
}

}
