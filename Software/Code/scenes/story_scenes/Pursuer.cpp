/*
 * Drives one enemy through a scripted intro and then a hunt in three phases, until it is killed or
 * catches the player; both ends destroy it. While intro_active is 1, Step runs only the intro;
 * afterwards state picks pursuit (0), wind-up (1) or charge (2), and phase_timer sets how long
 * each lasts. The phases set speed and direction and leave the moving to the engine, and the
 * collision handlers adjust the same two values. The pursuer's own dir is just the phase of the
 * marker sway; its facing is the built-in direction.
 */
#include "Software/Code/scenes/story_scenes/Pursuer.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/tables/RoomCameraAngles.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The intro: the player walked left past the door line, the door shut
// while the player is between the two lines.
constexpr double kPursuerDoorLine = 336.0;
// The door is shut only while the player is left of this line and still right of the door line,
// which is 112 pixels or about 75 steps of walking.
constexpr double kPursuerDoorFar = 448.0;
constexpr double kPursuerWalkIn = 1.5;
constexpr double kPursuerCameraLead = 44.0;
// The phases: pursuit speed, its rise and cap; the charge's speeds.
constexpr double kPursuitRise = 0.1;
constexpr double kPursuitTop = 2.0;
constexpr double kChargeSpeed = 3.75;
// The speed a charge drops to on touching a wall. Nothing raises it again before the next charge
// begins.
constexpr double kChargeOffWall = 3.4;
constexpr double kChargeTurn = 2.25;
constexpr double kWindUpSteps = 60.0;
constexpr double kChargeSteps = 120.0;
constexpr double kPursuitSteps = 240.0;
constexpr double kWaitAfterCharge = 30.0;
constexpr double kPursuerReach = 16.0;
constexpr double kMarkerSway = 2.0;
constexpr double kMarkerRight = 12.0;
constexpr double kMarkerPhaseStep = 4.0;

// The door the placed instance's creation code named, when it is still there.
GMLInstance* pursuer_door(GMLInstance* self)
{
    // Anything but a number, or a number below the instance table's first id, gives null, so
    // callers have to test the result.
    const GMLValue* door = slot(self, VariableId::door_id);
    if (gml::value_tag(door) != gml::ValueTag::Real) return nullptr;
    const double id = gml::value_number(door);
    if (id < gml::InstanceManager::kFirstTableId) return nullptr;
    return instance_of(id);
}

double pursuer_toward(GMLInstance* self, GMLInstance* player)
{
    return gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                get(player, Builtin::y));
}

void pursuer_sprite(GMLInstance* self, SpriteId sprite) { set(self, Builtin::sprite_index, ToIndex(sprite)); }

// One step of the intro. Right of the door line the player is walked left by 1.5 pixels a step
// with the camera on them; past it the camera settles between the two and the dialogue takes over.
// All of this repeats each step, so scene_track is what keeps the music from being started again.
void pursuer_intro(GMLInstance* self, GMLInstance* player)
{
    const double px = get(player, Builtin::x);
    if (px > kPursuerDoorLine) {
        GMLInstance* door = pursuer_door(self);
        if (px < kPursuerDoorFar && door != nullptr) {
            qwv2::player::turn_image_angle(door, 0.0, 10.0);
            set(door, Builtin::solid, 1.0);
        }
        if (get(self, VariableId::scene_track) == 0.0) {
            qwv2::story::change_track(self, "\\LeVoyeur.mp3");
            set(self, VariableId::scene_track, 1.0);
        }
        qwv2::story::freeze_player_facing(180.0);
        qwv2::story::move_player(player, -kPursuerWalkIn, 0.0);
        set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.125);
        qwv2::story::add_to(player, VariableId::legs_index, 0.175);
        qwv2::player::camera_follow(self, get(player, Builtin::x), get(player, Builtin::y));
    } else {
        // Halfway between the two, moved 44 pixels right: with the pursuer at x 100 and the player
        // at 330, the camera follows x 259.
        qwv2::player::camera_follow(self, (get(self, Builtin::x) + px) * 0.5 + kPursuerCameraLead,
                                    (get(self, Builtin::y) + get(player, Builtin::y)) * 0.5);
        if (!qwv2::player::dialogue_running()) {
            const double line = get(self, VariableId::line_index);
            // line_index moves on with each dialogue started. With talk_count at 1, dialogue 0
            // plays, and the first step after it closes finds 1 < 1 false and ends the intro.
            if (line < get(self, VariableId::talk_count)) {
                qwv2::player::start_dialogue(self, line);
                set(self, VariableId::line_index, line + 1.0);
            } else {
                set(self, VariableId::intro_active, 0.0);
                // The player is released and intro_active cleared before the temporary save is
                // written.
                qwv2::story::release_player();
                Value ignored;
                tempsave_write(ignored.out(), self, self);
            }
        }
    }
    Value ignored;
    room_camera_angle_table(ignored.out(), self, self);
}

