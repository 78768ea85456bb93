/*
 * Models the footballer's bodies in code, one pair of meshes for each look: a detailed one and a
 * plain one for afar. Limbs, trunk, head and hair are tubes lofted through rings of corners;
 * boots, hands and the face use simpler solids. Colours go into the mesh as shades of three
 * materials, and each vertex is tied to one bone or, near a joint, shared by two. Parts are added
 * to a single growing mesh, and some steps rely on the bone set before them or on which vertices
 * came last, so their order matters.
 */
#include "scene/models/footballer/body_mesh.h"

#include "scene/models/footballer/anatomy.h"
#include "scene/models/mesh_kit.h"

namespace scene::footballer {

namespace {

/// A material, and the shade of it.
struct Cloth {
    FootballerBody::Slot slot;
    Color color;
};

// White leaves the material's own colour as it is; the darker cloths below shade it, so socks are
// the kit at nine tenths.
constexpr Cloth shirt{FootballerBody::Kit, colors::white};
constexpr Cloth socks{FootballerBody::Kit, colors::white.shaded(0.9f)};
constexpr Cloth skin{FootballerBody::Skin, colors::white};
constexpr Cloth nose{FootballerBody::Skin, {1, 0.88f, 0.84f}};
constexpr Cloth eyes{FootballerBody::Skin, {0.12f, 0.12f, 0.16f}};
constexpr Cloth lips{FootballerBody::Skin, {0.45f, 0.28f, 0.26f}};
constexpr Cloth trim{FootballerBody::ShortsAndBoots, Color::bytes(250, 250, 246)};

/// Hair is a shade of the skin's material, so a dark man is never blond.
struct Look {
    Color hair;
    Color boots;
    float volume;   ///< How far the hair stands off the head.
    float hairline; ///< Its height at the nape.
    bool hasQuiff = false, hasBeard = false;
};

constexpr Color blackHair{0.17f, 0.16f, 0.18f}, brownHair{0.42f, 0.3f, 0.22f};
constexpr Color blondHair{0.95f, 0.8f, 0.42f}, redHair{0.8f, 0.42f, 0.22f};
constexpr Color blackBoots = Color::bytes(51, 51, 56), orangeBoots = Color::bytes(255, 140, 50);
constexpr Color yellowBoots = Color::bytes(250, 220, 70);

// `bodyMeshes` keeps this order, and `addFootballerFigure` starts each figure with the first.
constexpr Look looks[] = {
    {brownHair, blackBoots, 0.04f, 0.58f, true},
    {blackHair, orangeBoots, 0.02f, 0.62f, false, true},
    {blondHair, blackBoots, 0.05f, 0.56f, true},
    {blackHair, blackBoots, 0.11f, 0.56f},
    {brownHair, yellowBoots, 0.06f, 0.45f, false, true},
    {blackHair, blackBoots, 0.04f, 0.6f, true},
    {redHair, blackBoots, 0.04f, 0.58f},
};

/// A cross-section of a limb, the trunk or the head, and what covers the stretch from it up to the next.
struct Ring {
    // Rings are listed from the lowest up. The topmost ring's cloth has no stretch to cover and
    // serves only for the lid, if the tube is closed.
    float y;
    float halfWidth, halfDepth;
    Cloth above;
    bool isDetail = false; ///< Left out from afar.
    float z = 0;
    float slope = 0; ///< How much higher its front is than its middle.
};

class Tailor {
public:
    Tailor(const Look& look, bool isDetailed) : look_(look), isDetailed_(isDetailed) {}

    // The head must come straight before the hair and the face, as these set no bone and stay on
    // the one it chose.
    gfx::MeshRef build()
    {
        trunk();
        head();
        hair();
        if (isDetailed_)
            face();
        for (const float side : {-1.0f, 1.0f}) {
            // Limbs are modelled once, on his right. At a side of -1 the frame mirrors them, so an
            // arm at 0.47 lands at -0.47. It holds for one pass of the loop, and the bones are
            // picked to match.
            const auto frame = kit_.at({}, {}, {side, 1, 1});
            arm(side < 0 ? LeftArm : RightArm);
            leg(side < 0 ? LeftThigh : RightThigh);
            boot(side < 0 ? LeftFoot : RightFoot);
        }
        return kit_.build();
    }

private:
    MeshKit& wear(const Cloth& cloth) { return kit_.part(cloth.slot).color(cloth.color); }

    // A flat side faces forwards, and the widths are measured across the flats.
    static std::vector<Vec3> loopOf(const Ring& ring, float x, int sides)
    {
        // Pushes the corners out until the flats lie at the given half width. With 8 sides the
        // factor is 1.08 and the first corner is at 22.5 degrees, so its depth comes to exactly
        // `halfDepth`. Four sides would need 1.41; 1.3 makes those tubes a little slimmer, about
        // 0.92 of the measure.
        const float toCorner = sides == 4 ? 1.3f : 1 / std::cos(maths::pi / sides);
        std::vector<Vec3> loop;
        for (int i = 0; i < sides; ++i) {
            const float angle = (2 * i + 1) * maths::pi / sides;
            const Vec2 out = Vec2{std::sin(angle), std::cos(angle)} * toCorner;
            loop.push_back({x + out.x * ring.halfWidth, ring.y + out.y * ring.slope, ring.z + out.y * ring.halfDepth});
        }
        return loop;
    }

