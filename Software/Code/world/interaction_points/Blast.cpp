/*
 * The blast's handlers share their progress through variables on the instance: state goes from
 * dormant to active to dying down, and anim_frame is the clock of the fire. blast_draw moves that
 * clock, the timer and the fade, so the kill windows and the alert are measured in draws, not in
 * steps. blast_step brings the music back and sends the one alert after the kill window. The
 * contact handlers that kill check state and anim_frame first, create what replaces the victim,
 * then destroy it. blast_create has to run before the others, since it gives state and anim_frame
 * their first values.
 */
#include "Software/Code/world/interaction_points/Blast.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/enemy_scripts/AlertToPoint.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/music/HudMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::interaction::kBlastKillFrame;
using qwv2::interaction::kBlastKillReach;

// The states are compared by order as well as by equality (>= kActive, <= kDormant), so their
// numbers must keep rising in the order the blast lives through them.
constexpr double kDormant = 0;
constexpr double kActive = 1;
constexpr double kDyingDown = 2;
constexpr double kCentreDx = 77;
constexpr double kCentreDy = 75;
constexpr double kFireFirst = 2;
constexpr double kFireLast = 20;
// Added to anim_frame on each draw while the fire plays. From 2 it takes 55 draws to pass 20 (2 +
// 55 * 0.33 = 20.15), and the first 13 values, 2 to 5.96, lie below the kill frame 6.
constexpr double kFireStep = 0.33;
// Counted down once per draw of an active blast, unlike the music hold, which is in milliseconds.
constexpr double kActiveFrames = 300;
constexpr double kMusicHoldMs = 4000;
constexpr double kDoorFragments = 16;
constexpr int kShards = 7;

double blast_centre_x(GMLInstance* blast) { return get(blast, Builtin::x) + kCentreDx; }
double blast_centre_y(GMLInstance* blast) { return get(blast, Builtin::y) + kCentreDy; }

// The first blast, whose centre the flung bodies leave; the touching one
// when none is first (it always is, a room holding one).
GMLInstance* first_blast(GMLInstance* self)
{
    GMLInstance* first = first_instance(ObjectId::objBlast);
    return first != nullptr ? first : self;
}

double fire_frame(GMLInstance* self) { return get(self, VariableId::anim_frame); }

// An instance queued for destruction still has a valid pointer but counts as gone, so a second
// contact with the same victim does not leave a second body or a second set of fragments.
bool alive(GMLInstance* instance) { return instance != nullptr && !instance->queuedForDestroy; }

// Flung straight away from the blast's centre.
void fling_from(GMLInstance* blast, GMLInstance* piece, double speed)
{
    // With the blast at (0, 0) its centre is (77, 75), so a piece at (177, 75) gets direction 0
    // and flies to the right.
    const double direction = gml::point_direction(blast_centre_x(blast), blast_centre_y(blast), get(piece, Builtin::x),
                                                  get(piece, Builtin::y));
    set(piece, Builtin::direction, direction);
    set(piece, Builtin::image_angle, direction);
    set(piece, Builtin::speed, speed);
}

double glow_colour(double fade, double phase)
{
    // The outer amount swings between 0.25 and 0.75 with the phase, while a rising fade brightens
    // both ends: from a quarter of the way to grey and half way to white at fade 0, up to full
    // grey and full white at fade 1.
    return merge_colour(merge_colour(kBlack, kGray, 0.25 + 0.75 * fade), merge_colour(kBlack, kWhite, 0.5 + 0.5 * fade),
                        0.5 + gml::lengthdir_x(0.25, phase));
}

void draw_fire_layer(GMLInstance* self, double frame, double colour)
{
    qwv2::props::SpriteDraw layer = qwv2::props::self_sprite_draw(self);
    layer.sprite = ToIndex(SpriteId::sprite_2493);
    layer.frame = frame;
    layer.colour = colour;
    layer.alpha = 1;
    qwv2::props::draw_sprite_with(layer);
}