// Counts the phase down and tells whether it goes on. The timer is tested before it is lowered, so
// 60 gives 60 calls of true, and the 61st returns false and ends the phase.
bool pursuer_timer_runs(GMLInstance* self)
{
    const double timer = get(self, VariableId::phase_timer);
    if (!(timer > 0.0)) return false;
    set(self, VariableId::phase_timer, timer - 1.0);
    return true;
}

// Pursuit, state 0: turns straight at the player and speeds up by 0.1 a step, reaching 2 after
// about 20 steps.
void pursuer_pursuit(GMLInstance* self, GMLInstance* player)
{
    const double delay = get(self, VariableId::delay);
    // While the delay lasts nothing else runs, so phase_timer is held too and the 240 steps of
    // pursuit come on top of the 40 at the start or the 30 after a charge.
    if (delay > 0.0) {
        set(self, VariableId::delay, delay - 1.0);
        return;
    }
    set(self, Builtin::direction, pursuer_toward(self, player));
    if (get(self, Builtin::speed) < kPursuitTop) set(self, Builtin::speed, get(self, Builtin::speed) + kPursuitRise);
    // The frames follow the speed, so the steps match the ground covered: at speed 2 the body
    // gains 0.2 frames a step and the legs 0.3.
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_index, get(self, Builtin::image_index) + speed * 0.1);
    qwv2::story::add_to(self, VariableId::legs_index, speed * 0.15);
    if (pursuer_timer_runs(self)) return;
    set(self, VariableId::state, 1.0);
    set(self, VariableId::phase_timer, kWindUpSteps);
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::legs_index, 0.0);
    set(self, Builtin::speed, 0.0);
    pursuer_sprite(self, SpriteId::sprite_3573);
}

// Wind-up, state 1: stands still but keeps facing the player, so the charge starts out aimed at
// them.
void pursuer_wind_up(GMLInstance* self, GMLInstance* player)
{
    // The legs wait for the body, because play_frames_to returns true as long as it still moves
    // the body's frame. At 0.1 a step each takes about 30 steps to reach frame 3, which together
    // fills the 60 steps of the phase.
    if (!qwv2::story::play_frames_to(self, 0.1, 3.0) && get(self, VariableId::legs_index) < 3.0)
        qwv2::story::add_to(self, VariableId::legs_index, 0.1);
    set(self, Builtin::direction, pursuer_toward(self, player));
    if (pursuer_timer_runs(self)) return;
    set(self, VariableId::state, 2.0);
    set(self, VariableId::phase_timer, kChargeSteps);
    set(self, Builtin::image_index, 0.0);
    pursuer_sprite(self, SpriteId::sprite_3572);
    set(self, Builtin::speed, kChargeSpeed);
}

