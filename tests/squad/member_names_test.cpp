/*
 * Reads a Member from XML whose edited names hold only blanks, forbidden characters and a million
 * letters, and checks that they come back emptied, filtered and cut.
 */
#include "engine/storage/xml.h"
#include "squad/member.h"

#include <gtest/gtest.h>

namespace {

TEST(MemberNames, ThoseReadFromAFileFollowTheRulesOfTyping)
{
    const std::string document = "<?xml version=\"1.0\"?><Member><ID>7</ID><nameFirstUserEdit> \t </nameFirstUserEdit>"
                                 "<nameSurnameUserEdit>&#x1;Qx&#xFFFE;" +
                                 std::string(1 << 20, 'x') + "</nameSurnameUserEdit></Member>";
    const auto member = xml::fromText<Member>(document);
    EXPECT_EQ(member.ID, 7);
    EXPECT_EQ(member.nameFirstUserEdit, "");
    // The limit includes the leading Qx, hence two fewer x.
    EXPECT_EQ(member.nameSurnameUserEdit, "Qx" + std::string(Member::longestNameEdit - 2, 'x'));
}

}
