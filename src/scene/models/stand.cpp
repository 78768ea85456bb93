/*
 * Builds one side of a stadium as meshes, plus an outline for the ball, from a shared
 * cross-section. A place in that section is a pair of depth and height: a `Rib` turns it into a
 * point in space, a `Bay` stretches it between two ribs, and most `Stand` methods walk a list of
 * bays, so the straight part and the bend share their code. Each method fills its own `MeshKit`,
 * whose colour stays in force until the next `color` call. Benches and crowd line up because
 * `seats` and `fans` ask for the same bays and both place things by `benchEdge`.
 */
#include "scene/models/stand.h"

#include "engine/core/random.h"
#include "scene/interface/theme.h"
#include "scene/models/mesh_kit.h"
#include "shell/globals/global_colors.h"

namespace scene {
namespace {

constexpr int rows = 7;
constexpr int bendSegments = 3;
constexpr float wallHeight = 1.7f, wallDepth = 0.5f;
constexpr float rowDepth = 1.8f, rowRise = 1.05f, firstRowHeight = 1.1f;
// The seven rows end at 0.5 + 7 * 1.8 = 13.1, and the outer wall stands at 13.9.
constexpr float backDepth = wallDepth + rows * rowDepth, outerDepth = backDepth + 0.8f;
// 1.1 + 7 * 1.05 + 1.2 = 9.65. It has to stay above 8.4, where the first course of `addOuterWall`
// ends.
constexpr float backHeight = firstRowHeight + rows * rowRise + 1.2f;
constexpr float aisleWidth = 2;

using theme::coral, theme::offWhite, theme::sky, theme::slate;
constexpr Color concrete = Color::bytes(84, 108, 128), wall = Color::bytes(36, 58, 76);
constexpr Color gold = Color::bytes(250, 206, 100), navy = Color::bytes(66, 98, 140);

// Off-white is listed twice, which doubles its share among these shirts.
constexpr Color neutralShirts[] = {offWhite, offWhite, gold, navy};
constexpr Color skins[] = {Color::bytes(255, 219, 186), Color::bytes(240, 192, 150), Color::bytes(205, 148, 104),
                           Color::bytes(146, 98, 68)};
constexpr Color hairs[] = {Color::bytes(62, 48, 44), Color::bytes(112, 76, 52), Color::bytes(222, 184, 108),
                           Color::bytes(48, 48, 56)};
constexpr Color accents[] = {Color::bytes(52, 160, 214), Color::bytes(236, 98, 92), navy, Color::bytes(248, 190, 60),
                             Color::bytes(150, 112, 196)};

// `row` may equal `rows`: that gives `backDepth`, the rear edge of the last row.
float rowFront(int row)
{
    return wallDepth + static_cast<float>(row) * rowDepth;
}

float rowHeight(int row)
{
    return firstRowHeight + static_cast<float>(row) * rowRise;
}

/// A line across the stand from its front wall to its back, like the spoke of a wheel.
struct Rib {
    Vec3 front, outwards;

    /// `place` is (depth behind the front wall, height).
    Vec3 at(Vec2 place) const { return front + outwards * place.x + maths::up * place.y; }
};

Rib straightRib(float x)
{
    return {{x, 0, 0}, maths::forward};
}

// `segment` runs from 0 to `bendSegments` and may be a fraction. At 0 the rib equals
// `straightRib(halfLength)`, so the bend joins the straight part without a gap; at 3 it has turned
// by 90 degrees.
Rib bendRib(const Stand& stand, float segment)
{
    const Vec3 outwards = maths::aboutAxis(90 * segment / bendSegments, maths::up) * maths::forward;
    return {Vec3{stand.halfLength, 0, -Stand::bendRadius} + outwards * Stand::bendRadius, outwards};
}

/// The part of a stand between two ribs.
struct Bay {
    Rib left, right;

