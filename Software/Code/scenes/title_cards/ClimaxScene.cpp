/*
 * Runs a scripted scene as a state machine kept in the instance's own variables. Create resets
 * them; each step then serves the opening pan, the completion, the seating of the player and the
 * hit bursts, in that order. scene_done ties the parts together: 0 while the scene plays, 1 once
 * the drawn sequence has ended, 2 after the completion has been applied, when seating and bursts
 * stop for good. The bursts read the host's sprite and frame, which the drawn sequence advances,
 * and shot_count records how far they have come.
 */
#include "Software/Code/scenes/title_cards/ClimaxScene.h"

#include "Software/Code/state/tallies/AchievementChecks.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kClimaxFirstWait = 80;
constexpr double kClimaxPanSteps = 120;
constexpr double kClimaxPanShare = 0.05;
constexpr double kClimaxPanWalkStopX = 248;
constexpr double kClimaxDone = 1;
constexpr double kClimaxApplied = 2;

struct ClimaxZone {
    double left, right, top, bottom;
};
constexpr ClimaxZone kClimaxZone{400, 540, 220, 288};

// A hit burst fires when the host shows the row's sprite past its frame and
// the count of bursts so far is the row's.
struct ClimaxBurst {
    SpriteId sprite;
    double frameAbove;
    // Rows carry counts 0 to 5, so bursts fire strictly in table order and once each: a fired row
    // raises shot_count past its own value. A row that does not match holds back those after it.
    double count;
    double dx, dy;
    bool decal;
};
constexpr ClimaxBurst kClimaxBursts[] = {
    {SpriteId::sprite_454, 5, 0, -2, 20, true},  {SpriteId::sprite_455, 1, 1, -11, 40, false},
    {SpriteId::sprite_455, 5, 2, -2, 44, true},  {SpriteId::sprite_456, 1, 3, -2, 20, true},
    {SpriteId::sprite_456, 14, 4, -2, 20, true}, {SpriteId::sprite_456, 36, 5, -2, 20, true},
};

// The player's own character gets no seat figure at first; its figure appears when the approach
// reports arrival.
bool climax_shown_unless(ObjectId character) { return !exists(character); }

// The nearest swing door is left open and walkable.
void climax_open_door(GMLInstance* self)
{
    Value nearest;
    gml::instance_nearest(nearest.out(), Value(get(self, Builtin::x)), Value(get(self, Builtin::y)),
                          Value(ToIndex(ObjectId::objSwingDoorB)));
    GMLInstance* door = instance_of(nearest.Number());
    if (door == nullptr) return;
    set(door, Builtin::image_angle, 90);
    set(door, Builtin::solid, 0);
}

void climax_opening_pan(GMLInstance* self)
{
    set_global(GlobalSlot::scene_event_flag, 0);
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) {
        set(player, VariableId::control_enabled, 0);
        if (get(player, Builtin::x) <= kClimaxPanWalkStopX) return;
        set(player, Builtin::x, get(player, Builtin::x) - 3);
        set(player, VariableId::facing, 180);
        set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.15);
        set(player, VariableId::leg_frame, get(player, VariableId::leg_frame) + 0.25);
    });
    qwv2::cards::climax_camera_pan(self);
    // Set to 120, the timer counts down over 120 steps, and the step that finds it at 0 gives
    // control back and ends the pan. The camera has moved in that step too, since the pan comes
    // first.
    const double timer = get(self, VariableId::intro_pan_timer);
    if (timer > 0) {
        set(self, VariableId::intro_pan_timer, timer - 1);
        return;
    }
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) set(player, VariableId::control_enabled, 1);
    set(self, VariableId::intro_pan_active, 0);
}

// Marking scene_done as applied keeps later steps from coming here again. The room and card
// globals are set even when there is no controller to leave the room.
void climax_complete(GMLInstance* self)
{
    set(self, VariableId::scene_done, kClimaxApplied);
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) {
        // The achievement check must come before leave_pending is set, as it runs only while no
        // departure is pending.
        if (get(controller, VariableId::leave_pending) == 0) achievement9_check(self, self);
        set(controller, VariableId::leave_pending, 1);
        set(controller, VariableId::skip_temp_save, 1);
        set(controller, VariableId::leave_target_room, ToIndex(RoomId::room_67));
    }
    set_global(GlobalSlot::current_level_room, ToIndex(RoomId::rmActTitle));
    gml::value_set(global(GlobalSlot::act_subtitle_text), Value("PEAK"));
    gml::value_set(global(GlobalSlot::act_label), Value("Third Act"));
}

bool climax_in_zone(GMLInstance* player)
{
    const double x = get(player, Builtin::x);
    const double y = get(player, Builtin::y);
    return x > kClimaxZone.left && x < kClimaxZone.right && y > kClimaxZone.top && y < kClimaxZone.bottom;
}

