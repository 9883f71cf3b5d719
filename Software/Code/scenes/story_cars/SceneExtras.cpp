/*
 * Gives background figures some variety: one handler freezes an instance on a random frame, one
 * adds a glow over a sprite, and one pauses an animation at random. The handlers share no state.
 */
#include "Software/Code/scenes/story_cars/SceneExtras.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/base/InstanceWrites.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_scene_extras {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kGlowRadius = 64;
constexpr double kGlowCentre = 64 + 64 * 256 + 64 * 65536;  // dark grey
constexpr double kBlack = 0;

}  // namespace talk_scene_extras

void still_extra_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_extras;
    set(self, Builtin::image_speed, 0);
    // With 4 frames the rounded result runs from 0 to 4. The end values 0 and 4 each cover half a
    // unit and both show frame 0, so every frame has a chance of one in four.
    const double frames = qwv2::props::sprite_frames(get(self, Builtin::sprite_index));
    set(self, Builtin::image_index, qwv2::enemy_writes::round_half(gml::random_real(frames)));
}

void objSceneGlowSprite_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_extras;
    qwv2::props::draw_own_sprite(self);
    // Mode 1 adds colour to the picture, so the black rim adds nothing and the glow fades out
    // smoothly. Without the return to mode 0, later drawing would be additive too.
    qwv2::props::set_blend_mode(1);
    qwv2::props::draw_circle_shaded(get(self, Builtin::x), get(self, Builtin::y), kGlowRadius, kGlowCentre, kBlack,
                                    false);
    qwv2::props::set_blend_mode(0);
}

void objSceneIdleExtra_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_extras;
    // A draw below one half rounds to 0 and pauses the figure. At image_speed 0 no further
    // animation end arrives until the speed is raised again.
    if (qwv2::enemy_writes::round_half(gml::random_real(1)) != 0) return;
    set(self, Builtin::image_speed, 0);
    qwv2::props::set_alarm(self, 0, gml::random_real(100) + 30);
}
