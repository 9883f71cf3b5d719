/*
 * Runs a prop that a nearby player knocks over, after which a puddle spreads beneath it. The image
 * index is the state: 0 is standing and 1 or more is knocked over. The step event makes that
 * change once and then advances the puddle's frame and alpha, which the draw event reads. The
 * create event sets both of these and a random puddle angle.
 */
#include "Software/Code/world/devices/SpillingProp.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

constexpr double kSpillPuddle = ToIndex(SpriteId::sprite_1874);
constexpr double kSpillKnockDistance = 32;
constexpr double kSpillLastPuddleFrame = 23;
constexpr double kSpillPuddleFrameStep = 0.25;
constexpr double kSpillPuddleStartAlpha = 0.75;
constexpr double kSpillPuddleEndAlpha = 0.25;
constexpr double kSpillPuddleFade = 0.01;
// With a friction of 0.1 a slide at 1.5 ends after about 15 steps.
constexpr double kSpillSlide = 1.5;
constexpr double kSpillSlideFriction = 0.1;

}  // namespace

void spilling_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::overlay_frame, 0.0);
    set(self, VariableId::fade_alpha, kSpillPuddleStartAlpha);
    set(self, VariableId::facing, gml::random_real(360.0));
}

void spilling_prop_step(GMLInstance* self, GMLInstance*)
{
    // A prop already knocked over skips this block, so a player walking by again neither restarts
    // the slide nor repeats the sound.
    if (get(self, Builtin::image_index) == 0.0 && ::player_exists()) {
        GMLInstance* player = first_instance(ObjectId::objPlayerParent);
        // Only the first player instance is measured, and the distance must be below 32: at
        // exactly 32 the prop stays up.
        if (player != nullptr &&
            gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                get(player, Builtin::y)) < kSpillKnockDistance) {
            set(self, Builtin::image_index, 1.0);
            set(self, Builtin::solid, 0.0);
            play_sound(ToIndex(SoundId::sound_91));
            set(self, Builtin::image_angle,
                gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                                     get(self, Builtin::y)));
            set(self, Builtin::speed, kSpillSlide);
            set(self, Builtin::direction, get(self, Builtin::image_angle));
            qwv2::props::set_friction(self, kSpillSlideFriction);
        }
    }
    // The index is read again, so the puddle starts in the same step as the knock.
    if (!(get(self, Builtin::image_index) >= 1.0)) return;
    const double frame = get(self, VariableId::overlay_frame);
    if (frame < kSpillLastPuddleFrame) set(self, VariableId::overlay_frame, frame + kSpillPuddleFrameStep);
    const double alpha = get(self, VariableId::fade_alpha);
    // The test comes before the subtraction, so the last step may end slightly below the limit.
    if (alpha > kSpillPuddleEndAlpha) set(self, VariableId::fade_alpha, alpha - kSpillPuddleFade);
}

void spilling_prop_draw(GMLInstance* self, GMLInstance*)
{
    const SpriteDraw own = qwv2::props::self_sprite_draw(self);
    const double frame = get(self, VariableId::overlay_frame);
    // The puddle stays hidden until its frame has moved off 0. It is drawn first, to lie under the
    // shadow and the prop, and keeps the angle chosen at creation while the prop turns.
    if (frame > 0.0)
        qwv2::props::draw_sprite_with(SpriteDraw{kSpillPuddle, frame, own.x, own.y, own.xscale, own.yscale,
                                                 get(self, VariableId::facing), 16777215.0,
                                                 get(self, VariableId::fade_alpha)});
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(own));
    qwv2::props::draw_sprite_with(own);
}
