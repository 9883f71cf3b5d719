/*
 * Draws a character holding a gun in each hand, and runs the empty check and the reload for those
 * guns. The TwinGuns row supplies the sprites and hooks, while spread, aim offset, gun angles and
 * ammo live on the instance. In an armed pose a draw first updates the aim, then picks the pose
 * from it, then paints the layers, so the aim moves once per draw and not once per step. The
 * reload is a separate path: twin_guns_empty switches to the reload sprite and
 * twin_guns_reload_step carries it on until the armed pose returns.
 */
#include "Software/Code/characters/playable_characters/TwinGuns.h"

#include <cmath>

#include "Software/Code/characters/playable_characters/DualWieldPlayer.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::SoundId;
using catalogue::SpriteId;
using catalogue::VariableId;

// Spread and turn values are in degrees, and the steps are per draw.
constexpr double kTwinSpreadLimit = 90.0;
constexpr double kTwinSpreadStep = 2.5;
constexpr double kTwinCloseStep = 5.0;
constexpr double kTwinHandOffset = 6.0;
constexpr double kTwinAimTurn = 10.0;
constexpr double kTwinSpreadPoseOffset = 5.0;
constexpr double kTwinSpreadFrameWidth = 31.0;
constexpr double kTwinShadowAlpha = 0.5;
constexpr double kTwinReloadStep = 0.25;
constexpr double kTwinReloadEnd = 16.0;
constexpr double kTwinFirstClick = 10.0;
constexpr double kTwinSecondClick = 13.0;
constexpr double kTwinHalfLoad = 32.0;
constexpr double kTwinFullLoad = 64.0;
constexpr int32_t kTwinClick = ToIndex(SoundId::sndFinalCue);

double twin_sprite(SpriteId sprite) { return ToIndex(sprite); }

bool twin_button(GMLInstance* self, int32_t button)
{
    Value held;
    gml::mouse_check_button(held.out(), self, self, Value(button));
    return held.Number() > 0.0;
}

// Returns the number rather than a bool, because twin_aim multiplies by it.
double twin_shift(GMLInstance* self)
{
    Value held;
    gml::keyboard_check(held.out(), self, self, Value(kVkShift));
    return held.Number();
}

// Gives the direction to the pointer from a hand 6 pixels to one side of the body; side is +90 or
// -90 degrees from the facing.
double twin_aim_from(GMLInstance* self, double facing, double side)
{
    const double x = get(self, Builtin::x) + gml::lengthdir_x(kTwinHandOffset, facing + side);
    const double y = get(self, Builtin::y) + gml::lengthdir_y(kTwinHandOffset, facing + side);
    return gml::point_direction(x, y, global_number(GlobalSlot::mouse_x_room), global_number(GlobalSlot::mouse_y_room));
}

// The aim of the armed poses: the facing follows the pointer (with the aim
// offset), the guns open while the right button is held and close when it
// is let go, and Shift turns the aim offset toward the spread.
void twin_aim(GMLInstance* self)
{
    // Without aim both guns lie along the current facing and the pointer is ignored.
    if (get(self, VariableId::can_aim) != 1.0) {
        const double facing = get(self, VariableId::face_direction);
        set(self, VariableId::gun_spread, facing);
        set(self, VariableId::aim_offset, 0.0);
        set(self, VariableId::left_gun_angle, facing);
        set(self, VariableId::right_gun_angle, facing);
        return;
    }
    const double facing =
        gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), global_number(GlobalSlot::mouse_x_room),
                             global_number(GlobalSlot::mouse_y_room)) +
        get(self, VariableId::aim_offset);
    set(self, VariableId::face_direction, facing);
    const double shift = twin_shift(self);
    set(self, VariableId::shift_held, shift);
    double spread = get(self, VariableId::gun_spread);
    if (twin_button(self, kMbRight)) {
        const double left = twin_button(self, kMbLeft) ? 1.0 : 0.0;
        // Opens by 5 degrees a draw with the right button alone, by 2.5 with the left held as
        // well, and Shift adds another 2.5. The limit is tested before the step is added, so the
        // spread can end past 90: 87.5 with a step of 7.5 becomes 95.
        if (spread < kTwinSpreadLimit)
            spread += kTwinSpreadStep + kTwinSpreadStep * (1.0 - left) + kTwinSpreadStep * shift;
        set(self, VariableId::gun_spread, spread);
        set(self, VariableId::left_gun_angle, facing + spread);
        set(self, VariableId::right_gun_angle, facing - spread);
    } else {
        // Closes by 5 degrees a draw and lands on exactly 0: 12.5, 7.5, 2.5, 0. The comparison
        // with 0.0 below relies on that.
        spread = spread > kTwinCloseStep ? spread - kTwinCloseStep : 0.0;
        set(self, VariableId::gun_spread, spread);
        set(self, VariableId::left_gun_angle, facing + spread);
        set(self, VariableId::right_gun_angle, facing - spread);
        // With the guns fully closed each one aims from its own hand, so both lines meet at the
        // pointer instead of running parallel.
        if (spread == 0.0) {
            set(self, VariableId::left_gun_angle, twin_aim_from(self, facing, 90.0));
            set(self, VariableId::right_gun_angle, twin_aim_from(self, facing, -90.0));
        }
    }
    // The target is the spread while Shift is held and 0 otherwise. Once the offset equals the
    // spread, the right gun points at the pointer: with the pointer at 0 and both values at 30,
    // the facing is 30, the left gun 60 and the right gun 0. The facing was set above from the old
    // offset, so a change shows there on the next draw.
    const double target = spread * shift * get(self, VariableId::can_aim);
    set(self, VariableId::aim_offset, angle_turn_towards(get(self, VariableId::aim_offset), target, kTwinAimTurn));
}

