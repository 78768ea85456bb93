/*
 * Runs the tactics screen's board, where dragging from one shirt's circle to another gives the
 * first player an attacking run. Each frame the drag is read from two global object handles,
 * stored in the current tactic and saved. All runs are then redrawn from that tactic as a dashed
 * line per slot and an arrow per shirt. A separate camera is on only while the board is shown. The
 * lines have to be made once, before the first update.
 */
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "match/controller.h"
#include "menus/widgets/tactics_shirt.h"
#include "presentation/camera/cameras.h"
#include "presentation/shapes/shape_dashed.h"
#include "screens/frame/steps.h"
#include "screens/squad/tactics_screen.h"
#include "screens/visibility.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/tactic.h"

namespace GUI_Manager::step {
namespace {

using BoardShirt = Tactics_Screen_Pos_Shirt_Script;
using Football::Pitch_Across;
using Football::Pitch_Length;

constexpr float runLineWidth = 0.2f;
constexpr int runLineDashes = 14;
constexpr int goalkeeperSlot = 0;

struct CameraPose {
    Vec3 position;
    Vec3 degrees;
    float orthographicSize;
};

constexpr CameraPose portraitPose{{-27, 70.3f, -58.2f}, {50, 25, 0}, 90};
constexpr CameraPose landscapePose{{-36.24f, 52.2f, -36.3f}, {45, 45, 0}, 50};

// A change of screen size switches the camera off, so that it is posed anew.
void switchCamera(gfx::Camera& camera, bool isWanted)
{
    // The pose is written only when the camera switches on or off, not in every frame.
    if (camera.isEnabled() == isWanted)
        return;

    camera.setEnabled(isWanted);
    camera.object().setActive(isWanted);
    const CameraPose& pose = Game_GlobalVar::screenPortrait ? portraitPose : landscapePose;
    camera.object().setPosition(pose.position);
    camera.object().setEuler(pose.degrees);
    camera.orthographicSize = pose.orthographicSize;
}

bool isGround(const Object& object)
{
    return object.name == "Floor" || object.name == "Ground_Collision";
}

/// The shirt whose circle that is, or null.
const BoardShirt* shirtOfCircle(const Object& object)
{
    return object.name == "Tactics_Circle" ? object.parent()->tryGet<BoardShirt>() : nullptr;
}

void setRun(Tactic& tactic, const BoardShirt& from, const BoardShirt& to)
{
    Debug_Log::Out(3, "GUI_Manager.Update: Game_GlobalVar.selectedObject_init = {}, Game_GlobalVar.selectedObject = {}",
                   from.object().name, to.object().name);
    // Dropping a circle on itself clears the player's run, and so does any drag that starts at the
    // goalkeeper, who never gets one.
    const bool hasRun = &from != &to && from.listNumber != goalkeeperSlot;
    // `listNumber` is the slot of the dragged shirt. Length and across are always written
    // together, so a run is either a full place or `NONE` in both.
    tactic.formation_length_attack.at(from.listNumber) = hasRun ? to.length : Pitch_Length::NONE;
    tactic.formation_across_attack.at(from.listNumber) = hasRun ? to.across : Pitch_Across::NONE;
    Tactic::Save();
}

void takeDrop(Tactic& tactic)
{
    Ref<Object>& pressed = Game_GlobalVar::selectedObject_init;
    Ref<Object>& released = Game_GlobalVar::selectedObject;
    if (!pressed || !released)
        return;

    const BoardShirt* from = shirtOfCircle(*pressed);
    const BoardShirt* to = shirtOfCircle(*released);
    // An empty place still remembers the slot that stood there in another formation.
    if (from && to && from->visible)
        setRun(tactic, *from, *to);
    // The pair is used up by two circles, even if no run was set, or by a press or release on the
    // ground. Any other pair is left in place for whoever else reads these handles.
    if ((from && to) || isGround(*pressed) || isGround(*released))
        pressed = released = nullptr;
}

BoardShirt* shirtAt(Pitch_Length length, Pitch_Across across)
{
    for (const Ref<BoardShirt>& shirt : gui_Tactics_Shirts) {
        if (shirt && shirt->length == length && shirt->across == across)
            return shirt.get();
    }
    return nullptr;
}

void pointRun(BoardShirt& from, const BoardShirt& to, ShapeDashed_Script& line)
{
    const Object& target = to.shirt->object();
    line.linePointA = from.shirt->object().position();
    line.linePointB = target.position();

    // The direction is turned into the target's own axes, so the angle is measured in the plane of
    // the shirts, however the board is tilted.
    const Vec3 along = inverse(target.rotation()) * (line.linePointB - line.linePointA);
    // The arrow's starting rotation points along local y, hence the 90. A run straight up gives 90
    // - 90 = 0 and no turn; one along local x gives 0 - 90, a quarter turn.
    const float degrees = std::atan2(along.y, along.x) * maths::radiansToDegrees - 90;
    from.Arrow->object().setPosition(line.linePointB);
    // The turn is always built on the starting rotation, so it does not add up from frame to
    // frame.
    from.Arrow->object().setRotation(from.Arrow_Rot_init * maths::fromEuler({0, 0, degrees}));
}

void drawRuns(const Tactic& tactic)
{
    for (int slot = 0; slot < Tactic::slots; ++slot) {
        // The default place finds the shirt that the run starts from, the attack place the one it
        // ends at.
        BoardShirt* from = shirtAt(tactic.formation_length_default[slot], tactic.formation_across_default[slot]);
        const BoardShirt* to = shirtAt(tactic.formation_length_attack[slot], tactic.formation_across_attack[slot]);
        // Only the start has to be visible: a run may end at a place where nobody stands.
        const bool isDrawn = from && to && from->visible;
        if (isDrawn)
            pointRun(*from, *to, *gui_Tactics_Lines[slot]);
        // Arrows belong to the shirt at the start of the run, lines to the slot, so the two are
        // switched separately.
        if (from)
            from->Arrow->setEnabled(isDrawn);
        setActive(gui_Tactics_Lines[slot], isDrawn);
    }
}

}

void makeTacticsLines()
{
    if (!Soccer::soccer)
        return;

    for (int slot = 0; slot < Tactic::slots; ++slot) {
        Object& object = stage::copy(*Soccer::soccer->Prefab_ShapeDashed);
        object.name = fmt::format("Screen Tactics dashed line {}", slot);
        // Needs the tactics screen's handle, so the screens have to be bound before this runs.
        object.layer = gui_Screen_Tactics_Positions->layer;

        const auto& line = gui_Tactics_Lines[slot] = object.get<ShapeDashed_Script>();
        line->type = ShapeDashed_Script::shapeType::DASHED_LINE;
        line->color = colors::white;
        line->widthOfLine = runLineWidth;
        line->numberDashes = runLineDashes;
    }
}

void updateTacticsBoard()
{
    // Null if the screen is closed, and also if the saved formation is not found. Both switch the
    // camera off and hide the lines.
    const TacticPtr tactic = isShown(gui_Screen_Tactics) ? Tactic::find(Soccer::saveData.formation) : nullptr;
    if (Soccer::Object_GUI_Tactics_Camera)
        switchCamera(*Soccer::Object_GUI_Tactics_Camera, tactic != nullptr);

    if (tactic) {
        // Comes before drawing, so a new run appears in the frame in which it is dropped.
        takeDrop(*tactic);
        drawRuns(*tactic);
    } else {
        for (const auto& line : gui_Tactics_Lines)
            hide(line);
    }
}

}