    enum class Top { Closed, Hidden };

    /// Joins rings, the lowest first.
    void tube(float x, int sides, Top top, std::vector<Ring> rings)
    {
        // From afar 8 sides become 6 and 5 become 4. A dropped ring takes its cloth with it, and
        // the one below covers the gap: without its ring at 0.01 the arm is bare from the elbow up
        // to 0.06. At least one ring must be left for a closed tube.
        if (!isDetailed_) {
            std::erase_if(rings, [](const Ring& ring) { return ring.isDetail; });
            sides = sides > 6 ? 6 : 4;
        }
        for (std::size_t i = 1; i < rings.size(); ++i)
            wear(rings[i - 1].above).loft(loopOf(rings[i - 1], x, sides), loopOf(rings[i], x, sides));
        if (top == Top::Closed)
            wear(rings.back().above).polygon(loopOf(rings.back(), x, sides));
    }

    /// Hands what was built since vertex `first` over from one bone to the next, across the joint at that height.
    void bendAt(std::size_t first, float jointY, int upper, int lower)
    {
        // Takes every vertex from `first` to the end, so it must run before anything with a bone
        // of its own is added. The lower bone's share is 0 from 0.09 above the joint, half at the
        // joint and 255 from 0.09 below it. For the waist at -0.18, the ring at -0.31 goes wholly
        // to the hips and the one at 0.24 wholly to the chest.
        for (gfx::Vertex& vertex : std::span(kit_.mesh().vertices).subspan(first)) {
            vertex.bone = upper;
            vertex.secondBone = lower;
            vertex.secondShare =
                maths::roundToInt(255 * maths::inverseLerp(jointY + 0.09f, jointY - 0.09f, vertex.position.y));
        }
    }

    void trunk()
    {
        const std::size_t first = kit_.mesh().vertices.size();
        tube(0, 8, Top::Closed,
             {{-0.58f, 0.3f, 0.16f, trim},
              {-0.31f, 0.36f, 0.26f, shirt},
              {0.24f, 0.42f, 0.29f, shirt},
              {0.39f, 0.34f, 0.2f, shirt},
              {0.44f, 0.2f, 0.17f, trim, true, 0, -0.02f}});
        bendAt(first, waistY, Chest, Hips);

        // Added after the bend so that it stays on the chest alone. It sits on his left, as his
        // right is +x.
        if (isDetailed_)
            wear(trim).bone(Chest).triangle({-0.06f, 0.2f, 0.295f}, {-0.17f, 0.2f, 0.295f}, {-0.115f, 0.08f, 0.28f});
    }

    void head()
    {
        // A beard only colours the lowest stretch, from 0.43 to 0.53.
        const Cloth jaw = look_.hasBeard ? Cloth{FootballerBody::Skin, look_.hair} : skin;
        kit_.bone(Head);
        // The top stays open because the closed tube of hair covers it.
        tube(0, 8, Top::Hidden,
             {{0.43f, 0.17f, 0.17f, jaw, false, 0.06f},
              {0.53f, 0.29f, 0.28f, skin, false, 0.03f},
              {0.68f, 0.32f, 0.31f, skin, true, 0.02f},
              {0.95f, 0.31f, 0.3f, skin, false, 0.02f}});
    }

    void hair()
    {
        const Cloth cloth{FootballerBody::Skin, look_.hair};
        const float out = 0.32f + look_.volume;
        const float brow = 0.92f;
        // The lower rings are tilted to run from the brow to the nape. With a hairline of 0.58 the
        // middle is 0.75 and the slope 0.17, which gives 0.92 in front and 0.58 behind. The first
        // ring lies close to the head and forms the underside of the hair, seen only from near.
        tube(0, 8, Top::Closed,
             {{(brow + look_.hairline) / 2, 0.32f, 0.31f, cloth, true, 0.02f, (brow - look_.hairline) / 2},
              {(brow + look_.hairline) / 2 + 0.02f, out, out, cloth, false, 0, (brow - look_.hairline) / 2},
              {0.96f + look_.volume / 2, out, out, cloth, false, 0, 0.04f},
              {1.05f + look_.volume, out * 0.66f, out * 0.66f, cloth, false, 0, 0.02f}});
        if (look_.hasQuiff && isDetailed_) {
            const auto frame = kit_.at({0.03f, 0.95f, 0.23f}, {32, 0, -8});
            kit_.taperedBox({}, {0.44f, 0.26f}, {0.3f, 0.08f}, 0.22f);
        }
    }