// When Shift and the right button are not both held and the offset is still 5 or more, neither
// branch applies and the pose stays. The spread pose therefore lasts until the offset has turned
// back below 5.
void twin_pose(GMLInstance* self, const TwinGuns& twin)
{
    if (get(self, VariableId::shift_held) > 0.0 && twin_button(self, kMbRight))
        set(self, Builtin::sprite_index, twin_sprite(twin.spread));
    else if (get(self, VariableId::aim_offset) < kTwinSpreadPoseOffset)
        set(self, Builtin::sprite_index, twin_sprite(twin.armed));
    // The spread sprite is not played as an animation; the offset picks its frame. An offset of 30
    // gives frame 0, 31 gives frame 1 and 90 gives frame 2.
    if (get(self, Builtin::sprite_index) == twin_sprite(twin.spread))
        set(self, Builtin::image_index, std::floor(get(self, VariableId::aim_offset) / kTwinSpreadFrameWidth));
}

// One sprite to paint. The horizontal scale is left out because twin_draw takes image_xscale from
// the instance for each layer.
struct TwinLayer {
    double sprite, frame, x, y, yscale, angle;
};

void twin_draw(GMLInstance* self, const TwinLayer& layer, const gml::GMLValue* colour, const gml::GMLValue* alpha)
{
    Value sprite(layer.sprite), frame(layer.frame), x(layer.x), y(layer.y), yscale(layer.yscale), angle(layer.angle);
    Value xscale(get(self, Builtin::image_xscale));
    gml::draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
}

void twin_draw_armed(GMLInstance* self, const TwinGuns& twin)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double facing = get(self, VariableId::face_direction);
    const double yscale = get(self, Builtin::image_yscale);
    // Read after twin_pose has run, so a pose changed in this draw is painted at once.
    const double pose = get(self, Builtin::sprite_index), frame = get(self, Builtin::image_index);
    const TwinLayer legs{get(self, VariableId::legs_sprite),   get(self, VariableId::legs_frame), x, y, yscale,
                         get(self, VariableId::move_direction)};
    const TwinLayer bodyShadow{pose, frame, x + 1.0, y + 1.0, get(self, VariableId::body_flip), facing};
    Value black(0.0), half(kTwinShadowAlpha);
    // Later calls paint over earlier ones: both shadows, one pixel right and down, then the legs,
    // the guns and the body.
    twin_draw(self, {legs.sprite, legs.frame, x + 1.0, y + 1.0, yscale, legs.angle}, black, half);
    twin_draw(self, bodyShadow, black, half);
    const gml::GMLValue* blend = self->Slot(gml::kVarImageBlend);
    const gml::GMLValue* alpha = self->Slot(gml::kVarImageAlpha);
    twin_draw(self, legs, blend, alpha);
    const double gun = twin_sprite(twin.gun), gunFrame = get(self, VariableId::layer_frame);
    const double d = twin.gunDistance;
    twin_draw(self,
              {gun, gunFrame, x + gml::lengthdir_x(d, facing + 90.0), y + gml::lengthdir_y(d, facing + 90.0), yscale,
               get(self, VariableId::left_gun_angle)},
              blend, alpha);
    // The right gun is the left gun's sprite mirrored by a vertical scale of -1.
    twin_draw(self,
              {gun, gunFrame, x + gml::lengthdir_x(d, facing - 90.0), y + gml::lengthdir_y(d, facing - 90.0), -1.0,
               get(self, VariableId::right_gun_angle)},
              blend, alpha);
    const double armed = twin_sprite(twin.armed);
    // The armed pose keeps to frame 0 for the body, whatever image_index says; the spread pose
    // uses the frame chosen from the offset.
    twin_draw(self, {pose, pose == armed ? 0.0 : frame, x, y, yscale, facing}, blend, alpha);
    // Frame 1 of the armed sprite goes on top in both poses, so it covers the inner ends of
    // whatever it overlaps.
    twin_draw(self, {armed, 1.0, x, y, yscale, facing}, blend, alpha);
}

}  // namespace

