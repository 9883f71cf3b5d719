/*
 * Create stores the touch zone's id in zone, and room start records in delay whether the player
 * begins inside that zone. The step then picks one of three paths: let the gate open, leave a
 * latched player free, or take the player. It only sets gate_open as a target; the draw event
 * moves dir toward it. The step reads dir back to learn whether the gate has shut, so leaving
 * depends on the draw event running as well.
 */
#include "Software/Code/scenes/scene_start/FoldingGateExit.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::lengthdir_x;
using gml::lengthdir_y;

constexpr double kGateShut = 35.0;
constexpr double kGateOpen = 90.0;
constexpr double kGatePointX = 48.0;
constexpr double kGatePointY = 32.0;
constexpr double kGatePull = 2.0;
constexpr double kGateTurn = 10.0;
constexpr int kGateBars = 15;
// The width of the exit's own sprite, which image_xscale stretches to the
// drawn gate.
constexpr double kGateMaskWidth = 96.0;

// pull_state: the player in place and the gate shut, moved this step, the
// gate still closing.
constexpr double kGateInPlace = 0.0;
constexpr double kGateMoved = 1.0;
constexpr double kGateClosing = 2.0;

// Whether the zone meets the player, kept in the global pull_state.
bool gate_zone_meets_player(GMLInstance* self)
{
    // This global is separate from the exit's own pull_state: here it is a 0 or 1 touch result,
    // there one of the three gate states. Clearing it first makes a missing zone read as no
    // contact.
    set_global(GlobalSlot::pull_state, 0.0);
    if (GMLInstance* zone = instance_of(get(self, VariableId::zone))) {
        if (place_meeting_at(zone, get(zone, Builtin::x), get(zone, Builtin::y), ObjectId::objPlayerParent))
            set_global(GlobalSlot::pull_state, 1.0);
    }
    return global_number(GlobalSlot::pull_state) != 0.0;
}

void gate_centre_camera_on(GMLInstance* self, GMLInstance* player)
{
    Value ignored, x(get(player, Builtin::x)), y(get(player, Builtin::y));
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
}

// Two pixels a step on each axis toward the point, with a dead zone of two.
void gate_pull_player(GMLInstance* self, GMLInstance* player, double pointX, double pointY)
{
    const double x = get(player, Builtin::x);
    const double y = get(player, Builtin::y);
    double newY = y;
    // With the point at x 48, a player at 60 goes 58, 56, 54, 52, 50 and rests there, since 50 is
    // not above 48 + 2. A move of two from outside the dead zone cannot pass the point, so the
    // opposite test does not fire in the same step.
    if (newY > pointY + kGatePull) newY -= kGatePull;
    if (newY < pointY - kGatePull) newY += kGatePull;
    double newX = x;
    if (newX < pointX - kGatePull) newX += kGatePull;
    if (newX > pointX + kGatePull) newX -= kGatePull;
    if (newY != y) set(player, Builtin::y, newY);
    if (newX != x) set(player, Builtin::x, newX);
    // Overwrites kGateClosing as well, so the walking frames advance while the gate is still
    // folding shut.
    if (newX != x || newY != y) set(self, VariableId::pull_state, kGateMoved);
}

void gate_fire(GMLInstance* self, GMLInstance* player)
{
    // Without a controller no room change is asked for, but the player and the twins are still
    // given their arrival values.
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) {
        set(controller, VariableId::leave_room, 1.0);
        set(controller, VariableId::fading_out, 1.0);
        set(controller, VariableId::target_room, get(self, VariableId::target_room));
    }
    qwv2::player::set_persistent(player, 1.0);
    set(player, VariableId::offset_x, 0.0);
    set(player, VariableId::offset_y, 0.0);
    set(player, VariableId::arrival_x, get(self, VariableId::arrival_x));
    set(player, VariableId::arrival_y, get(self, VariableId::arrival_y));
    // The twins take the position of the first gate exit, as the player.
    GMLInstance* first = first_instance(ObjectId::objFoldingGateExit);
    for (ObjectId twin : {ObjectId::objTwinColliderA, ObjectId::objTwinColliderB})
        with_object(twin, [first](GMLInstance* collider) {
            set(collider, VariableId::arrival_x, get(first, VariableId::arrival_x));
            set(collider, VariableId::arrival_y, get(first, VariableId::arrival_y));
        });
}

