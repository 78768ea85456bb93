/*
 * Tests the driver from outside and from within. Two tests run the built program on a script and
 * judge its exit status, its output and the file it dumps. The last steps frames in this process
 * and expects each fault to come out as a driver::Failure.
 */
#include "driver/hands.h"
#include "engine/core/objects/stage.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "shell/texts/strings.h"
#include "support/programs.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// Runs the driver on a script in a folder of its own.
ProgramOutcome drive(std::string_view script)
{
    // The program is started from inside this folder, so the script, the saves and any dump named
    // without a path all land here.
    const std::filesystem::path folder = host::dataFolder() / "run";
    storage::write(folder / "script.drive", script);
    return runBuiltProgram("zorvane-drive", folder, "--data-dir saves script.drive");
}

TEST(Driver, FailsOnTheLineOfAScriptThatDoesNotComeTrue)
{
    const struct {
        std::string_view script, said;
    } cases[] = {
        {"until CHOOSE_QUICK_START_ZN\nexpect state PRACTICE\n", "script.drive:2: expect state PRACTICE: state is "},
        {"# Nothing of that name.\ntap Button_Nowhere\n", "script.drive:2: tap Button_Nowhere: Button_Nowhere is not "},
        {"wait 0.1\nleap 3\n", "script.drive:2: leap 3: there is no such command"},
        {"until CHOOSE_QUICK_START_ZN 0.5\n", "script.drive:1: until CHOOSE_QUICK_START_ZN 0.5: state is "},
        {"until CHOOSE_QUICK_START_ZN\nexpect state CHOOSE_QUICK_START_ZN 5\n",
         "script.drive:2: expect state CHOOSE_QUICK_START_ZN 5: state takes one word"},
    };
    for (const auto& [script, said] : cases) {
        const ProgramOutcome outcome = drive(script);
        // A program that did not exit gives -1 and passes here as well; the text below ties the
        // failure to its line.
        EXPECT_NE(outcome.status, 0) << script;
        EXPECT_THAT(outcome.output, HasSubstr(said));
    }
}

TEST(Driver, PlaysAScriptThroughAndDumpsWhatIsShown)
{
    const ProgramOutcome outcome = drive("until CHOOSE_QUICK_START_ZN\nexpect text \"quick start\"\nuntil reachable "
                                         "Button_QuickStart\ndump shown.json\n");
    EXPECT_EQ(outcome.status, 0) << outcome.output;

    const std::string dump = storage::read(host::dataFolder() / "run/shown.json");
    EXPECT_THAT(dump, HasSubstr(R"("state": "CHOOSE_QUICK_START_ZN")"));
    // Width and height must start with a digit from 1 to 9, so [10, 0, 200, 80] matches and [10,
    // 0, 0, 80] does not.
    EXPECT_THAT(dump, testing::ContainsRegex(R"("path": "[^"]*/Button_QuickStart", "rect": \[[0-9]+, [0-9]+, )"
                                             R"([1-9][0-9]*, [1-9][0-9]*\], "text": "[^"]*", "size": [0-9]+, )"
                                             R"("tappable": true)"));
}

struct Faulty : Component {
    std::function<void()> fault;

    void update() override { fault(); }
};

TEST(Driver, StopsOnAnExceptionAMissingObjectOrAMissingText)
{
    auto& faulty = stage::create("Faulty").add<Faulty>();
    const struct {
        std::function<void()> fault;
        std::string_view said;
    } cases[] = {
        {[] { throw std::runtime_error("a fault"); }, "Faulty::update of \"Faulty\": a fault"},
        {[] { stage::find("Nowhere"); }, "Missing scene object: Nowhere"},
        {[] { Strings::getString("S_Nowhere"); }, "Missing text: S_Nowhere"},
    };
    for (const auto& [fault, said] : cases) {
        faulty.fault = fault;
        try {
            driver::step();
            ADD_FAILURE() << said;
        } catch (const driver::Failure& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(said));
        }
    }
    // A function that does nothing, not an empty one, which would throw when called. The quiet
    // step shows that the driver can go on after failures.
    faulty.fault = [] {};
    EXPECT_NO_THROW(driver::step());
}

}
