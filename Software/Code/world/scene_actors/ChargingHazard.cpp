/*
 * Runs a two-stage scene: the herald's step is a state machine on scene_state from 0 to 3, and its
 * last state creates the hazard and destroys the herald. The hazard has no state number; its step
 * goes through tests in order (triggered, timer, distance to the player, frame), each returning
 * early while its stage lasts. The click event raises triggered and leaves the braking to the
 * step. The burst starts alarm 0, whose event adds a further ring. Both objects keep image_speed
 * at 0 and move their frames by hand.
 */
#include "Software/Code/world/scene_actors/ChargingHazard.h"

#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerReplacement.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::characters::pull_camera;

namespace {

constexpr double kReach = 300;
constexpr double kSlideEnd = 112;
constexpr double kLastFrame = 17;
constexpr double kFullScale = 1.25;
constexpr double kWaitSteps = 120;
// The brake rises by 0.2 a step and is taken from a speed of 10, so the hazard slows from 9.8 to 0
// in about 50 steps, covering about 245 pixels.
constexpr double kBrakeEnd = 10;

void flash_screen()
{
    if (GMLInstance* flash = first_instance(ObjectId::objScreenFlash)) set(flash, VariableId::flash_level, 1.0);
}

void player_control(double on)
{
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
        set(player, VariableId::active, on);
        set(player, VariableId::aim_follow, on);
    }
}

void radial_ring(GMLInstance* self)
{
    // The centre lies 60 pixels right of the hazard, which the step holds 60 pixels left of the
    // player, so the effects start at the player's x.
    Value x(get(self, Builtin::x) + 60), y(get(self, Builtin::y)), ignored;
    spawn_radial_eight(ignored.out(), self, self, x, y);
}

// Pieces of one object thrown from the burst point in random directions.
void throw_pieces(GMLInstance* self, ObjectId object, int count, double least, double spread)
{
    const double x = get(self, Builtin::x) + 60, y = get(self, Builtin::y);
    for (int i = 0; i < count; ++i) {
        const double id = create(x, y, object);
        set(self, VariableId::new_inst, id);
        if (GMLInstance* piece = instance_of(id)) {
            set(piece, Builtin::direction, gml::random_real(360));
            set(piece, Builtin::speed, least + gml::random_real(spread));
        }
    }
}

void burst(GMLInstance* self)
{
    set(self, VariableId::burst_done, 1.0);
    flash_screen();
    radial_ring(self);
    // Alarm 0 goes off ten steps later and finds burst_done already at 1, so it adds one more ring
    // and does not set itself again.
    qwv2::props::set_alarm(self, 0, 10);
    set_global(GlobalSlot::screen_shake, 12.0);
    for (int i = 0; i < 6; ++i) spawn_hit_particles(get(self, Builtin::x) + 60, get(self, Builtin::y), self);
    throw_pieces(self, ObjectId::objGorePieceB, 24, 1, 3);
    throw_pieces(self, ObjectId::objGorePiece, 16, 1.5, 2.5);
}

// On the first contact every member of the player family becomes an
// invisible dead body; the test uses the player's doubled mask.
void catch_player(GMLInstance* self, GMLInstance* player)
{
    set(player, Builtin::image_xscale, 2.0);
    set(player, Builtin::image_yscale, 2.0);
    // The doubled scale is there for this test only, so a miss puts it back to 1 before returning.
    // Only the first player is enlarged, though any family member can make the contact.
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) {
        set(player, Builtin::image_xscale, 1.0);
        set(player, Builtin::image_yscale, 1.0);
        return;
    }
    std::vector<GMLInstance*> family;
    // The members are gathered first, so the loop below creates and destroys instances only after
    // with_object has finished going through them.
    with_object(ObjectId::objPlayerParent, [&family](GMLInstance* member) { family.push_back(member); });
    for (GMLInstance* member : family) {
        const double id = create(get(member, Builtin::x), get(member, Builtin::y), ObjectId::objDeadBody);
        set(self, VariableId::new_inst, id);
        if (GMLInstance* body = instance_of(id)) {
            set(body, Builtin::visible, 0.0);
            set(body, Builtin::sprite_index, ToIndex(SpriteId::sprite_3175));
        }
        gml::instance_destroy(member);
    }
    set(self, VariableId::caught, 1.0);
}

}  // namespace

void hazard_herald_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_image_alpha(self, 0);
    set(self, VariableId::scene_state, 0.0);
    set(self, VariableId::sound_played, 0.0);
}

