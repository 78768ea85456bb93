#pragma once

#include "ai/player_match_var.h"
#include "engine/core/color.h"
#include "engine/core/objects/object.h"
#include "shell/frame_order.h"

#include <string_view>

class Player_Rig_script;
class Player_Text_Script;

namespace gfx {
class ParticleSystem;
class SkinnedMeshRenderer;
class SpriteRenderer;
class TrailRenderer;
}

namespace physics {
class Collider;
}

/// One of the 22 footballers, reused for every practice and match. The same code moves them all: the user only kicks,
/// sprints and slides. "Ahead" always means towards the goal that his side attacks.
class Player : public Component {
public:
    static constexpr auto updateOrder = UpdateOrder::Footballers;

    TeamPtr team;
    Player_Match_Var match_Var;

    /// His floating label; he has one from his first frame.
    Ref<Player_Text_Script> playerText;
    /// The child that carries the body and turns with it.
    Ref<Object> playerRotation;
    /// The rotation that the body is turning towards.
    Quat playerLookAtTemp = maths::noRotation;
    Ref<Player_Rig_script> playerRigScript;
    /// Set to 0 to keep his movement from reaching the rig for five frames.
    int playerAnimDontUpdateFrame = 0;
    Ref<gfx::SkinnedMeshRenderer> mesh;
    Ref<gfx::ParticleSystem> particle_fire;
    Ref<gfx::TrailRenderer> trail_slide, trail_sprint;
    /// Asks for the sprint trail at the next speed roll.
    bool trail_sprint_on = false;
    Ref<gfx::SpriteRenderer> pointer, fakeShadow;
    /// Deflects the ball; off while he carries it or may not take it.
    Ref<physics::Collider> colliderComponent;

    void onCreate() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    /// The height of his origin when he stands, and in the first half of a slide.
    static constexpr float standingHeight = 1, slidingHeight = 0.6f;

    Vec3 position() const { return object().position(); }
    bool isGoalkeeper() const { return match_Var.pitchPosition.lengthways == Football::Pitch_Length::GK; }
    /// Puts him there, unless a coordinate is not a number or there is no match.
    void movePlayer(Vec3 newPos);
    /// Sets his height for a dive, a slide or standing, at `movePos` if `move` is set and otherwise where he is.
    void adjustHeightPlayer(bool move, Vec3 movePos);
    /// Stops the fire and wipes both trails, for a footballer who is placed by hand.
    void stopEffects();

    // ---- Rolls

    /// His member's attribute, or his side's quality, weakened when he plays out of position.
    int getAttribute(Football::Attribute attribute) const;
    /// Whether his attribute, scaled by `modifier` and raised by `addModifier`, holds against `compare`.
    /// The difficulty helps or hinders according to the side of `leagueModifer`; null is no help.
    bool rollCompare(Football::Attribute attribute, int compare, float modifier, const Player* leagueModifer,
                     int addToRange, int addModifier) const;
    /// A number from `min` to `max`, most often near where his attribute lies on its scale.
    float rollAttributeRange(Football::Attribute attribute, float min, float max, const Player* leagueModifer) const;
    /// When he may next decide on a kick; 0 on the user's side.
    float kickTimerAI() const;
    /// 1 in his member's own position, 0.9 in a secondary one, else 0.5.
    float getInPositionModifier() const;
    bool isMemberPositionEqualsPlayerPosition(Football::Position memberPosition) const;

    // ---- His situation

    /// Sets `isOffside` for this frame.
    void checkOnside();
    /// Whether the other is on the pitch and ahead of him.
    bool isPlayerBehind(const Player& compareWith) const;
    float getDistanceToGoal() const;
    int getTeammatesAhead() const;
    int getOpponentsAhead() const;
    float getDistanceClosestOpponent() const;
    float getDistanceClosestTeammate() const;
    /// The highest `INTIMIDATE` bonus among the opponents within 5.
    float getHighestIntimidationOpponent() const;
    /// In a shoot-out either area counts.
    bool isInOwnGoalArea() const;
    /// A wide player within 10 of a touch line.
    bool isOnWing() const;
    /// Within 5 of the end line that he attacks.
    bool isNearTouchline() const;
    bool isTooWideToShoot() const;
    /// Whether he is among the `num` footballers of his side who are nearest to the ball.
    bool checkByDistance(int num) const;
    /// Puts the carrier, if there is one, at the front of the previous carriers.
    static void storeLastPlayerInPossession();

