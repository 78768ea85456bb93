#include "engine/storage/xml.h"
#include "shell/save/club_names.h"
#include "squad/team.h"

#include <gtest/gtest.h>

namespace {

Team teamNamed(const std::string& name)
{
    return xml::fromText<Team>("<?xml version=\"1.0\"?><Team><team>ALDERSFORD</team><name>" + name +
                               "</name><name_default>Aldersford</name_default></Team>");
}

// A club's name in the league's record is held to the rules of typing, as its edit is: a damaged or hand-made
// record must not make a club invisible, nor give it a name that no field could hold.
TEST(TeamNames, ThoseReadFromAFileFollowTheRulesOfTyping)
{
    struct Case {
        std::string written, read;
    };
    const Case cases[] = {
        {"Quillford Rovers", "Quillford Rovers"},
        {" \t&#xA0; ", "Aldersford"},
        {"&#x1;&#xFFFE;", "Aldersford"},
        {"  Ghost&#x1;&#xFFFE;" + std::string(1 << 20, 'x'),
         "Ghost" + std::string(Save_EditClubName::longestName - 5, 'x')},
        {"<![CDATA[<color=#00000000>Ghost]]>", "<color=#00000000>Ghost"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(teamNamed(each.written).name, each.read) << each.written.substr(0, 40);
}

}