    /// The surface between two places of the cross-section, the one nearer the pitch first.
    void sweep(MeshKit& kit, Vec2 from, Vec2 to) const
    {
        // The order of corners decides which side is seen, so the direction of a sweep matters:
        // upwards on the front wall it faces the pitch, downwards on the outer wall it faces away.
        kit.quad(left.at(from), left.at(to), right.at(to), right.at(from));
    }
    Vec3 at(Vec2 place, float share) const { return maths::lerp(left.at(place), right.at(place), share); }
    // The ribs of a bend spread, so its bays widen from about 2.1 at the front wall to 9.3 at the
    // outer wall.
    float widthAt(float depth) const { return distance(left.at({depth, 0}), right.at({depth, 0})); }
    // The sum of both directions points midway between them: 0 for a straight bay, then 15, 45 and
    // 75 degrees round the bend.
    float yaw() const { return maths::toEuler(maths::lookRotation(left.outwards + right.outwards)).y; }
};

// The straight part in `count` equal bays with `gap` between them.
std::vector<Bay> straightBays(const Stand& stand, int count, float gap = 0)
{
    std::vector<Bay> bays;
    const float width = 2 * stand.halfLength / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i) * width - stand.halfLength;
        // Each bay gives up half the gap at either end, which keeps its middle in place. With a
        // half length of 20, four bays and a gap of 2, the first runs from -19 to -11 and the
        // second from -9 to -1.
        bays.push_back({straightRib(x + gap / 2), straightRib(x + width - gap / 2)});
    }
    return bays;
}

// The same, followed by those of the bend.
std::vector<Bay> baysOf(const Stand& stand, int count, float gap = 0)
{
    std::vector<Bay> bays = straightBays(stand, count, gap);
    // The gap is not applied here: the bays of the bend touch each other.
    for (int i = 0; i < bendSegments; ++i)
        bays.push_back({bendRib(stand, static_cast<float>(i)), bendRib(stand, static_cast<float>(i + 1))});
    return bays;
}

void addSteps(MeshKit& kit, const Bay& bay)
{
    bay.sweep(kit.color(wall), {0, 0}, {0, wallHeight});
    bay.sweep(kit.color(offWhite), {0, wallHeight}, {wallDepth, wallHeight});
    // The wall is 0.6 higher than the floor of the first row, so its rear side drops to that
    // floor. The concrete set here also colours the steps in the loop.
    bay.sweep(kit.color(concrete), {wallDepth, wallHeight}, {wallDepth, firstRowHeight});
    for (int row = 0; row < rows; ++row) {
        const Vec2 back{rowFront(row + 1), rowHeight(row)};
        bay.sweep(kit, {rowFront(row), back.y}, back);
        // The last row has no next one to climb to; its riser goes from 7.4 up to the top of the
        // back wall.
        bay.sweep(kit, back, {back.x, row + 1 < rows ? rowHeight(row + 1) : backHeight});
    }
    bay.sweep(kit.color(offWhite), {backDepth, backHeight}, {outerDepth, backHeight});
}

// From the top down: a parapet, a band of colour, a row of windows, and the wall with its gates.
void addOuterWall(MeshKit& kit, const Bay& bay, Color band)
{
    // Each entry gives the bottom edge of a course, whose top is the bottom of the one before. The
    // heights must therefore descend, and the last must be 0 to reach the ground.
    const std::pair<float, Color> courses[] = {
        {8.4f, offWhite}, {6.8f, band}, {6.2f, offWhite}, {4.8f, slate}, {0, offWhite}};
    float top = backHeight;
    for (const auto& [bottom, color] : courses) {
        bay.sweep(kit.color(color), {outerDepth, top}, {outerDepth, bottom});
        top = bottom;
    }
}

void addGate(MeshKit& kit, const Bay& bay)
{
    // The half turn makes the gate face away from the pitch, and the 0.1 keeps it clear of the
    // wall's plane, where the two would flicker.
    const auto frame = kit.at(bay.at({outerDepth + 0.1f, 0}, 0.5f), {0, bay.yaw() + 180, 0});
    kit.color(slate).polygon({{-2, 0, 0}, {-2, 2.6f, 0}, {-1.1f, 3.6f, 0}, {1.1f, 3.6f, 0}, {2, 2.6f, 0}, {2, 0, 0}});
}