void blow_door(GMLInstance* self, GMLInstance* door, bool alongY)
{
    // Doors still break at exactly frame 6, where the player and enemy tests already refuse. A
    // dormant blast also has a low frame, so the state test is what keeps it from breaking doors.
    if (get(self, VariableId::state) == kDormant || fire_frame(self) > kBlastKillFrame || !alive(door)) return;
    GMLInstance* blast = first_blast(self);
    const double x = get(door, Builtin::x);
    const double y = get(door, Builtin::y);
    // Fragments are laid 2 pixels apart along the door, at offsets 0 to 30. The loop counts with
    // its local i; the copy on the door is written, not read back.
    for (double i = 0; i < kDoorFragments; ++i) {
        set(door, VariableId::i, i);
        const double fragment = create(alongY ? x : x + i * 2, alongY ? y + i * 2 : y, ObjectId::objDoorFragment);
        set(door, VariableId::spawned, fragment);
        GMLInstance* piece = instance_of(fragment);
        if (piece == nullptr) continue;
        // The fragments fly to the side opposite the blast: with the blast to the right of a door
        // that runs along y, hspeed is negative, up to 4 pixels a step to the left.
        const bool away = alongY ? get(blast, Builtin::x) > x : get(blast, Builtin::y) > y;
        const double speed = away ? -gml::random_real(4) : gml::random_real(4);
        if (alongY) qwv2::props::set_hspeed(piece, speed);
        else qwv2::props::set_vspeed(piece, speed);
    }
    // The door goes last, because the loop still writes its variables while the fragments are
    // made.
    gml::instance_destroy(door);
}

// Seven shards thrown out of a breakable pane, away from the blast.
void shatter_pane(GMLInstance* pane, bool vertical)
{
    qwv2::props::set_alarm(pane, 0, 3);
    set(pane, Builtin::image_index, 1.0);
    const double x = get(pane, Builtin::x);
    const double y = get(pane, Builtin::y);
    const double hitDir = get(pane, VariableId::hit_dir);
    const double mid = vertical ? y + 16 : x + 16;
    set(pane, vertical ? VariableId::mid_y : VariableId::mid_x, mid);
    for (int n = 0; n < kShards; ++n) {
        // hit_dir is a multiple of 90, so for a vertical pane direction 0 gives side 1 and 180
        // gives -1. A horizontal pane uses the y part, where direction 90 points up and gives -1.
        const double side = qwv2::props::sign_of(vertical ? gml::lengthdir_x(1, hitDir) : gml::lengthdir_y(1, hitDir));
        const double at = mid - 1 + gml::random_real(2);
        set(pane, VariableId::i, at);
        const double shard = create(vertical ? x + 4 : at, vertical ? at : y + 4, ObjectId::objSplinter);
        set(pane, VariableId::spawned, shard);
        GMLInstance* piece = instance_of(shard);
        if (piece == nullptr) continue;
        // The second term lies between -1 and 1, so the drift runs from -0.5 to 2.5 times side.
        // The push along hit_dir added below is larger, so the shards still leave on the far side.
        const double drift =
            side * (gml::random_real(1) + 0.5) + side * gml::lengthdir_y(1, vertical ? at * 0.71 - 45 : at * 0.71 + 45);
        if (vertical) qwv2::props::set_hspeed(piece, drift);
        else qwv2::props::set_vspeed(piece, drift);
        set(piece, Builtin::image_index, std::ceil(gml::random_real(8)) * gml::random_real(1));
        set(piece, VariableId::i, at);
        set(piece, vertical ? VariableId::mid_y : VariableId::mid_x, mid);
        set(piece, VariableId::hit_dir, hitDir);
        const double spread = std::abs(at - mid);
        // at lies within 1 pixel of mid, so half the spread is at most 0.5 and the lower limit of
        // 1 applies, which makes the added speed 5.
        const double push = std::max(1.0, spread * 0.5);
        set(piece, VariableId::push, push);
        Value direction(hitDir), speed(5 / push);
        // Adds to the motion the piece already has, so it must follow the drift set above; the
        // other way round, the drift would overwrite that part of the push.
        gml::motion_add(piece, direction.get(), speed.get());
    }
}

}  // namespace

void blast_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::state, kDormant);
    set(self, VariableId::fade_level, 0.0);
    set(self, VariableId::anim_frame, kFireFirst);
    set(self, VariableId::timer, kActiveFrames);
    set(self, VariableId::dir, 0.0);
    set(self, VariableId::alerted, 0.0);
}