void hazard_herald_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    const double y = get(self, Builtin::y);
    // The states are tested by separate ifs in rising order, so a state set here already runs in
    // the same step. The distance has no lower bound: a player left of the herald starts the scene
    // too.
    if (get(self, VariableId::scene_state) == 0 && get(player, Builtin::x) < get(self, Builtin::x) + kReach) {
        player_control(0);
        set(self, VariableId::scene_state, 1.0);
    }
    if (get(self, VariableId::scene_state) == 1) {
        pull_camera(self, 248, y);
        with_object(ObjectId::objPlayerParent, [](GMLInstance* member) {
            set(member, VariableId::dir, angle_turn_towards(get(member, VariableId::dir), 180, 10));
        });
        const double alpha = qwv2::props::slot_number(self, gml::kVarImageAlpha);
        if (alpha < 1) qwv2::props::set_image_alpha(self, alpha + 0.1);
        if (get(self, Builtin::x) < kSlideEnd) set(self, Builtin::x, get(self, Builtin::x) + 2);
        else set(self, VariableId::scene_state, 2.0);
    }
    if (get(self, VariableId::scene_state) == 2) {
        pull_camera(self, 258, y);
        const double frame = get(self, Builtin::image_index);
        if (frame < kLastFrame) set(self, Builtin::image_index, frame + 0.2);
        else set(self, VariableId::scene_state, 3.0);
        const double now = get(self, Builtin::image_index);
        // Flash and shake are renewed on every step of this span, about 70 steps at 0.2 frames
        // each, while sound_played lets the sound start once.
        if (now > 2 && now < 16) {
            flash_screen();
            if (get(self, VariableId::sound_played) == 0) {
                play_sound(ToIndex(SoundId::sound_100));
                set(self, VariableId::sound_played, 1.0);
            }
            set_global(GlobalSlot::screen_shake, 8.0);
        }
    }
    if (get(self, VariableId::scene_state) == 3) {
        pull_camera(self, 248, y);
        const double scale = get(self, Builtin::image_xscale);
        if (scale < kFullScale) {
            set(self, Builtin::image_xscale, scale + 0.025);
        } else {
            player_control(1);
            create(0, y, ObjectId::objChargingHazard);
            gml::instance_destroy(self);
        }
        set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    }
}

void charging_hazard_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::timer, kWaitSteps);
    qwv2::props::set_image_alpha(self, 0);
    for (VariableId v :
         {VariableId::subimg, VariableId::burst_done, VariableId::triggered, VariableId::caught, VariableId::brake})
        set(self, v, 0.0);
}

void charging_hazard_left_press(GMLInstance* self, GMLInstance*)
{
    if (!(qwv2::props::slot_number(self, gml::kVarImageAlpha) > 0.9)) return;
    set(self, VariableId::triggered, 1.0);
    set(self, VariableId::timer, 10.0);
    play_sound(ToIndex(SoundId::sound_101));
}

void charging_hazard_step(GMLInstance* self, GMLInstance*)
{
    // Tested first, so a triggered hazard skips the charge, the catch and the burst below for the
    // rest of its life.
    if (get(self, VariableId::triggered) == 1) {
        const double brake = get(self, VariableId::brake);
        if (brake < kBrakeEnd) {
            set(self, VariableId::brake, brake + 0.2);
        } else {
            gml::instance_destroy(self);
            with_object(ObjectId::object_711, [](GMLInstance* piece) { gml::instance_destroy(piece); });
        }
        set(self, Builtin::x, get(self, Builtin::x) + 10 - get(self, VariableId::brake));
        return;
    }
    const double timer = get(self, VariableId::timer);
    if (timer > 0) {
        set(self, VariableId::timer, timer - 1);
        return;
    }
    const double alpha = qwv2::props::slot_number(self, gml::kVarImageAlpha);
    // True only on the first step after the wait, since alpha leaves 0 on the next line; the flash
    // thus comes once.
    if (alpha == 0) flash_screen();
    if (alpha < 1) qwv2::props::set_image_alpha(self, alpha + 0.1);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double subimg = get(self, VariableId::subimg);
    // For a player standing at x 600 the hazard, starting at 0, covers 12 pixels a step and leaves
    // this branch at 528, after 44 steps. Meanwhile subimg runs from 0 to about 1.4 and wraps.
    // With no player the branch is skipped, which lets the frames go on after the catch has
    // removed the player.
    if (player != nullptr && get(self, Builtin::x) < get(player, Builtin::x) - 72) {
        set(self, VariableId::subimg, subimg < 1.4 ? subimg + 0.2 : 0.0);
        set(self, Builtin::x, get(self, Builtin::x) + 12);
        return;
    }
    if (subimg < 5) set(self, VariableId::subimg, subimg + 0.2);
    if (player != nullptr) set(self, Builtin::x, get(player, Builtin::x) - 60);
    if (get(self, VariableId::caught) == 0 && player != nullptr) catch_player(self, player);
    const double frame = get(self, Builtin::image_index);
    // Ten steps of 0.5 lead to frame 5 and the burst. This depends on the frame alone, not on
    // caught; later frames go on at 0.2 up to 25.
    if (frame < 5) {
        set(self, Builtin::image_index, frame + 0.5);
        return;
    }
    if (get(self, VariableId::burst_done) == 0) burst(self);
    if (get(self, Builtin::image_index) < 25) set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.2);
}

void charging_hazard_alarm(GMLInstance* self, GMLInstance*)
{
    radial_ring(self);
    const double done = get(self, VariableId::burst_done);
    if (done < 1) {
        set(self, VariableId::burst_done, done + 1);
        qwv2::props::set_alarm(self, 0, 10);
    }
}

void charging_hazard_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    qwv2::props::draw_sprite_with(own);
    // The second sprite reuses the first one's draw values and runs on subimg, which the step
    // moves apart from image_index.
    own.sprite = ToIndex(SpriteId::sprite_2037);
    own.frame = get(self, VariableId::subimg);
    qwv2::props::draw_sprite_with(own);
}