// Runs on each step the player is held in the zone and works the state out afresh: it starts at
// kGateInPlace, a gate not yet shut raises it to kGateClosing, and a pull that moved the player
// makes it kGateMoved. Only a step in which neither happens reaches gate_fire.
void gate_take_player(GMLInstance* self, GMLInstance* player)
{
    set(self, VariableId::pull_state, kGateInPlace);
    set(self, VariableId::offset_x, kGatePointX);
    set(self, VariableId::offset_y, kGatePointY);
    set(player, VariableId::can_move, 0.0);
    set(player, VariableId::can_aim, 0.0);
    const double pointX = get(self, Builtin::x) + kGatePointX;
    const double pointY = get(self, Builtin::y) + kGatePointY;
    // Must be taken before the pull moves the player. The exit does not wait for this turn to
    // finish; position and gate angle alone decide when it fires.
    const double toward = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), pointX, pointY);
    set(player, VariableId::dir, angle_turn_towards(get(player, VariableId::dir), toward, kGateTurn));
    set(self, VariableId::gate_open, 0.0);
    // dir begins at 35 and changes by whole degrees, so it lands exactly on kGateShut and this
    // test then turns false.
    if (get(self, VariableId::dir) > kGateShut) set(self, VariableId::pull_state, kGateClosing);
    gate_pull_player(self, player, get(self, Builtin::x) + get(self, VariableId::offset_x),
                     get(self, Builtin::y) + get(self, VariableId::offset_y));
    const double pull = get(self, VariableId::pull_state);
    if (pull == kGateInPlace) gate_fire(self, player);
    // Body and legs are advanced by hand only on steps that really moved the player, so the walk
    // stops when the pull does.
    if (pull == kGateMoved) {
        set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.15);
        set(player, VariableId::legs_index, get(player, VariableId::legs_index) + 0.25);
    }
}

void gate_draw_bar(double sprite, double frame, double x, double y, double angle)
{
    qwv2::props::draw_sprite_with({.sprite = sprite, .frame = frame, .x = x, .y = y, .angle = angle});
}

}  // namespace

void objFoldingGateExit_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::gate_open, 0.0);
    set(self, VariableId::dir, kGateShut);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    create(x, y, ObjectId::objFoldingGateBase);
    set(self, VariableId::zone, create(x, y, ObjectId::objFoldingGateZone));
}

void objFoldingGateExit_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Needs the zone from create. The test also leaves its result in the global pull_state, which
    // is copied into delay below, so nothing may overwrite that global in between.
    if (gate_zone_meets_player(self)) {
        if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) gate_centre_camera_on(self, player);
    }
    set(self, VariableId::delay, global_number(GlobalSlot::pull_state));
}

void objFoldingGateExit_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Returning here leaves gate_open as it was. It is 0 from create, which keeps the gate shut
    // until the enemies are gone for the first time.
    if (player == nullptr || exists(ObjectId::objEnemyParent) || exists(ObjectId::objEnemyDowned)) return;
    if (!gate_zone_meets_player(self)) {
        set(self, VariableId::gate_open, 1.0);
        set(self, VariableId::delay, 0.0);
    } else if (get(self, VariableId::delay) != 0.0) {
        // Latched at room start: the player has control until stepping out.
        set(self, VariableId::gate_open, 1.0);
        set(player, VariableId::can_move, 1.0);
        set(player, VariableId::can_aim, 1.0);
        qwv2::player::set_persistent(player, 0.0);
    } else {
        gate_take_player(self, player);
    }
}

void objFoldingGateExit_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // The whole frame is drawn with this one angle; dir is changed only at the end, so a new angle
    // shows from the next frame.
    const double w = get(self, VariableId::dir);
    for (SpriteId sprite : {SpriteId::sprite_2091, SpriteId::sprite_2092}) {
        const double bar = ToIndex(sprite);
        for (int l = 0; l < kGateBars; ++l) {
            set(self, VariableId::loop_index, l);
            // Each bar sits 2 pixels further on plus 5 pixels foreshortened by the angle. Bar 14
            // starts at about x + 84 when dir is 35, but at x + 27 when dir is 90, where the
            // cosine is 0 and only the 2-pixel spacing is left.
            const double left = x - 1 + 2 * l;
            const double near = left + lengthdir_x(5 * l, w);
            const double far = left + lengthdir_x(5 * l + lengthdir_x(3.5, w), w);
            gate_draw_bar(bar, 1, near, y, w);
            gate_draw_bar(bar, 0, near, y, -w);
            // lengthdir_y is negative for these angles because y grows downward, so this piece
            // lies above y and the next one the same distance below, which makes the crossing
            // pattern symmetrical.
            gate_draw_bar(bar, 0, far, y + lengthdir_y(5, w), -w);
            gate_draw_bar(bar, 1, far, y - lengthdir_y(5, w), w);
        }
        set(self, VariableId::loop_index, kGateBars);
    }
    // The stretched width of the lattice: about 64 pixels at 35 degrees and 0 at 90. It places the
    // end post and, below, scales the sprite from about 0.97 of its width when shut to 0.30 when
    // folded.
    const double reach = lengthdir_x(5 * kGateBars + lengthdir_x(3.5, w), w);
    gate_draw_bar(ToIndex(SpriteId::sprite_2093), 1, x - 1 + 2 * kGateBars + reach, y, 0);
    set(self, Builtin::image_xscale, (2 * kGateBars - 1 + reach) / kGateMaskWidth);
    if (get(self, VariableId::gate_open) == 1.0 && w < kGateOpen) set(self, VariableId::dir, w + 1);
    if (get(self, VariableId::gate_open) == 0.0 && w > kGateShut) set(self, VariableId::dir, w - 1);
}