// Charge, state 2: unlike pursuit, the heading is turned by a limited 2.25 degrees a step, so a
// player who moves aside can be overshot. The speed is left as the wind-up or a wall set it.
void pursuer_charge(GMLInstance* self, GMLInstance* player)
{
    set(self, Builtin::direction,
        angle_turn_towards(get(self, Builtin::direction), pursuer_toward(self, player), kChargeTurn));
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_index, get(self, Builtin::image_index) + speed * 0.075);
    qwv2::story::add_to(self, VariableId::legs_index, speed * 0.15);
    // Back to pursuit from a standstill. The phase timer has to be filled here, since pursuit
    // would otherwise find it at 0 and go into the wind-up as soon as its delay was over.
    if (pursuer_timer_runs(self)) return;
    set(self, Builtin::speed, 0.0);
    set(self, VariableId::state, 0.0);
    set(self, VariableId::delay, kWaitAfterCharge);
    set(self, VariableId::phase_timer, kPursuitSteps);
    pursuer_sprite(self, SpriteId::sprite_3569);
    qwv2::story::add_to(self, VariableId::charge_count, 1.0);
}

// Faced at close range by an armed player: the doors open, the corpse is
// flung away from the player and the pursuer is gone.
void pursuer_hit_test(GMLInstance* self, GMLInstance* player)
{
    if (!player_exists() || !(sprite_kind_of(get(player, Builtin::sprite_index)) > 0.0)) return;
    // The pursuer is tested 16 pixels back against the player's facing, so it meets the player
    // only when it stands in front of them. With the player facing right (0), a pursuer at x 300
    // is tested at x 284.
    const double behind = get(player, VariableId::dir) - 180.0;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (!place_meeting_at(self, x + gml::lengthdir_x(kPursuerReach, behind),
                          y + gml::lengthdir_y(kPursuerReach, behind), ObjectId::objPlayerParent))
        return;
    set_solid_all(ObjectId::objSwingDoorBKind2102, 0);
    spawn_hit_particles(x, y);
    spawn_hit_particles(x, y);
    play_sound(ToIndex(SoundId::sound_17));
    play_sound(ToIndex(SoundId::sound_13));
    const double made = create(x, y, ObjectId::objEnemyCorpse);
    set(self, VariableId::created_instance, made);
    if (GMLInstance* corpse = instance_of(made)) {
        // The angle runs from the player to the pursuer, so the corpse slides directly away from
        // the player, and friction brings it to rest.
        const double angle = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y);
        pursuer_sprite(corpse, SpriteId::sprite_3570);
        set(corpse, Builtin::image_angle, angle);
        set(corpse, Builtin::speed, 2.0);
        set(corpse, Builtin::direction, angle);
        qwv2::props::set_friction(corpse, 0.1);
    }
    // Opens the door named by door_id, which is looked up through the pursuer, so this comes
    // before the pursuer is destroyed.
    if (GMLInstance* door = pursuer_door(self)) set(door, Builtin::solid, 0.0);
    gml::instance_destroy(self);
}

void pursuer_draw_body(GMLInstance* self, double colour, double alpha)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.angle = get(self, Builtin::direction);
    draw.colour = colour;
    draw.alpha = alpha;
    // Copied after the angle, colour and alpha are set, so the legs share them and differ only in
    // sprite and frame. They are drawn first to lie under the body.
    qwv2::props::SpriteDraw legs = draw;
    legs.sprite = ToIndex(SpriteId::sprite_3600);
    legs.frame = get(self, VariableId::legs_index);
    qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_sprite_with(draw);
}

}  // namespace