    void face()
    {
        // The head's surface is at about 0.328 by the eyes. The whites lie at 0.333, the brows at
        // 0.335 and the pupils at 0.337, so that each layer is clear of the one behind.
        constexpr float front = 0.335f;
        const auto patch = [this](const Cloth& cloth, Vec2 centre, Vec2 half, float z) {
            const auto corner = [&](float x, float y) { return Vec3{centre + half * Vec2{x, y}, z}; };
            wear(cloth).quad(corner(1, -1), corner(1, 1), corner(-1, 1), corner(-1, -1));
        };
        for (const float side : {-1.0f, 1.0f}) {
            patch(trim, {side * 0.1f, 0.74f}, {0.05f, 0.045f}, front - 0.002f);
            patch(eyes, {side * 0.088f, 0.74f}, {0.032f, 0.047f}, front + 0.002f);
            patch({FootballerBody::Skin, look_.hair.shaded(0.8f)}, {side * 0.1f, 0.825f}, {0.052f, 0.014f}, front);
            wear(nose).cylinder({side * 0.31f, 0.68f, 0.04f}, {side * 0.39f, 0.71f, 0.02f}, 0.08f, 0, 4, false);
        }
        wear(lips).quad({0.095f, 0.605f, 0.326f}, {-0.095f, 0.605f, 0.326f}, {-0.05f, 0.565f, 0.32f},
                        {0.05f, 0.565f, 0.32f});
        wear(nose).taperedBox({0, 0.64f, 0.335f}, {0.09f, 0.1f}, {0.05f, 0}, 0.09f, MeshKit::Back);
    }

    void arm(Bone upper)
    {
        const std::size_t first = kit_.mesh().vertices.size();
        // From afar there is no hand, so the forearm runs on to -0.64 to make up for it.
        tube(armX, 5, Top::Closed,
             {{isDetailed_ ? wristY : wristY - 0.18f, 0.08f, 0.08f, skin},
              {elbowY, 0.1f, 0.1f, skin},
              {0.01f, 0.105f, 0.105f, trim, true},
              {0.06f, 0.14f, 0.14f, shirt},
              {0.27f, 0.14f, 0.15f, shirt, true},
              {0.36f, 0.07f, 0.09f, shirt}});
        // The forearm and the hand are found as the next two bones, so the order within `Bone`
        // must stay upper arm, forearm, hand.
        bendAt(first, elbowY, upper, upper + 1);
        if (isDetailed_)
            wear(skin).bone(upper + 2).ball({armX, wristY - 0.07f, 0}, {0.125f, 0.14f, 0.135f});
    }

    void leg(Bone thigh)
    {
        const std::size_t first = kit_.mesh().vertices.size();
        // The open top ends at -0.36, inside the trunk, whose hem is at -0.58. The two rings at
        // -0.78 and -0.76 flare out to form the edge of the shorts.
        tube(legX, 5, Top::Hidden,
             {{ankleY - 0.04f, 0.1f, 0.1f, socks},
              {-1, 0.14f, 0.145f, skin},
              {kneeY, 0.13f, 0.14f, skin, true, 0.01f},
              {-0.78f, 0.15f, 0.15f, trim, true},
              {-0.76f, 0.18f, 0.19f, trim},
              {hipY + 0.08f, 0.15f, 0.22f, trim}});
        // Relies on the shin following the thigh in `Bone`.
        bendAt(first, kneeY, thigh, thigh + 1);
    }

    void boot(Bone foot)
    {
        // Chosen before the branch, as both shapes need the material and the bone.
        wear({FootballerBody::ShortsAndBoots, look_.boots}).bone(foot);
        if (!isDetailed_) {
            kit_.taperedBox({legX, soleY, 0.09f}, {0.27f, 0.5f}, {0.24f, 0.3f}, 0.18f);
            return;
        }
        // Its profile is drawn from the side, with the toe along x.
        const auto frame = kit_.at({legX, soleY, 0}, {0, -90, 0});
        // The turn lays the profile's x along +z: heel at -0.15, toe at 0.36. The plain box spans
        // nearly the same, from -0.16 to 0.34.
        kit_.prism({{-0.15f, 0}, {-0.14f, 0.2f}, {0.09f, 0.21f}, {0.33f, 0.11f}, {0.36f, 0}}, -0.125f, 0.125f);
    }

    // Only a reference, so the look must outlive the tailor.
    const Look& look_;
    const bool isDetailed_;
    MeshKit kit_;
};

}

const std::vector<FootballerBody::Variant>& bodyMeshes()
{
    // Built on the first call, two meshes for each of the seven looks. Later calls return the same
    // list, so references to it stay valid.
    static const auto variants = [] {
        std::vector<FootballerBody::Variant> all;
        for (const Look& look : looks)
            all.push_back({Tailor(look, true).build(), Tailor(look, false).build()});
        return all;
    }();
    return variants;
}

}