// Leaning boards, so that the high cameras see their faces, each with a row of chevrons.
void addBoards(MeshKit& kit, const Stand& stand)
{
    constexpr float standOff = -2.6f, height = 1.25f, lean = 0.5f;
    // An odd count, so that one board is centred on x = 0. Four blocks give seven boards, with
    // `fromMiddle` from -3 to 3.
    const int count = 2 * stand.blocks - 1;
    const float width = 2 * (stand.halfLength - 1) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const int fromMiddle = i - count / 2;
        // `isBehindGoal` takes precedence: when it is set, the boards beside the middle stay even
        // if there are dugouts.
        if (stand.isBehindGoal ? fromMiddle == 0 : stand.hasDugouts && std::abs(fromMiddle) == 1)
            continue;

        const auto frame = kit.at({static_cast<float>(fromMiddle) * width, 0, standOff});
        const Color ground = accents[static_cast<std::size_t>(i) % std::size(accents)];
        kit.color(ground).taperedBox({}, {width - 0.2f, 2 * lean}, {width - 0.2f, 0}, height, MeshKit::Bottom);
        // Follows the lean of the board, from 0.5 forward at the foot to 0 at the top, and lifts
        // the chevrons 0.06 off its face.
        const auto onFace = [&](float x, float share) { return Vec3{x, share * height, (share - 1) * lean - 0.06f}; };
        for (const float x : {-1.8f, -0.5f, 0.8f})
            kit.color(offWhite).triangle(onFace(x, 0.18f), onFace(x, 0.82f), onFace(x + 1, 0.5f));
    }
}

void addDugout(MeshKit& kit, float x, Color bench)
{
    const auto frame = kit.at({x, 0, -1.3f});
    kit.color(bench).box({0, 0.4f, 0}, {6.6f, 0.8f, 1.2f}, MeshKit::Bottom | MeshKit::Front);
    kit.color(offWhite).box({0, 2.5f, 0.3f}, {7.6f, 0.2f, 2}, MeshKit::Bottom);
    for (const float side : {-3.6f, 3.6f})
        kit.color(sky).box({side, 1.2f, 0.3f}, {0.2f, 2.4f, 1.8f}, MeshKit::Top | MeshKit::Bottom);
}

// He sits at the origin and faces -z.
void addSpectator(MeshKit& kit, Color favour, rng::Stream& random, bool isDistant)
{
    // All random draws come before the distant form returns, even that of the hair, which it
    // doesn't show. Both forms thus use up the stream alike, and the next spectator is the same
    // person in either mesh. A new draw belongs above that branch too.
    const Color shirt = random.next() < 0.76f ? favour.shaded(random.real(0.78f, 1)) : random.pick(neutralShirts);
    const Color skin = random.pick(skins), hair = random.pick(hairs);
    const float neck = random.real(0.85f, 1.2f), crown = neck + 0.6f;
    const Vec3 lap{0.58f, 0, -0.45f}, shoulder{0.46f, neck, 0}, seat{0.58f, 0, 0.4f};
    const Vec3 chin{0.27f, neck - 0.05f, -0.22f}, brow{0.3f, crown - 0.1f, -0.16f}, nape{0.27f, crown, 0.34f};
    const auto mirrored = [](Vec3 point) { return Vec3{-point.x, point.y, point.z}; };
    const auto across = [&](Vec3 from, Vec3 to) { kit.quad(mirrored(from), mirrored(to), to, from); };

    kit.color(shirt);
    across(lap, shoulder);
    if (isDistant) {
        kit.triangle(mirrored(shoulder), {0, 0, seat.z}, shoulder);
        kit.color(skin).triangle({0, neck - 0.25f, -0.2f}, {-0.4f, crown, 0.1f}, {0.4f, crown, 0.1f});
        return;
    }
    // Mirroring flips a triangle's winding, so the mirrored one lists its corners in reverse to
    // stay visible from outside.
    kit.triangle(lap, shoulder, seat).triangle(mirrored(seat), mirrored(shoulder), mirrored(lap));
    across(shoulder, seat);
    kit.color(skin);
    across(chin, brow);
    kit.triangle(chin, brow, nape).triangle(mirrored(nape), mirrored(brow), mirrored(chin));
    kit.color(hair);
    across(brow, nape);
}

