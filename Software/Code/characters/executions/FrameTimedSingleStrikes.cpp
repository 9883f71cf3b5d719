/*
 * Times one strike each for two executions and then settles the victim's body. The first only
 * watches image_index and afterwards eases body_frame forward; the second advances its own frame,
 * draws the released body near the end and finally replaces it with a corpse. Both use strike_done
 * so that later steps past the strike frame do nothing more. The release's draw and step share the
 * body offset, sprite and frame, which keeps the body in place when the corpse takes over.
 */
#include "Software/Code/characters/executions/FrameTimedSingleStrikes.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "Software/Code/kit/angles/RotatedOffset.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::executions::StrikeBurst;

constexpr double kTimedShake = 5;

constexpr double kAnimEndStrikeFrame = 5;
constexpr StrikeBurst kAnimEndBurst{
    .distance = 17, .countSpread = 6, .countBase = 4, .spread = {.offset = -120, .sign = 1, .width = 240}, .decals = 3};

constexpr double kReleaseStrikeFrame = 10;
constexpr double kReleaseSpeed = 0.3;
constexpr double kReleaseEndFrame = 17;
constexpr double kReleaseShownFrame = 15;
constexpr double kReleasedSprite = 1769;
constexpr double kReleasedFrame = 2;
// No decals are asked for here because the step lays its own, each with a separate jitter.
constexpr StrikeBurst kReleaseBurst{
    .distance = 0, .countSpread = 1, .countBase = 2, .spread = {.offset = -120, .sign = 1, .width = 240}, .decals = 0};
constexpr int32_t kReleaseDecals = 3;

// A point relative to the instance's origin. It is turned by image_angle before use, so it keeps
// its place on the rotated sprite.
struct Offset {
    double x, y;
};
constexpr Offset kReleaseSpurt{21, -3};
constexpr Offset kReleaseBody{9, 5};

double offset_x(GMLInstance* self, Offset o)
{
    return get(self, Builtin::x) + rotated_offset_x(o.x, o.y, get(self, Builtin::image_angle));
}
double offset_y(GMLInstance* self, Offset o)
{
    return get(self, Builtin::y) + rotated_offset_y(o.x, o.y, get(self, Builtin::image_angle));
}

void strike_sounds()
{
    play_sound(17);
    play_sound(13);
    set_global(GlobalSlot::screen_shake, kTimedShake);
}

}  // namespace

void objExecutionAnimEndStrike_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) >= kAnimEndStrikeFrame && get(self, VariableId::strike_done) == 0.0) {
        strike_sounds();
        qwv2::executions::strike_burst(self, kAnimEndBurst);
        set(self, VariableId::body_frame_end, 3.0);
        set(self, VariableId::body_frame, 1.0);
        set(self, VariableId::strike_done, 1.0);
    }
    // Eight quarter steps take the body from 1 to 3, the first of them in the striking step
    // itself. Quarters are exact in binary, so the value stops on 3 without overshooting.
    if (get(self, VariableId::body_frame_end) > get(self, VariableId::body_frame))
        set(self, VariableId::body_frame, get(self, VariableId::body_frame) + 0.25);
}

void objExecutionBodyRelease_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::body_frame_end, 0.0);
    set(self, VariableId::body_frame, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::strike_done, 0.0);
    set(self, VariableId::draw_overlay, 0.0);
    set(self, VariableId::normal_yscale, 1.0);
    set(self, VariableId::ammo, 0.0);
}

void objExecutionBodyRelease_Step(GMLInstance* self, GMLInstance* other)
{
    if (get(self, Builtin::image_index) >= kReleaseStrikeFrame && get(self, VariableId::strike_done) == 0.0) {
        strike_sounds();
        const double sx = offset_x(self, kReleaseSpurt), sy = offset_y(self, kReleaseSpurt);
        qwv2::executions::strike_spurts_at(self, sx, sy, kReleaseBurst);
        for (int32_t i = 0; i < kReleaseDecals; ++i) {
            // Each axis moves by up to one pixel either way. The y value is drawn before x, so
            // swapping the lines would hand the random numbers to the other axis.
            const double y = sy - 1.0 + gml::random_real(2.0);
            const double x = sx - 1.0 + gml::random_real(2.0);
            create(x, y, ObjectId::objHitDecal);
        }
        set(self, VariableId::strike_done, 1.0);
    }
    // Counting from 0, frame 16.8 still advances to 17.1, and the following step makes the corpse.
    if (get(self, Builtin::image_index) < kReleaseEndFrame) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kReleaseSpeed);
        return;
    }
    qwv2::executions::make_corpse(self, offset_x(self, kReleaseBody), offset_y(self, kReleaseBody), kReleasedSprite,
                                  kReleasedFrame);
    player_restore_from_sprite(self, other);
    gml::instance_destroy(self);
}

void objExecutionBodyRelease_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    // Rounding comes first, so the body shows a little before the frame reaches 15: 14.4 rounds to
    // 14 and hides it, 14.7 rounds to 15 and shows it.
    if (gml::round_real(get(self, Builtin::image_index)) >= kReleaseShownFrame) {
        // Starts from a copy, so the body keeps the remaining draw settings of the execution's own
        // sprite.
        qwv2::props::SpriteDraw body = own;
        body.sprite = kReleasedSprite;
        body.frame = kReleasedFrame;
        body.x = offset_x(self, kReleaseBody);
        body.y = offset_y(self, kReleaseBody);
        qwv2::props::draw_sprite_with(body);
    }
    // Drawn after the body and before the own sprite, so the shadow falls over the body and under
    // the executor.
    qwv2::props::draw_shadow_of(self, 1.0);
    qwv2::props::draw_sprite_with(own);
}
