/*
 * Breaks a prop apart and leads on to the next room. Step plays the frames first, then fires the
 * break a single time, guarded by the shattered flag, and sets alarm 0. The alarm's event keeps
 * prop and player alive across the room change, and RoomEnd later removes the prop.
 */
#include "Software/Code/scenes/story_scenes/ShatterProp.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kShatterLastFrame = 5.0;
constexpr double kShatterFragments = 8.0;
constexpr double kShatterBehind = 39.0;
constexpr double kShatterSpread = 4.0;
constexpr double kShatterLeaveSteps = 15.0;

void shatter_fragment(GMLInstance* self, double spawnX, double spawnY)
{
    // The vertical offset is drawn first.
    const double y = spawnY - kShatterSpread / 2.0 + gml::random_real(kShatterSpread);
    const double x = spawnX - kShatterSpread / 2.0 + gml::random_real(kShatterSpread);
    const double made = create(x, y, ObjectId::objSpinningFragment);
    set(self, VariableId::created_instance, made);
    // The spawn offset lies within 2 pixels each way, and the fragment flies outward along it.
    // Speeds run from 1 to 3, so friction of 0.2 stops a fragment after 5 to 15 steps.
    GMLInstance* fragment = instance_of(made);
    if (fragment == nullptr) return;
    set(fragment, Builtin::direction,
        gml::point_direction(spawnX, spawnY, get(fragment, Builtin::x), get(fragment, Builtin::y)));
    set(fragment, Builtin::sprite_index, ToIndex(SpriteId::sprite_3347));
    set(fragment, Builtin::image_index, gml::random_real(1000));
    set(fragment, Builtin::speed, gml::random_real(2) + 1.0);
    qwv2::props::set_friction(fragment, 0.2);
    qwv2::props::set_image_alpha(fragment, 1.0);
}

}  // namespace

void objShatterProp_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::shattered, 0.0);
}

void objShatterProp_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Returns early for about 25 steps, while 0.2 a step brings the frame from 0 to 5.
    if (qwv2::story::play_frames_to(self, 0.2, kShatterLastFrame)) return;
    if (get(self, VariableId::shattered) != 0.0) return;
    set(self, VariableId::shattered, 1.0);
    play_sound(ToIndex(SoundId::sound_91));
    qwv2::story::change_track(self, "\\Screenglow.mp3");
    // The opposite of the facing angle: a prop at (200, 100) with angle 0 gives a spawn point of
    // (161, 100).
    const double back = get(self, Builtin::image_angle) - 180.0;
    const double spawnX = get(self, Builtin::x) + gml::lengthdir_x(kShatterBehind, back);
    const double spawnY = get(self, Builtin::y) + gml::lengthdir_y(kShatterBehind, back);
    for (double made = 0.0; made < kShatterFragments; made += 1.0) shatter_fragment(self, spawnX, spawnY);
    qwv2::props::set_alarm(self, 0, kShatterLeaveSteps);
}

void objShatterProp_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Persistence must be set before the room change, or the instances would end with this room.
    qwv2::player::set_persistent(self, 1.0);
    if (GMLInstance* player = qwv2::story::scene_player()) qwv2::player::set_persistent(player, 1.0);
    Value ignored;
    gml::room_goto_next(ignored.out());
}

void objShatterProp_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    // During this event the current room is still the one being left.
    if (current_room() == ToIndex(RoomId::room_228)) gml::instance_destroy(self);
}