// Two to five spurts spread around the scene's angle, and the decal where
// the row leaves one.
void climax_fire_burst(GMLInstance* self, const ClimaxBurst& burst)
{
    play_sound(ToIndex(SoundId::sound_13));
    play_sound(ToIndex(SoundId::sound_17));
    const double bx = get(self, Builtin::x) + burst.dx;
    const double by = get(self, Builtin::y) + burst.dy;
    // The limit is drawn anew at each test: two spurts are certain, a third practically so, a
    // fourth passes with chance 2/3 and a fifth with 1/3 after that. At i 5 the limit can't exceed
    // 5, so the loop ends.
    for (int i = 0; 2 + gml::random_real(3) > i; ++i) {
        const double spurt = create(bx, by, ObjectId::objBloodSpurt);
        set(self, VariableId::last_spurt, spurt);
        set_image_angle(spurt, get(self, Builtin::image_angle) - 120 + gml::random_real(240));
    }
    if (burst.decal) create(bx, by, ObjectId::objHitDecal);
    set(self, VariableId::shot_count, burst.count + 1);
}

void climax_bursts(GMLInstance* self)
{
    // Since firing raises shot_count at once, the next row is tested against the new count in the
    // same pass. With sprite_456 at frame 15 and count 3, the fourth and fifth rows both fire.
    for (const ClimaxBurst& burst : kClimaxBursts) {
        if (get(self, Builtin::sprite_index) != ToIndex(burst.sprite)) continue;
        if (get(self, Builtin::image_index) <= burst.frameAbove) continue;
        if (get(self, VariableId::shot_count) != burst.count) continue;
        climax_fire_burst(self, burst);
    }
}

}  // namespace

namespace qwv2::cards {

void climax_camera_pan(GMLInstance* self)
{
    const double left = global_number(GlobalSlot::camera_left);
    const double top = global_number(GlobalSlot::camera_top);
    const double tx = get(self, Builtin::x) - global_number(GlobalSlot::camera_width) / 2 + 64 -
                      128 * global_number(GlobalSlot::view_turn_mode);
    const double ty = get(self, Builtin::y) - global_number(GlobalSlot::camera_height) / 2;
    const double distance = gml::point_distance(left, top, tx, ty);
    const double direction = gml::point_direction(left, top, tx, ty);
    set(self, VariableId::pan_distance, distance);
    set(self, VariableId::pan_direction, direction);
    // Each call covers a twentieth of what remains, so the camera slows as it nears: 200 px away
    // it moves 10, then 9.5. There is no final snap; after 120 calls about 0.2 % of the distance
    // is left.
    set_global(GlobalSlot::camera_left, left + gml::lengthdir_x(distance * kClimaxPanShare, direction));
    set_global(GlobalSlot::camera_top, top + gml::lengthdir_y(distance * kClimaxPanShare, direction));
}

}  // namespace qwv2::cards

void objClimaxScene_Create(GMLInstance* self, GMLInstance*)
{
    // The seat angles point from each seat toward the host. Seat 1 lies 16 px right of and 32 px
    // below it, which gives about 117 degrees.
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    set(self, VariableId::phase, 0);
    set(self, VariableId::wait_timer, kClimaxFirstWait);
    set(self, Builtin::image_speed, 0.2);
    set(self, VariableId::seat1_angle, gml::point_direction(x + 16, y + 32, x, y));
    set(self, VariableId::seat2_angle, gml::point_direction(x - 24, y + 38, x, y));
    set(self, VariableId::seat3_angle, gml::point_direction(x + 22, y + 48, x, y));
    set(self, VariableId::seat1_sprite, ToIndex(SpriteId::sprite_324));
    set(self, VariableId::seat2_sprite, ToIndex(SpriteId::sprite_462));
    for (VariableId zero : {VariableId::seat1_frame, VariableId::seat2_frame, VariableId::seat3_frame,
                            VariableId::seat3_offset_x, VariableId::shot_count, VariableId::player_in_place})
        set(self, zero, 0);
    set(self, VariableId::seat1_shown, climax_shown_unless(ObjectId::objPlayerRoller));
    set(self, VariableId::seat2_shown, climax_shown_unless(ObjectId::objAkimboPlayer));
    set(self, VariableId::seat3_shown, climax_shown_unless(ObjectId::objPlayerWithPartner));
    climax_open_door(self);
    set(self, VariableId::scene_done, 0);
    set_global(GlobalSlot::scene_event_flag, 0);
    set(self, VariableId::intro_pan_active, 1);
    set(self, VariableId::intro_pan_timer, kClimaxPanSteps);
    set(self, VariableId::music_volume, 1);
    set(self, VariableId::partner_aligned, 0);
}

void objClimaxScene_Step(GMLInstance* self, GMLInstance*)
{
    // The pan does not end the step, so completion, seating and bursts can run alongside it.
    if (get(self, VariableId::intro_pan_active) == 1) climax_opening_pan(self);
    const double done = get(self, VariableId::scene_done);
    if (done == kClimaxDone) {
        climax_complete(self);
        return;
    }
    if (done == kClimaxApplied) return;
    // Without a player there is nobody to seat; the bursts still follow the
    // host's frames.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr && climax_in_zone(player)) {
        qwv2::cards::climax_camera_pan(self);
        with_object(ObjectId::objPlayerParent, [](GMLInstance* p) { set(p, VariableId::control_enabled, 0); });
        qwv2::cards::climax_seat_approach(self, player);
    }
    climax_bursts(self);
}