// The twins' table: the akimbo character has no style and no overlay.
const TwinGuns kAkimboGuns{SpriteId::sprite_1398,
                           SpriteId::sprite_1773,
                           SpriteId::sprite_1837,
                           SpriteId::sprite_1774,
                           SpriteId::sprite_1827,
                           10.0,
                           nullptr,
                           nullptr};
// The row is filled by position: legs, armed, spread, gun, reload. Swapping two sprites still
// compiles.
const TwinGuns kDualWieldGuns{SpriteId::sprite_76,        SpriteId::sprStyleLineage, SpriteId::sprite_2436,
                              SpriteId::sprite_2434,      SpriteId::sprite_2435,     8.0,
                              dual_wield_overlay_offsets, dual_wield_overlay};

void draw_twin_guns(GMLInstance* self, const TwinGuns& twin)
{
    const double pose = get(self, Builtin::sprite_index);
    if (pose != twin_sprite(twin.armed) && pose != twin_sprite(twin.spread)) {
        // The unarmed branch never changes the pose: the offsets may come
        // first, before the glow.
        if (twin.beforePose != nullptr) twin.beforePose(self);
        draw_glow_legs_and_body(self, twin_sprite(twin.legs), BodyYScale::FlipOnly);
    } else {
        draw_body_glow(self);
        set(self, VariableId::legs_sprite, twin_sprite(twin.legs));
        if (twin.beforePose != nullptr) twin.beforePose(self);
        // The order matters: twin_pose reads the shift_held and aim_offset written by twin_aim,
        // and twin_draw_armed reads the results of both.
        twin_aim(self);
        twin_pose(self, twin);
        twin_draw_armed(self, twin);
        count_down_body_draw(self);
    }
    // Runs after either branch, so the overlay lies over the finished body.
    if (twin.overlay != nullptr) twin.overlay(self);
}

EmptyGuns twin_guns_empty(GMLInstance* self, const TwinGuns& twin)
{
    const double pose = get(self, Builtin::sprite_index);
    if (get(self, VariableId::ammo) != 0.0) return EmptyGuns::No;
    if (pose != twin_sprite(twin.armed) && pose != twin_sprite(twin.spread)) return EmptyGuns::No;
    // Spent changes nothing on the instance, so the same answer comes back on each call until the
    // caller acts on it.
    if (get(self, VariableId::spare_magazines) <= 0.0) return EmptyGuns::Spent;
    set(self, Builtin::sprite_index, twin_sprite(twin.reload));
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    // image_speed is 0 because the reload step moves the frame by hand. The magazine is not taken
    // yet; that happens when the reload ends.
    return EmptyGuns::Reloading;
}

void twin_guns_reload_step(GMLInstance* self, const TwinGuns& twin)
{
    if (get(self, Builtin::sprite_index) != twin_sprite(twin.reload)) return;
    const double frame = get(self, Builtin::image_index);
    // From frame 0 it takes 64 calls at 0.25 to reach frame 16, and the next call takes the
    // magazine and restores the armed pose.
    if (frame < kTwinReloadEnd) {
        set(self, Builtin::image_index, frame + kTwinReloadStep);
    } else {
        set(self, VariableId::spare_magazines, get(self, VariableId::spare_magazines) - 1.0);
        set(self, Builtin::sprite_index, twin_sprite(twin.armed));
    }
    const double now = get(self, Builtin::image_index), ammo = get(self, VariableId::ammo);
    // Ammo doubles as the progress mark: going from 0 to 32 to 64 makes each click sound once,
    // though the frame stays past its threshold for many steps. The comparison is strict, so the
    // first click comes at frame 10.25.
    if (now > kTwinFirstClick && ammo == 0.0) {
        play_sound(kTwinClick);
        set(self, VariableId::ammo, kTwinHalfLoad);
    }
    // Ammo is read afresh because the block above may just have changed it; a frame already past
    // 13 with no ammo gets both clicks in one step.
    if (now > kTwinSecondClick && get(self, VariableId::ammo) == kTwinHalfLoad) {
        play_sound(kTwinClick);
        set(self, VariableId::ammo, kTwinFullLoad);
    }
}

}  // namespace qwv2::player