void blast_step(GMLInstance* self, GMLInstance* other)
{
    const double now = gml::value_number(&gml::current_time_global());
    // The state test comes first because blast_create sets neither start_time nor music_level, and
    // a dormant blast must not read them. Later states pass too, so the music keeps rising while
    // the glow dies down, by 0.01 a step until it reaches 1.
    if (get(self, VariableId::state) >= kActive && now - get(self, VariableId::start_time) > kMusicHoldMs &&
        get(self, VariableId::music_level) < 1) {
        set(self, VariableId::music_level, get(self, VariableId::music_level) + 0.01);
        Value level(get(self, VariableId::music_level)), ignored;
        set_music_volume_relative(ignored.out(), self, other, level.get());
    }
    // A dormant blast stays at frame 2, because blast_draw returns before advancing it, so this
    // cannot fire early. The alerted flag limits it to one call, after the frame has passed 6.
    if (fire_frame(self) > kBlastKillFrame && get(self, VariableId::alerted) == 0.0) {
        set(self, VariableId::alerted, 1.0);
        alert_enemies_to_point(self, blast_centre_x(self), blast_centre_y(self));
    }
}

void blast_draw(GMLInstance* self, GMLInstance*)
{
    const double state = get(self, VariableId::state);
    if (state == kDormant) return;
    if (state == kActive) {
        // Takes about 50 draws to go from 0 to 1.
        if (get(self, VariableId::fade_level) < 1)
            set(self, VariableId::fade_level, get(self, VariableId::fade_level) + 0.02);
        if (get(self, VariableId::timer) > 0) set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        else set(self, VariableId::state, kDyingDown);
    }
    // The state is read again here because the block above may just have changed it, so the fade
    // starts to fall on that same draw. From 1 it needs about 800 draws to reach 0.2, where it
    // stays, leaving a faint glow.
    if (get(self, VariableId::state) == kDyingDown && get(self, VariableId::fade_level) > 0.2)
        set(self, VariableId::fade_level, get(self, VariableId::fade_level) - 0.001);
    const double fade = get(self, VariableId::fade_level);
    const double phase = get(self, VariableId::dir);
    qwv2::props::set_blend_mode(2);
    for (int k = 0; k < 4; ++k) {
        qwv2::props::SpriteDraw glow = qwv2::props::self_sprite_draw(self);
        glow.sprite = ToIndex(SpriteId::sprite_2494);
        glow.frame = k;
        // The four glow frames are a quarter turn apart, so they brighten in turn: at phase 0
        // their amounts are 0.75, 0.5, 0.25 and 0.5.
        glow.colour = glow_colour(fade, phase + 90.0 * k);
        glow.alpha = 1;
        qwv2::props::draw_sprite_with(glow);
    }
    // Put back before the fire layers, which would otherwise be drawn in the glow's blend mode.
    qwv2::props::set_blend_mode(0);
    set(self, VariableId::dir, phase + 2);
    const double frame = fire_frame(self);
    if (frame < kFireLast) {
        // Three copies of one animation, the oldest drawn first: at frame 10 the layers show
        // frames 8, 9 and 10. The upper limits keep each layer at frame 18 or below, so the white
        // one ends first and the orange one last. Growing fade moves each towards its darker
        // colour.
        if (frame >= 2 && frame <= 20) draw_fire_layer(self, frame - 2, merge_colour(kOrange, kMaroon, fade));
        if (frame >= 1 && frame <= 19) draw_fire_layer(self, frame - 1, merge_colour(kYellow, kOrange, fade));
        if (frame <= 18) draw_fire_layer(self, frame, merge_colour(kWhite, kYellow, fade));
        set(self, VariableId::anim_frame, frame + kFireStep);
    }
    // Uses the frame after the advance: 35.34 on the first draw (20 - 2.33, doubled), then falling
    // below 0 once the fire is over. It is written only when larger, so a stronger shake from
    // elsewhere is kept.
    const double shake = (kFireLast - get(self, VariableId::anim_frame)) * 2;
    if (shake > global_number(GlobalSlot::screen_shake)) set_global(GlobalSlot::screen_shake, shake);
}

void blast_player_contact(GMLInstance* self, GMLInstance* other)
{
    // Needs the active state itself, where the enemy test accepts any state above dormant.
    if (get(self, VariableId::state) != kActive || fire_frame(self) >= kBlastKillFrame || !alive(other)) return;
    const double body = create(get(other, Builtin::x), get(other, Builtin::y), ObjectId::objDeadBody);
    set(other, VariableId::spawned, body);
    if (GMLInstance* dead = instance_of(body)) {
        set(dead, Builtin::sprite_index, ToIndex(SpriteId::sprite_2570));
        fling_from(first_blast(self), dead, gml::random_real(1) + 2);
    }
    // Destroyed after its position has been read and the body has been recorded in its spawned
    // variable.
    gml::instance_destroy(other);
}

