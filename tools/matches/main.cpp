// Has the bot play a batch of seeded matches and prints what happened in the average one, to tell whether a change to
// the rules or the footballers has left the game looking like football.

#include "ai/player.h"
#include "app/launch.h"
#include "driver/bot.h"
#include "driver/hands.h"
#include "driver/process.h"
#include "driver/staging.h"
#include "engine/core/frame.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "squad/team.h"

#include <map>
#include <sys/mman.h>

namespace {

using Football::DeadBall;

// Indexes both `Totals::figures` and `figureNames`, so all three keep the same order;
// `FigureCount` stays last because it gives their size.
enum Figure { Goals, Shots, Saves, Passes, Tackles, Corners, GoalKicks, ThrowIns, SecondsOnBall, Wins, FigureCount };

constexpr std::string_view figureNames[] = {"goals",   "shots",      "saves",     "completed passes", "tackles won",
                                            "corners", "goal kicks", "throw-ins", "seconds on ball",  "share won"};

/// Sums over matches: the user's side, then the other.
struct Totals {
    // Lives in memory shared between processes, so it may hold plain values only: a pointer or a
    // container would refer to the memory of one process.
    int matches = 0;
    float figures[2][FigureCount] = {};

    float& of(const TeamPtr& team, Figure figure) { return figures[team == Soccer::teamPlayer ? 0 : 1][figure]; }
};

/// Hard, from within 30, and at the goal or not far beside it.
bool isShot(const Ball& ball, const Team& kickers)
{
    const float goalLine = Football::pitchBounds.yMax() * attackSign(kickers);
    const Vec3 position = ball.getPos();
    const Vec3 velocity = ball.rigid_body->velocity;
    // Time until the ball crosses the goal line at this speed; negative when it moves away. With
    // no speed along the pitch the division gives an infinity or no number, and the tests below
    // then refuse it.
    const float seconds = (goalLine - position.z) / velocity.z;
    // For example, 20 from the line at 25 a second takes 0.8 seconds; starting 2 to the side and
    // drifting 8 a second, the ball crosses at 8.4, which is within 14.
    return ball.speed() >= 25 && seconds > 0 && distance(position, Vec3(0, 0, goalLine)) < 30 &&
           std::abs(position.x + velocity.x * seconds) < 14;
}

/// Counts, frame by frame, what the match itself does not.
class Observer {
public:
    explicit Observer(Totals& totals) : totals_(totals) {}

    void operator()()
    {
        if (!Soccer::isInMatch())
            return;

        const Match& match = *Soccer::matchCurrent;
        const Player* carrier = match.playerInPossession.get();
        if (carrier && match.ballInPlay)
            totals_.of(carrier->team, SecondsOnBall) += clocks::frameTime();
        // A shot is judged on the single frame in which the ball leaves a player and nobody else
        // has it. The exchange runs every frame, so `carrier_` is always the carrier of the frame
        // before.
        if (const Player* kicker = std::exchange(carrier_, carrier);
            kicker && !carrier && isShot(*Soccer::ball, *kicker->team))
            ++totals_.of(kicker->team, Shots);
        // Counts on the change of state, as a restart lasts many frames and would otherwise be
        // counted in each.
        if (match.deadBall != std::exchange(deadBall_, match.deadBall))
            countRestart(match);
        checkPositions();
    }

private:
    void countRestart(const Match& match)
    {
        static const std::map<DeadBall, Figure> restarts{
            {DeadBall::CORNER, Corners}, {DeadBall::GOAL_KICK, GoalKicks}, {DeadBall::THROW_IN, ThrowIns}};
        // Other kinds of dead ball have no figure and are passed over.
        if (restarts.contains(match.deadBall))
            ++totals_.of(match.restartTeam, restarts.at(match.deadBall));
    }

    static void checkPositions()
    {
        bool areFinite = maths::isFinite(Soccer::ball->getPos());
        for (const Eleven* side : {&Team::TeamPlayer_list, &Team::TeamOpponent_list}) {
            for (const Ref<Player>& player : *side)
                areFinite = areFinite && maths::isFinite(player->position());
        }
        if (!areFinite)
            throw driver::Failure("a position is not a number");
    }

    Totals& totals_;
    // A plain pointer that is followed one frame later, so players have to outlive the frame in
    // which they lose the ball.
    const Player* carrier_ = nullptr;
    DeadBall deadBall_ = DeadBall::NONE;
};

// Runs in a child process. Even seeds play at home and odd ones away, so that a batch evens out
// the advantage of the ground.
int playMatch(int seed, int opponentsEdge, Totals& totals)
{
    driver::staging::openHub(seed);
    driver::staging::kickOff({.isAtHome = seed % 2 == 0, .opponentsEdge = opponentsEdge});
    // Added only after the kick-off, so that nothing before the first frame of play is counted.
    frame::addWork(frame::Phase::Draw, Observer(totals));
    driver::play();

    const Match& match = *Soccer::matchCurrent;
    for (const TeamPtr& team : {Soccer::teamPlayer, Soccer::teamOpponent}) {
        totals.of(team, Goals) +=
            static_cast<float>(team == Soccer::teamPlayer ? match.score_teamPlayer : match.score_teamOpponent);
        totals.of(team, Saves) += static_cast<float>(team->match_Var.saveTotal);
        totals.of(team, Passes) += static_cast<float>(team->match_Var.passTotal);
        totals.of(team, Tackles) += static_cast<float>(team->match_Var.tackleTotal);
        // A draw is a win for neither side, so the two shares may add up to less than one.
        totals.of(team, Wins) += match.GetGoalDifference(*team) > 0 ? 1 : 0;
    }
    // Comes last, so that a match which threw on the way is not among those that reached full
    // time.
    ++totals.matches;
    return EXIT_SUCCESS;
}

int playBatch(int count, int opponentsEdge)
{
    // Each match has a process of its own, and adds to totals that they all share.
    void* shared = mmap(nullptr, sizeof(Totals), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw driver::Failure("there is no memory to share");
    Totals& totals = *new (shared) Totals;

    for (int seed = 1; seed <= count; ++seed) {
        // Waits for each match before starting the next, so only one process at a time writes to
        // the totals and they need no lock.
        if (!driver::succeeded(driver::spawn([&] { return playMatch(seed, opponentsEdge, totals); })))
            fmt::print(stderr, "the match with seed {} failed\n", seed);
    }

    fmt::print("{} of {} matches reached full time\n{:<18}{:>8}{:>10}\n", totals.matches, count, "per match", "bot",
               "computer");
    // At least one, so that a batch in which every match failed prints numbers instead of dividing
    // by zero.
    const auto matches = static_cast<float>(std::max(totals.matches, 1));
    for (int figure = 0; figure < FigureCount; ++figure)
        fmt::print("{:<18}{:>8.2f}{:>10.2f}\n", figureNames[figure], totals.figures[0][figure] / matches,
                   totals.figures[1][figure] / matches);
    // A single failed match fails the whole batch, though the averages are still printed.
    return totals.matches == count ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    return app::runProgram("zorvane-matches", [&] {
        if (argc < 2 || argc > 3)
            throw driver::Failure("takes the number of matches, then by how much the computer's quality is the higher");
        return playBatch(std::stoi(argv[1]), argc > 2 ? std::stoi(argv[2]) : 0);
    });
}