Vec2 benchEdge(int row)
{
    return {rowFront(row) + 0.55f, rowHeight(row) + 0.45f};
}

void addFans(MeshKit& kit, const Bay& bay, int row, int group, Color favour, rng::Stream& random, bool isDistant)
{
    constexpr float seatWidth = 1.6f, takenShare = 0.86f;
    const Vec2 place = benchEdge(row) + Vec2{0.6f, 0};
    // Whole places only. In a bend bay the first row has one and the top row five. With none, the
    // loop doesn't run and the division by `seats` is never reached.
    const int seats = static_cast<int>(bay.widthAt(place.x) / seatWidth);
    // Deals out every third place, shifted by one per row. In row 0, group 0 gets places 0, 3 and
    // 6; in row 1 it gets 1, 4 and 7. Neighbours beside and behind thus fall into different
    // groups, and groups 0 to 2 together cover each place once.
    for (int seat = (group + row) % Stand::fanGroups; seat < seats; seat += Stand::fanGroups) {
        const float share = (static_cast<float>(seat) + random.real(0.38f, 0.62f)) / static_cast<float>(seats);
        const auto frame = kit.at(bay.at(place, share), {0, bay.yaw() + random.real(-14, 14), 0});
        if (random.next() < takenShare)
            addSpectator(kit, favour, random, isDistant);
    }
}

// Seen from both sides.
void addSheet(MeshKit& kit, Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    kit.quad(a, b, c, d).quad(d, c, b, a);
}

}

gfx::MeshRef Stand::terraces() const
{
    MeshKit kit;
    // Steps and wall run on without aisles, so one bay does for the whole straight part.
    for (const Bay& bay : baysOf(*this, 1)) {
        addSteps(kit, bay);
        addOuterWall(kit, bay, trim);
    }
    for (const Bay& bay : straightBays(*this, blocks))
        addGate(kit, bay);
    addBoards(kit, *this);
    if (hasDugouts) {
        addDugout(kit, -11, Game_GlobalVar::ColorPlayer);
        addDugout(kit, 11, coral);
    }
    return kit.build();
}

gfx::MeshRef Stand::seats() const
{
    MeshKit kit;
    for (const Bay& bay : baysOf(*this, blocks, aisleWidth)) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 edge = benchEdge(row);
            bay.sweep(kit.color(wall), {edge.x, rowHeight(row)}, edge);
            bay.sweep(kit.color(maths::lerp(wall, navy, 0.6f)), edge, {rowFront(row + 1), edge.y});
        }
    }
    return kit.build();
}

gfx::MeshRef Stand::fans(int group, std::uint64_t seed, bool isDistant) const
{
    MeshKit kit;
    // Gives each group a stream of its own: seed 5 yields 15, 16 and 17, and seed 6 goes on from
    // 18.
    rng::Stream random(seed * fanGroups + static_cast<std::uint64_t>(group));
    for (const Bay& bay : baysOf(*this, blocks, aisleWidth)) {
        // A middle block is centred on x = 0 and counts as right; the margin of 1 keeps rounding
        // from deciding it. The bend is on the right as well.
        const Color favour = bay.at({}, 0.5f).x < -1 ? leftFans : rightFans;
        for (int row = 0; row < rows; ++row)
            addFans(kit, bay, row, group, favour, random, isDistant);
    }
    return kit.build();
}

