/*
 * Controls a character that is also its own scene, with the state in trigger_mode: 0 for the
 * approach, 1 for the encounter. Draw has to finish first, since it shrinks the arriving character
 * and then sets apparition_ready, without which Step does nothing. Step approaches the player,
 * counts wait_steps down and ends with a burst of changes to the room and its own destruction. The
 * encounter raises shake, from which both the screen shake and the music level are derived, and
 * the end reads the global shake to decide what to undo.
 */
#include "Software/Code/scenes/story_scenes/ApparitionScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kApparitionScale = 1.5;
constexpr double kApparitionShrink = 0.05;
constexpr double kApparitionReach = 44.0;
constexpr double kApparitionWalk = 2.0;
constexpr double kApparitionFrameStep = 0.15;
constexpr double kApparitionTurn = 5.0;
constexpr double kApparitionEncounter = 250.0;
constexpr double kApparitionEncounterSpeed = 0.35;
constexpr double kApparitionDimFrom = 100.0;
constexpr double kApparitionShakeTop = 8.0;
constexpr double kApparitionShakeStep = 0.1;
// At the top shake of 8 the music stands at 1 - 8 * 0.08 = 0.36, so it dims without going silent.
constexpr double kApparitionDimPerShake = 0.08;
constexpr int kApparitionDebris = 5;
constexpr int kApparitionFragments = 12;
constexpr double kApparitionTileLayer = 3.0;

double apparition_state(GMLInstance* self) { return get(self, VariableId::trigger_mode); }

void apparition_draw_sprite(GMLInstance* self, double sprite, double frame, double alpha)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.sprite = sprite;
    draw.frame = frame;
    draw.alpha = alpha;
    qwv2::props::draw_sprite_with(draw);
}

void apparition_fog(bool on)
{
    // Fog that starts and ends at distance 0 covers everything at full strength, which turns a
    // sprite into a flat white shape that keeps its alpha. Fog is a global drawing state, so each
    // switch on needs its switch off, or later drawing turns white as well.
    Value enable(on ? 1.0 : 0.0), colour(on ? gml::script::kWhite : 0.0), zero(0.0);
    gml::d3d_set_fog(enable, colour, zero, zero);
}

// The approach: walks right while the player is more than 44 pixels to its
// right, otherwise turns toward the player; facing the player exactly
// starts the encounter.
void apparition_approach(GMLInstance* self, GMLInstance* player)
{
    const double px = get(player, Builtin::x);
    const double py = get(player, Builtin::y);
    qwv2::player::camera_follow(self, px, py);
    const double x = get(self, Builtin::x);
    // Only x changes in the walk: with the player at x 300, the character walks until its own x is
    // 256 or more. A player to its left or closer than that does not make it walk.
    if (px > x + kApparitionReach) {
        set(self, Builtin::x, x + kApparitionWalk);
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kApparitionFrameStep);
        set(self, VariableId::step_cycle, get(self, VariableId::step_cycle) + kApparitionFrameStep);
        return;
    }
    const double toward = gml::point_direction(x, get(self, Builtin::y), px, py);
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), toward, kApparitionTurn));
    // The test is exact, so the turn has to land on the very value of toward; a fraction of a
    // degree off means another step of turning. The view's centre is stored at the change, so the
    // camera can be held there at the end of the encounter even if the player moves.
    if (toward != get(self, Builtin::image_angle)) return;
    set(self, VariableId::trigger_mode, 1.0);
    set(self, VariableId::wait_steps, kApparitionEncounter);
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3208));
    set(self, Builtin::image_speed, kApparitionEncounterSpeed);
    set(self, VariableId::view_centre_x,
        global_number(GlobalSlot::camera_left) + global_number(GlobalSlot::camera_width) / 2.0);
    set(self, VariableId::view_centre_y,
        global_number(GlobalSlot::camera_top) + global_number(GlobalSlot::camera_height) / 2.0);
}

void apparition_encounter(GMLInstance* self, GMLInstance* player)
{
    // Calls that bring the delay to 249 down to 100 only turn the player; the 100 calls from 99 to
    // 0 also shake the screen and dim the music.
    const double delay = get(self, VariableId::wait_steps) - 1.0;
    set(self, VariableId::wait_steps, delay);
    if (player != nullptr) {
        const double toward = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y),
                                                   get(self, Builtin::x), get(self, Builtin::y));
        set(player, VariableId::aim_direction,
            angle_turn_towards(get(player, VariableId::aim_direction), toward, kApparitionTurn));
    }
    if (!(delay < kApparitionDimFrom)) return;
    double shake = get(self, VariableId::shake);
    // Shake is exactly 0 only on the first of these calls, so the sound is started once.
    if (shake == 0.0) play_sound(ToIndex(SoundId::sound_130));
    // Steps of 0.1 reach 8 after about 80 calls, which leaves about 20 at full strength.
    if (shake < kApparitionShakeTop) shake += kApparitionShakeStep;
    set(self, VariableId::shake, shake);
    qwv2::story::music_level(self, 1.0 - shake * kApparitionDimPerShake);
    set_global(GlobalSlot::screen_shake, shake);
    qwv2::player::camera_centre(self, get(self, VariableId::view_centre_x), get(self, VariableId::view_centre_y));
}

