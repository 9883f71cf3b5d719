/*
 * Event handlers that let props alternate between standing still and playing. The link between
 * events is alarm 0: a handler sets image_speed and arms the alarm with a random wait, and the
 * alarm handler later starts play again. For the fidgeting prop the cycle is create, animation
 * end, alarm, then animation end once more. The scene shuffle prop uses no alarm and acts only in
 * its create and animation end events.
 */
#include "Software/Code/world/doors_props_walls/IntermittentAnimProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;

constexpr double kFidgetSpeed = 0.125;
constexpr double kFidgetTurn = 60;

// image_speed := speed; alarm 0 := random(spread) + least.
void still_then_alarm(GMLInstance* self, double speed, double spread, double least)
{
    set(self, Builtin::image_speed, speed);
    // The wait runs from least up to least + spread steps: a spread of 120 with a least of 80
    // gives 80 to 200.
    qwv2::props::set_alarm(self, 0, gml::random_real(spread) + least);
}

}  // namespace

void fidgeting_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kFidgetSpeed);
    set(self, Builtin::image_angle, gml::random_real(360));
}

void fidgeting_prop_animation_end(GMLInstance* self, GMLInstance*) { still_then_alarm(self, 0, 120, 80); }

void fidgeting_prop_alarm(GMLInstance* self, GMLInstance*)
{
    // A moving prop keeps its sprite and speed, and this return arms no new alarm.
    if (get(self, Builtin::speed) > 0) return;
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of(
            {ToIndex(SpriteId::sprite_1210), ToIndex(SpriteId::sprite_1211), ToIndex(SpriteId::sprite_1212)}));
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + gml::random_real(kFidgetTurn) - kFidgetTurn / 2);
    set(self, Builtin::image_speed, kFidgetSpeed);
}

void occasional_anim_create_a(GMLInstance* self, GMLInstance*) { still_then_alarm(self, 0, 100, 60); }
// Here the helper starts play instead of stopping it, and the alarm arms itself again while the
// animation runs.
void occasional_anim_alarm_a(GMLInstance* self, GMLInstance*) { still_then_alarm(self, 0.1, 160, 160); }
void occasional_anim_create_b(GMLInstance* self, GMLInstance*) { still_then_alarm(self, 0, 240, 120); }
void occasional_anim_alarm_b(GMLInstance* self, GMLInstance*) { still_then_alarm(self, 0.1, 240, 220); }
void short_pause_animation_end(GMLInstance* self, GMLInstance*) { still_then_alarm(self, 0, 200, 0); }

void scene_shuffle_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    play_sound(ToIndex(SoundId::sound_26));
}

void scene_shuffle_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    // Values from 1.5 to 2.5 round to 2, so about one play in three changes the sprite.
    if (gml::round_real(gml::random_real(3)) != 2) return;
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of(
            {ToIndex(SpriteId::sprite_493), ToIndex(SpriteId::sprite_494), ToIndex(SpriteId::sprite_495)}));
}