void objPursuer_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::intro_active, 1.0);
    set(self, VariableId::line_index, 0.0);
    set(self, VariableId::talk_count, 1.0);
    set(self, VariableId::scene_track, 0.0);
    set(self, VariableId::state, 0.0);
    set(self, VariableId::delay, 40.0);
    set(self, VariableId::phase_timer, kPursuitSteps);
    set(self, VariableId::legs_index, 0.0);
    set(self, VariableId::charge_count, 0.0);
    set(self, VariableId::dir, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

// The phases are tested in the order they follow each other, so a pursuit that ends starts the
// wind-up in the same step, and a wind-up the charge. The hit test comes last and may destroy the
// pursuer, so nothing may use self after it.
void objPursuer_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Every block reads the player: without one the pursuer waits.
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    if (get(self, VariableId::intro_active) == 1.0) {
        pursuer_intro(self, player);
        return;
    }
    if (get(self, VariableId::state) == 0.0) pursuer_pursuit(self, player);
    if (get(self, VariableId::state) == 1.0) pursuer_wind_up(self, player);
    if (get(self, VariableId::state) == 2.0) pursuer_charge(self, player);
    pursuer_hit_test(self, player);
}

void objPursuer_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    // A black pass at half strength, then the pursuer in its own colour and alpha over it.
    pursuer_draw_body(self, 0.0, 0.5);
    pursuer_draw_body(self, qwv2::props::self_sprite_draw(self).colour, qwv2::props::self_sprite_draw(self).alpha);
    GMLInstance* first = first_instance(ObjectId::objPursuer);
    // The phase is read from the first pursuer, so several of them would draw their markers in the
    // same places. The sway moves a marker between 10 and 14 pixels right of its weapon, once
    // round every 90 draws.
    const double sway = gml::lengthdir_x(kMarkerSway, get(first, VariableId::dir));
    with_object(ObjectId::objWeaponParent, [&](GMLInstance* weapon) {
        qwv2::props::draw_sprite_plain(ToIndex(SpriteId::sprInteractPreviewMarker), 2,
                                       get(weapon, Builtin::x) + kMarkerRight + sway, get(weapon, Builtin::y));
    });
    qwv2::story::add_to(self, VariableId::dir, kMarkerPhaseStep);
}

void objPursuer_CollidePlayer(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (exists(ObjectId::objDeadBody)) return;
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double made =
        create((x + get(player, Builtin::x)) * 0.5, (y + get(player, Builtin::y)) * 0.5, ObjectId::objPursuerCatch);
    set(self, VariableId::created_instance, made);
    // Taken before the loop below, which may destroy the other instance. A pursuer at (100, 100)
    // touching a player at (120, 100) puts the catch at (110, 100) with angle 0.
    set_image_angle(made, gml::point_direction(x, y, get(other, Builtin::x), get(other, Builtin::y)));
    // The loop over the player characters also meets the new catch, which is told apart by its
    // object index: it is started, and the others are destroyed. Without that test the catch would
    // be removed along with them.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* character) {
        if (get(character, Builtin::object_index) == ToIndex(ObjectId::objPursuerCatch))
            set(character, VariableId::started, 1.0);
        else gml::instance_destroy(character);
    });
    gml::instance_destroy(self);
}

void objPursuer_CollideWall(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Backs out of the wall by up to 8 pixels, opposite to the way it was heading. The direction
    // has to be read here, before the next lines aim it at the player again.
    Value back(get(self, Builtin::direction) - 180.0), most(8.0), ignored;
    gml::move_outside_all(ignored.out(), self, self, back, most);
    if (GMLInstance* player = qwv2::story::scene_player()) set(self, Builtin::direction, pursuer_toward(self, player));
    if (get(self, VariableId::state) == 2.0) set(self, Builtin::speed, kChargeOffWall);
}

void objPursuer_CollideWeapon(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Only a big pipe hitting a moving pursuer is deflected; during the wind-up or a delay the
    // speed is 0 and the pipe is left alone.
    if (get(other, Builtin::object_index) != ToIndex(ObjectId::objWeaponBigPipe) || !(get(self, Builtin::speed) > 0.0))
        return;
    Value plain(0), ignored;
    // The weapon is passed as the acting instance, so the weapon bounces and not the pursuer. It
    // keeps about a third of its speed: 9 becomes 2.97.
    gml::move_bounce_all(ignored.out(), other, other, plain);
    set(other, Builtin::speed, get(other, Builtin::speed) * 0.33);
    qwv2::props::set_friction(other, 0.1);
}
