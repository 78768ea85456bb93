/*
 * Pins down the life of objects and components and the order of work within a frame. Probe
 * components and a small routine append an event to one shared text whenever they are called, and
 * the tests run frames and compare that text. Taking the text also empties it, so an expectation
 * covers what happened since the last one. A test that does not care about the events of its setup
 * has to take them away before it runs a frame.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

std::string takeTrace()
{
    return std::exchange(trace, {});
}

struct Probe : Component {
    Ref<Object> target;
    std::function<void()> onUpdate;

    void note(std::string_view event) { trace += fmt::format("{}.{} ", object().name, event); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    // The hook runs before the note, so a hook that throws leaves no "update" in the trace.
    void update() override
    {
        if (onUpdate)
            onUpdate();
        note("update");
    }
};

struct EarlyProbe : Probe {
    static constexpr int updateOrder = -1;
};

// Marks where a routine resumes: it runs up to its first wait at once, goes on after the drawing
// of the frame, and then waits for time to pass.
Routine traceWaits()
{
    trace += "begun ";
    co_await Wait::endOfFrame();
    trace += "drawn ";
    co_await Wait::forSeconds(0.1f);
    trace += "waited ";
}

TEST(Stage, ASceneIsCreatedThenStartedThenUpdatedInOrder)
{
    Ref<Object> hidden;
    // Within build() all components are created before the first is enabled. C gets its create but
    // no enable, because its parent is inactive by the end.
    stage::build([&] {
        stage::create("A").add<Probe>();
        stage::create("B").add<EarlyProbe>();
        hidden = stage::create("Parent");
        hidden->addChild("C").add<Probe>();
        hidden->setActive(false);
    });
    EXPECT_EQ(takeTrace(), "A.create B.create C.create A.enable B.enable ");
    frame::run();
    // Starts follow the order of creation, while both kinds of update follow updateOrder, which
    // puts B before A.
    EXPECT_EQ(takeTrace(), "A.start B.start B.update A.update B.late A.late ");

    // The search of the stage passes over inactive objects, but a parent still finds its own
    // child.
    EXPECT_FALSE(stage::tryFind("C"));
    EXPECT_TRUE(hidden->child("C"));
    hidden->setActive(true);
    stage::find("B")->setActive(false);
    frame::run();
    // Enabling and disabling happen at the call, before the frame. C starts only now, in its first
    // active frame, and B is no longer updated.
    EXPECT_EQ(takeTrace(), "C.enable B.disable C.start A.update C.update A.late C.late ");
}

TEST(Stage, AFrameRunsItsPhasesInOrderOnAConstantClock)
{
    using frame::Phase;
    // Registered in the reverse of the order they must run in, so that the phase decides and not
    // the registration.
    for (const auto& [phase, name] : {std::pair{Phase::Draw, "draw "},
                                      {Phase::Physics, "physics "},
                                      {Phase::Input, "input "},
                                      {Phase::Network, "network "}})
        frame::addWork(phase, [name = name] { trace += name; });
    auto& probe = stage::create("A").add<Probe>();
    takeTrace();

    probe.run(traceWaits());
    // The ten seconds are cut to the longest frame, so physics runs three times and does not try
    // to catch up.
    frame::run(10);
    EXPECT_EQ(takeTrace(), "begun network input physics physics physics A.start A.update A.late draw drawn ");
    EXPECT_EQ(clocks::frameTime(), clocks::longestFrame);
    EXPECT_EQ(clocks::now(), 0.06f);

    // Two thirtieths of a second fall short of the 0.1 that the routine waits for. It resumes in a
    // later frame, between update and late update.
    frame::runFor(2 / 30.0f);
    EXPECT_THAT(takeTrace(), testing::Not(HasSubstr("waited")));
    frame::run();
    EXPECT_THAT(takeTrace(), HasSubstr("A.update waited A.late"));
}

TEST(Stage, ACopyIsDeepAndItsInnerHandlesPointIntoIt)
{
    Object& outside = stage::create("Outside");
    Object& original = stage::createTemplate("Row");
    auto& outer = original.add<Probe>();
    // One handle points inside the template and the other outside it. In the copy the first has to
    // lead to the copy's own label, while the second stays as it is.
    outer.target = original.addChild("Label");
    outer.target->add<Probe>().target = outside;
    original.setActive(false);
    EXPECT_EQ(takeTrace(), "") << "a template has no life of its own";

    Object& row = stage::copy(original, &outside);
    // The copy is inactive like its original, so nothing is enabled.
    EXPECT_EQ(takeTrace(), "Row.create Label.create ");
    EXPECT_EQ(row.get<Probe>()->target, row.child("Label"));
    EXPECT_EQ(row.child("Label")->get<Probe>()->target, &outside);
    EXPECT_EQ(outer.target, original.child("Label"));
}

TEST(Stage, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles)
{
    const Ref<Object> object = stage::create("A");
    const Ref<Probe> probe = object->add<Probe>();
    // Asks for destruction in the middle of the update, yet the object still finishes its frame,
    // late update and drawing included.
    probe->onUpdate = [&] { stage::destroy(object); };
    probe->run(traceWaits());
    takeTrace();

    frame::runFor(1);
    // "waited" is missing although a second passes: the routine ended with its object.
    EXPECT_EQ(takeTrace(), "A.start A.update A.late drawn A.disable A.destroy ");
    EXPECT_FALSE(object);
    EXPECT_THROW(probe->hasStarted(), EmptyHandle);
}

TEST(Stage, AnExceptionIsLoggedAndTheFrameGoesOn)
{
    std::vector<logging::Type> logged;
    logging::subscribe([&](const logging::Message& message) { logged.push_back(message.type); });
    // Using an empty handle throws inside A's update. B is still updated, and A still gets its
    // late update.
    stage::create("A").add<Probe>().onUpdate = [] { Ref<Object>()->setActive(true); };
    stage::create("B").add<Probe>();

    frame::run();
    EXPECT_THAT(takeTrace(), HasSubstr("B.update A.late"));
    EXPECT_THAT(logged, ElementsAre(logging::Type::Exception));
    EXPECT_THAT(logging::takeDefects(), ElementsAre(HasSubstr("Probe::update of \"A\"")));
}

TEST(Stage, ALoadedSceneWaitsForLeaveAndOnlyKeptObjectsSurviveIt)
{
    stage::defineScene(1, [] { stage::create("Pitch"); });
    const Ref<Object> logo = stage::create("Logo");
    stage::keepAcrossScenes(stage::create("Cover"));

    stage::beginLoading(1);
    frame::runFor(1);
    // Frames go by, but the old scene stays until activation is allowed.
    EXPECT_TRUE(logo);
    stage::allowActivation();
    frame::run();
    EXPECT_FALSE(logo || stage::isLoading());
    EXPECT_TRUE(stage::tryFind("Pitch") && stage::tryFind("Cover"));
    // The clock runs on through the change of scene.
    EXPECT_GT(clocks::now(), 1);
}

TEST(Stage, ChildrenFollowTheirParentsPlacing)
{
    Object& parent = stage::create("Parent");
    Object& child = parent.addChild("Child");
    child.setLocalPosition({0, 0, 1});
    EXPECT_EQ(child.position(), Vec3(0, 0, 1));

    parent.setEuler({0, 90, 0});
    parent.setLocalScale(Vec3(2));
    parent.setPosition({10, 0, 0});
    // The yaw turns the child's +z into +x and the scale doubles it: 10 + 2 = 12.
    EXPECT_LT(distance(child.position(), Vec3(12, 0, 0)), 1e-5f);
    child.setPosition({10, 0, 4});
    // The other way round, 4 along the world's z is 4 along the parent's -x, and halved by the
    // scale it is -2.
    EXPECT_LT(distance(child.localPosition(), Vec3(-2, 0, 0)), 1e-5f);
}

}