    // ---- Actions

    /// Tries a burst of speed; `playerInitiated` for a tap, which counts against the user's sprint window.
    void doSprint(bool playerInitiated);
    /// Slides along a direction of the kick plane, `slideModifier` times as long as usual, then lies still.
    void doSlideTackle(Vec3 slideDirection, float slideModifier);

    /// Chooses where to run and, as the computer's carrier, what to kick; then runs and turns.
    void MoveAndKick();
    /// Orders a pass: to a well placed team-mate if a passing roll scaled by `modifier` holds, else to a poor one.
    void AI_getTeammatePassTo(float modifier, bool onlyPlayersAhead);
    /// Orders a shot, whose chance to be on target grows with `onTarget_Modifier` and when his side is behind.
    void AI_getShootAt(int onTarget_Modifier);
    /// Orders a long or a medium kick to 20 short of the goal line.
    void AI_getLongKickTowards(bool kickLong);
    /// Orders a cross to the front of the goal.
    void AI_getCross();

    /// What a keeper adds to his roll when his side leads by three or more, by two, by one, and otherwise.
    struct SaveModifiers {
        int threeAhead, twoAhead, oneAhead, level;
    };
    /// Whether he saves the previous carrier's shot, which `longShotModifer` strengthens.
    bool testGKSaveShot(SaveModifiers byLead, float longShotModifer) const;
    /// Whether his dive is a good one.
    bool testGKDiveShot() const;

    // ---- Rating events

    /// Counts an event for his side and his member. `pos` is where a pass was played.
    void add_MatchRating(Football::Match_Rating rating, Vec3 pos = {});
    /// The event for each of the user's footballers in the chosen lines.
    static void add_MatchRatingGroup(Football::Match_Rating rating, bool GK, bool DEF, bool MID, bool ATK);
    /// The event for his member alone.
    void add_MatchRatingMember(Football::Match_Rating rating);

    // ---- Looks

    /// Colours kit and pointer for his side; nothing in the debug mode.
    void resetColor();
    /// The same on the guest's device.
    void resetColor_MPClient();
    /// Burns while he or his side is on fire.
    void updateFire();
    /// Passes his movement on to the rig.
    void updateAnims();
    /// Shows his body, unless the draw quality is 0, or hides it.
    void showPlayer(bool active);
    void useSchemeMesh();
    /// Follows a change of draw quality to 0 (`hide`) or away from it.
    void stopDrawPlayerMesh(bool hide);
    /// Gives him a skin tone from 1 to 5.
    void assignSkinColor(int skinColor);
    /// Without shorts and boots of their own he is a simpler figure in a one-colour kit.
    void drawShortsBoots(bool draw);

    // ---- Events

    void OnGetPossession();
    void OnClearPossession();
    void OnBallKicked();
    void OnCheckSkinColor();

private:
    void followProxy();
    void takePart();
    void measureSituation();
    void chooseHaircut();
    void carryBody();
    void updateShadows();
    void updateLabel();
    void updateDebugDisplay();
    void feedRig(float velocity, Vec3 facing, Vec3 movement);
    void paintKit(Color color);

    Color colorPlayer = colors::clear, colorPointer = colors::white;
    bool drawsShortsBoots = true;
    bool wasDiving = false, divesToHisLeft = true;
};

/// The member whom a footballer plays as. Null for none, as on the computer's side, and for no footballer.
inline Member* memberOf(const Player* player)
{
    return player ? player->match_Var.member_MatchOnly.get() : nullptr;
}

/// His member's ability and its strength; both are nothing for a footballer without a member.
bool hasAbility(const Player& player, Football::Special ability);
float abilityBonus(const Player& player, Football::Special ability);