// A striped awning, folded like a fan, over the upper rows only: the high cameras still see most of the crowd.
gfx::MeshRef Stand::roof() const
{
    // The eave at depth 7.5 lies just in front of the fifth row, which starts at 7.7.
    constexpr Vec2 eave{7.5f, 13.4f}, rear{outerDepth + 0.8f, 12};
    constexpr Vec3 fold{0, 1.3f, 0};
    MeshKit kit;
    int index = 0;
    for (const Bay& bay : straightBays(*this, 2 * blocks)) {
        // The middle of each bay is raised by 1.3 and its front pulled 1 towards the pitch, which
        // gives the awning its folds and a zigzag edge.
        const Vec3 ridgeFront = bay.at(eave, 0.5f) + fold - maths::forward, ridgeRear = bay.at(rear, 0.5f) + fold;
        kit.color(index++ % 2 == 0 ? offWhite : trim);
        addSheet(kit, bay.left.at(eave), bay.left.at(rear), ridgeRear, ridgeFront);
        addSheet(kit, ridgeFront, ridgeRear, bay.right.at(rear), bay.right.at(eave));
    }

    // One mast more than there are blocks, from one end to the other. As the awning has two bays a
    // block, every mast meets it in a valley between folds. `blocks` must be at least 1.
    for (int i = 0; i <= blocks; ++i) {
        const Rib rib = straightRib(halfLength * (2 * static_cast<float>(i) / static_cast<float>(blocks) - 1));
        const Vec3 top = rib.at({outerDepth + 0.3f, 17});
        kit.color(offWhite).cylinder(rib.at({outerDepth + 0.3f, 0}), top, 0.55f, 0.15f, 4, false);
        kit.cylinder(top - maths::up * 1.6f, rib.at(eave), 0.12f, 0.12f, 3, false);
        const Vec3 hem = top - maths::up * 1.3f, tip = top + Vec3{2.6f, -0.75f, 0.6f};
        kit.color(accents[static_cast<std::size_t>(i + 1) % std::size(accents)]);
        // The second triangle has the opposite winding, so the pennant shows from both sides.
        kit.triangle(hem, top, tip).triangle(top, hem, tip);
    }
    return kit.build();
}

gfx::MeshRef Stand::floodlight() const
{
    constexpr float height = 29;
    MeshKit kit;
    // Segment 1.5 is the middle of the bend, whose heading of 45 degrees is the yaw given here.
    // Local -z therefore points back at the pitch.
    const auto foot = kit.at(bendRib(*this, bendSegments / 2.0f).at({outerDepth + 2, 0}), {0, 45, 0});
    kit.color(slate).taperedBox({}, Vec2{3}, Vec2{2.2f}, 2, MeshKit::Bottom);
    kit.color(offWhite).cylinder({0, 2, 0}, {0, height, 0}, 1, 0.45f, 6, false);

    // The tilt turns the -z side, which carries the lamps, downwards.
    const auto head = kit.at({0, height + 1.5f, -1.1f}, {-22, 0, 0});
    kit.color(slate).box({}, {8.4f, 5.8f, 0.8f});
    for (const float x : {-2.7f, 0.0f, 2.7f}) {
        for (const float y : {-1.35f, 1.35f}) {
            const auto lamp = kit.at({x, y, -0.5f}, {-90, 0, 0});
            kit.part(1).color(Color::bytes(255, 250, 222)).disc({}, 1.15f, 6);
        }
    }
    return kit.build();
}

std::vector<Vec3> Stand::outline() const
{
    // The steps are replaced by one slope from the top of the front wall to (13.1, 9.65), and the
    // back wall goes on to twice its height, 19.3.
    constexpr Vec2 section[] = {{0, 0}, {0, wallHeight}, {backDepth, backHeight}, {backDepth, 2 * backHeight}};
    MeshKit kit;
    for (const Bay& bay : baysOf(*this, 1)) {
        for (std::size_t i = 1; i < std::size(section); ++i)
            bay.sweep(kit, section[i - 1], section[i]);
    }

    std::vector<Vec3> corners;
    // Looks up each index, so corners shared by triangles are repeated: 4 bays of 3 strips with 2
    // triangles each make 72 corners.
    for (const std::uint32_t index : kit.mesh().subMeshes.front())
        corners.push_back(kit.mesh().vertices[index].position);
    return corners;
}

}