// n pieces of the object round the instance, each at its own random offset
// in the box (dx, dy) + [0, w) x [0, h), the last one's id kept.
void apparition_scatter(GMLInstance* at, int n, ObjectId piece, double dx, double dy, double w, double h, double sprite)
{
    for (int i = 0; i < n; ++i) {
        const double px = get(at, Builtin::x) + dx + gml::random_real(w);
        const double py = get(at, Builtin::y) + dy + gml::random_real(h);
        const double made = create(px, py, piece);
        set(at, VariableId::spawned, made);
        // A negative sprite means that the piece keeps the one it was created with; the shards
        // pass -1.
        if (sprite >= 0.0)
            if (GMLInstance* instance = instance_of(made)) set(instance, Builtin::sprite_index, sprite);
    }
}

void apparition_burst_devices(ObjectId device, SpriteId broken)
{
    with_object(device, [broken](GMLInstance* instance) {
        apparition_scatter(instance, kApparitionFragments, ObjectId::objShard, -16.0, -32.0, 32.0, 32.0, -1.0);
        set(instance, VariableId::spark_timer, 0.0);
        set(instance, Builtin::sprite_index, ToIndex(broken));
    });
}

void apparition_end(GMLInstance* self, GMLInstance* player)
{
    // This has to be read before the reset below. A shake above 0 shows that the sound and the
    // dimming had begun and need undoing; hiding the tile layer and changing the track hang on the
    // same test.
    if (global_number(GlobalSlot::screen_shake) > 0.0) {
        qwv2::story::music_level(self, 1.0);
        qwv2::story::stop_sound(SoundId::sound_130);
        Value depth(kApparitionTileLayer), ignored;
        gml::tile_layer_hide(ignored.out(), depth);
        qwv2::story::change_track(self, "\\Duvidod.mp3");
    }
    set_global(GlobalSlot::screen_shake, 0.0);
    if (player != nullptr) qwv2::player::camera_centre(self, get(player, Builtin::x), get(player, Builtin::y));
    with_object(ObjectId::objTiltedProp1853, [](GMLInstance* prop) { gml::instance_destroy(prop); });
    if (GMLInstance* controller = qwv2::progress::level_controller()) set(controller, VariableId::screen_flash, 1.0);
    // This covers every player instance, while Step works with the first one only. The rounds are
    // set to 1 whatever they were before.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* each) {
        set(each, VariableId::control_enabled, 1.0);
        set(each, VariableId::aim_enabled, 1.0);
        apparition_scatter(each, kApparitionDebris, ObjectId::objEjectedCasing, -12.0, 0.0, 24.0, 16.0,
                           ToIndex(SpriteId::sprite_311));
        set(each, Builtin::sprite_index, ToIndex(SpriteId::sprite_2355));
        set(each, VariableId::ammo, 1.0);
    });
    apparition_burst_devices(ObjectId::objElectronicDevice, SpriteId::sprite_1967);
    apparition_burst_devices(ObjectId::object_1867, SpriteId::sprite_3247);
    with_object(ObjectId::objHostileParent, [](GMLInstance* prop) { gml::instance_destroy(prop); });
    gml::instance_destroy(self);
}

}  // namespace

void objApparitionScene_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_xscale, kApparitionScale);
    set(self, Builtin::image_yscale, kApparitionScale);
    set(self, VariableId::step_cycle, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::apparition_ready, 0.0);
    set(self, VariableId::trigger_mode, 0.0);
    set(self, VariableId::shake, 0.0);
}

void objApparitionScene_Draw(GMLInstance* self, GMLInstance*)
{
    // Drawn first so that it lies beneath the character's own sprite, with step_cycle, which the
    // approach advances, as its frame. The encounter switches to sprite 3208, so this layer is
    // gone from then on.
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1453))
        apparition_draw_sprite(self, ToIndex(SpriteId::sprite_76), get(self, VariableId::step_cycle),
                               get(self, Builtin::image_alpha));
    qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(self));
    const double scale = get(self, Builtin::image_xscale);
    if (scale > 1.0) {
        set(self, Builtin::image_xscale, scale - kApparitionShrink);
        set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) - kApparitionShrink);
        // The glow is drawn over the sprite and after the shrink, so its alpha follows the new
        // scale: 1.45 gives 0.9, 1.25 gives 0.5 and 1 gives 0.
        apparition_fog(true);
        apparition_draw_sprite(self, get(self, Builtin::sprite_index), get(self, Builtin::image_index),
                               (get(self, Builtin::image_xscale) - 1.0) * 2.0);
        apparition_fog(false);
    } else {
        set(self, VariableId::apparition_ready, 1.0);
    }
}

void objApparitionScene_Step(GMLInstance* self, GMLInstance*)
{
    // The flag is set only in Draw, so an instance that is not drawn does not start its scene.
    if (get(self, VariableId::apparition_ready) != 1.0) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (apparition_state(self) == 0.0 && player != nullptr) apparition_approach(self, player);
    // The state is read again, so the step that ends the approach is already the first of the
    // encounter. From here on a null player is accepted, and the countdown goes on without one.
    if (apparition_state(self) != 1.0) return;
    if (get(self, VariableId::wait_steps) > 0.0) apparition_encounter(self, player);
    else apparition_end(self, player);
}