void blast_enemy_contact(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::state) <= kDormant || fire_frame(self) >= kBlastKillFrame || !alive(other)) return;
    const double x = get(other, Builtin::x);
    const double y = get(other, Builtin::y);
    // Overlap alone is not enough: the enemy's own position must be closer than the reach to the
    // centre of this blast. The corpse is then flung from the first blast, which differs when a
    // room holds several.
    if (!(gml::point_distance(x, y, blast_centre_x(self), blast_centre_y(self)) < kBlastKillReach)) return;
    spawn_hit_particles(x, y, other);
    for (int n = 0; n < 3; ++n) {
        // px has a statement of its own because C++ leaves the order of argument evaluation open;
        // drawing both random numbers inside the call could swap which one becomes x.
        const double px = x - 16 + gml::random_real(32);
        spawn_hit_particles(px, y - 16 + gml::random_real(32), other);
    }
    // Five pieces start within 3 pixels of the enemy and fly on in the direction they are already
    // offset, at a speed of 1.5 to 3, so they scatter outwards.
    for (int n = 0; n < 5; ++n) {
        const double px = x - 3 + gml::random_real(6);
        const double piece = create(px, y - 3 + gml::random_real(6), ObjectId::objGorePiece);
        set(other, VariableId::spawned, piece);
        if (GMLInstance* gore = instance_of(piece)) {
            set(gore, Builtin::direction, gml::point_direction(x, y, get(gore, Builtin::x), get(gore, Builtin::y)));
            set(gore, Builtin::speed, gml::random_real(1.5) + 1.5);
        }
    }
    const double body = create(x, y, ObjectId::objEnemyCorpse);
    set(other, VariableId::spawned, body);
    if (GMLInstance* corpse = instance_of(body)) {
        const int32_t object = static_cast<int32_t>(get(other, Builtin::object_index));
        double sprite = ToIndex(SpriteId::sprite_2593);
        if (object == ToIndex(ObjectId::objMafiaFat)) sprite = ToIndex(SpriteId::sprite_2595);
        // Tested last, so this sprite wins over the two set before it.
        if (object_parent(object) == ToIndex(ObjectId::objEnemyCommonKindParent))
            sprite = ToIndex(SpriteId::sprite_2594);
        set(corpse, Builtin::sprite_index, sprite);
        fling_from(first_blast(self), corpse, 2 + gml::random_real(1));
        set(corpse, Builtin::image_index, gml::random_real(360));
    }
    gml::instance_destroy(other);
}

void blast_door_b_contact(GMLInstance* self, GMLInstance* other) { blow_door(self, other, true); }

void blast_door_a_contact(GMLInstance* self, GMLInstance* other) { blow_door(self, other, false); }

void blast_obstacle_contact(GMLInstance* self, GMLInstance* other)
{
    // A frame above 0 marks an obstacle that has already been hit. The frame is set to 1 below, so
    // an obstacle that stays in contact breaks and sounds once. There is no fire frame limit here.
    if (get(self, VariableId::state) == kDormant || get(other, Builtin::image_index) > 0) return;
    play_sound(static_cast<int32_t>(choose(ToIndex(SoundId::sound_91), ToIndex(SoundId::sound_92))));
    set(other, Builtin::image_index, 1.0);
    // Rounded to a quarter turn before it is stored: 130 / 90 is 1.44, which rounds to 1 and gives
    // 90, while 350 gives 360 rather than 0. shatter_pane reads it, so it has to be set before the
    // panes are handled.
    const double towards = gml::point_direction(blast_centre_x(self), blast_centre_y(self), get(other, Builtin::x),
                                                get(other, Builtin::y));
    set(other, VariableId::hit_dir, std::round(towards * (1.0 / 90)) * 90);
    const double object = get(other, Builtin::object_index);
    if (object == ToIndex(ObjectId::objPaneVertical)) shatter_pane(other, true);
    if (object == ToIndex(ObjectId::objPaneHorizontal)) shatter_pane(other, false);
}
