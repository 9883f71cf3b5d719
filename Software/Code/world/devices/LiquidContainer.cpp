/*
 * Runs a container whose liquid level, kept in spark_timer and starting at 100, drives its leaks,
 * its look and how much it throws when it breaks. A bullet event catches projectiles around it,
 * then either adds one hole to three parallel arrays, with puncture_count as their shared length,
 * or turns it into the wreck. The step event drips from leaking holes; the draw event paints the
 * sprays and also lowers the level, so draining follows draws, not steps. The create event must
 * come first, as it sets the level and the hole count the others read.
 */
#include "Software/Code/world/devices/LiquidContainer.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/devices/ProjectileCatch.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

// Sprite indices are held as doubles so that they compare directly with the sprite_index that get
// returns.
constexpr double kContainerIntact = ToIndex(SpriteId::sprite_1509);
constexpr double kContainerWreck = ToIndex(SpriteId::sprite_1975);
constexpr double kContainerEmptyBody = ToIndex(SpriteId::sprite_1990);
constexpr double kContainerSpray = ToIndex(SpriteId::sprite_1971);
constexpr double kContainerFull = 100;
constexpr double kContainerLoudAbove = 30;
// The drain is per leaking hole: one hole takes the level from 100 to 40 in about 600 draws, three
// holes in about 200.
constexpr double kContainerDrainPerDraw = 0.1;
constexpr double kContainerSprayFramePerDraw = 0.2;
constexpr double kContainerIdleSpeed = 0.15;
constexpr double kContainerPieceFriction = 0.15;
constexpr double kContainerPieceFrameStep = 0.25;
constexpr int kContainerDebrisChunks = 16;

// Element i of a container_hole array (the index truncated, as the scripts index).
double container_hole(GMLInstance* self, VariableId variable, double i)
{
    // The cast needs an index of zero or more; the loops here count up from zero and stop below
    // puncture_count.
    return gml::value_number(gml::value_element_get(slot(self, variable), static_cast<uint32_t>(i)));
}
void container_set_hole(GMLInstance* self, VariableId variable, double i, double value)
{
    gml::value_set_real(gml::value_element(slot(self, variable), static_cast<uint32_t>(i)), value);
}

// The wait is drawn anew each time, from 10 up to 310 steps, so containers placed together do not
// animate in unison.
void container_rest_idle(GMLInstance* self) { qwv2::props::set_alarm(self, 0, gml::random_real(300.0) + 10.0); }

// Writes the new hole at index puncture_count in all three arrays and raises the count last, so
// the loops bounded by it find every hole complete.
void container_punch_hole(GMLInstance* self, GMLInstance* bullet)
{
    const double n = get(self, VariableId::puncture_count);
    // Half a step of travel is taken back so that the hole lies on the side the bullet came from,
    // even if it is already past the centre. With the container at (100, 100) and a bullet at (96,
    // 100) with hspeed -20, the point is (106, 100) and the direction 0, where the bullet's own
    // position would give 180.
    const double behindX = get(bullet, Builtin::x) - gml::read_hspeed(bullet) * 0.5;
    const double behindY = get(bullet, Builtin::y) - gml::read_vspeed(bullet) * 0.5;
    container_set_hole(self, VariableId::hit_dir, n,
                       gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), behindX, behindY));
    container_set_hole(self, VariableId::overlay_frame, n, 0.0);
    // This is the level at which the hole runs dry. It stays below 50, so a hole in a full
    // container leaks at first, while one at height 40 made when the level is 30 does not leak at
    // all.
    container_set_hole(self, VariableId::bar_height, n, gml::random_real(50.0));
    set(self, VariableId::puncture_count, n + 1.0);
    // The catch may already have destroyed this bullet. One that it missed is removed here,
    // without an impact effect.
    if (exists(static_cast<int32_t>(get(bullet, Builtin::id)))) gml::instance_destroy(bullet);
}

// Each level-based loop runs while n is below a share of the level, so a fraction adds one more
// piece: level 50 gives 7 shards (6.25), 13 drops (12.5) and 3 decals (2.5), and level 0 gives
// none. Setting the wreck sprite at the end is what makes later hits take the wreck branch.
void container_shatter(GMLInstance* self)
{
    const double level = get(self, VariableId::spark_timer);
    if (level > kContainerLoudAbove) play_sound(ToIndex(SoundId::sound_98));
    play_sound(ToIndex(SoundId::sndImpact));
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    for (double n = 0; n < level * 0.125; n += 1.0) {
        const double id = create(x, y, ObjectId::objContainerShard);
        set(self, VariableId::spawned, id);
        set_direction(id, gml::random_real(360.0));
        set_speed(id, 2.0 + gml::random_real(2.0));
    }
    for (double n = 0; n < level * 0.25; n += 1.0) {
        const double id = create(x, y, ObjectId::objLiquidDrop);
        set(self, VariableId::spawned, id);
        // The id may not resolve to an instance, so the drop is written to only when it does.
        if (GMLInstance* drop = instance_of(id)) {
            set(drop, Builtin::direction, gml::random_real(360.0));
            set(drop, Builtin::speed, 3.0 + gml::random_real(3.0));
            set(drop, Builtin::image_angle, get(drop, Builtin::direction));
        }
    }
    for (double n = 0; n < level * 0.05; n += 1.0) {
        // The vertical offset is drawn first; swapping the two lines would change which random
        // number goes to which axis.
        const double dy = gml::random_real(24.0);
        const double dx = gml::random_real(24.0);
        set(self, VariableId::spawned, create(x - 12.0 + dx, y - 12.0 + dy, ObjectId::objHitDecalAlt));
    }
    for (int n = 0; n < kContainerDebrisChunks; ++n) {
        const double dy = gml::random_real(10.0);
        const double dx = gml::random_real(10.0);
        const double id = create(x - 5.0 + dx, y - 5.0 + dy, ObjectId::objSpinningDebris);
        set(self, VariableId::spawned, id);
        // A chunk starts somewhere in a 10 px square around the origin and flies straight away
        // from the origin through that spot.
        if (GMLInstance* chunk = instance_of(id)) {
            set(chunk, Builtin::direction, gml::point_direction(x, y, get(chunk, Builtin::x), get(chunk, Builtin::y)));
            set(chunk, Builtin::speed, 2.0 + gml::random_real(3.0));
            set(chunk, Builtin::image_index, gml::floor_real(gml::random_real(12.0)));
        }
    }
    set(self, Builtin::sprite_index, kContainerWreck);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::solid, 0.0);
}

// Decides what one bullet event does. The count of caught projectiles starts again from zero in
// each event, so only bullets caught together can shatter the container; single hits in separate
// events add holes instead.
void container_hit(GMLInstance* self, GMLInstance* other, ObjectId projectile, bool wreckStops)
{
    // The wreck is tested before the catch, so it neither swallows nearby projectiles nor gains
    // holes. With wreckStops only the colliding bullet is removed, otherwise it flies on.
    if (get(self, Builtin::sprite_index) == kContainerWreck) {
        if (wreckStops && other != nullptr && exists(static_cast<int32_t>(get(other, Builtin::id))))
            gml::instance_destroy(other);
        return;
    }
    // The tripled scale must be in place before the catch, as it decides which projectiles
    // overlap; it is undone before the outcome is shown.
    qwv2::devices::widen_for_catch(self);
    set(self, VariableId::bullet_hits, 0.0);
    qwv2::devices::catch_projectiles(self, projectile, [self](GMLInstance* shot) {
        set(self, VariableId::bullet_hits, get(self, VariableId::bullet_hits) + 1.0);
        qwv2::devices::swallow(shot, true);
    });
    qwv2::devices::narrow_after_catch(self);
    // A count of 0 or 1 makes one hole from the colliding bullet. Without a colliding instance
    // such an event changes nothing more.
    if (get(self, VariableId::bullet_hits) < 2.0) {
        if (other != nullptr) container_punch_hole(self, other);
        return;
    }
    container_shatter(self);
}

// Takes rotation, scale and whatever else is not passed from like, so that stacked layers line up
// exactly.
void container_draw_at(double sprite, double frame, double x, double y, const SpriteDraw& like, double colour,
                       double alpha)
{
    SpriteDraw draw = like;
    draw.sprite = sprite;
    draw.frame = frame;
    draw.x = x;
    draw.y = y;
    draw.colour = colour;
    draw.alpha = alpha;
    qwv2::props::draw_sprite_with(draw);
}

// Draws a spray for each leaking hole and drains the level as it goes, so calling it twice in a
// frame would empty the container twice as fast.
void container_draw_leaks(GMLInstance* self)
{
    if (!(get(self, VariableId::spark_timer) > 0.0)) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double holes = get(self, VariableId::puncture_count);
    for (double i = 0; i < holes; i += 1.0) {
        set(self, VariableId::i, i);
        // The level is read again for each hole because the holes before it in this loop have
        // lowered it; a hole can run dry partway through a draw.
        if (!(get(self, VariableId::spark_timer) > container_hole(self, VariableId::bar_height, i))) continue;
        const double dir = container_hole(self, VariableId::hit_dir, i);
        const double frame = container_hole(self, VariableId::overlay_frame, i);
        const double px = x + gml::lengthdir_x(6.0, dir);
        const double py = y + gml::lengthdir_y(6.0, dir);
        const SpriteDraw spray{kContainerSpray, frame, px, py, 1.5, 1.0, dir, 0.0, 0.25};
        // A black copy at quarter strength, half a pixel down and right, goes first to serve as
        // the spray's shadow.
        qwv2::props::draw_sprite_with(SpriteDraw{kContainerSpray, frame, px + 0.5, py + 0.5, 1.5, 1.0, dir, 0.0, 0.25});
        qwv2::props::draw_sprite_with(SpriteDraw{spray.sprite, frame, px, py, 1.5, 1.0, dir, 16777215.0, 1.0});
        // The frame advances only while the hole leaks, at one sprite frame in five draws, so each
        // spray animates on its own clock.
        container_set_hole(self, VariableId::overlay_frame, i, frame + kContainerSprayFramePerDraw);
        set(self, VariableId::spark_timer, get(self, VariableId::spark_timer) - kContainerDrainPerDraw);
    }
}

}  // namespace

void liquid_container_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    container_rest_idle(self);
    set(self, VariableId::puncture_count, 0.0);
    set(self, VariableId::spark_timer, kContainerFull);
}

void liquid_container_alarm(GMLInstance* self, GMLInstance*)
{
    // Only the intact sprite is set moving. A wreck stays still, and since this handler does not
    // rearm the alarm, its idle cycle ends here.
    if (get(self, Builtin::sprite_index) == kContainerIntact) set(self, Builtin::image_speed, kContainerIdleSpeed);
}

void liquid_container_animation_end(GMLInstance* self, GMLInstance*)
{
    // Rearming here closes the idle cycle: wait, play the animation once, stop, wait again.
    container_rest_idle(self);
    set(self, Builtin::image_speed, 0.0);
}

// Uses the same leak test as the drawing but leaves the level alone.
void liquid_container_step(GMLInstance* self, GMLInstance*)
{
    const double holes = get(self, VariableId::puncture_count);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    for (double i = 0; i < holes; i += 1.0) {
        set(self, VariableId::i, i);
        if (!(get(self, VariableId::spark_timer) > container_hole(self, VariableId::bar_height, i))) continue;
        // A leaking hole drips in about half of the steps. Dry holes are skipped before this draw
        // and use up no random number.
        if (!(gml::random_real(1.0) >= 0.5)) continue;
        const double dir = container_hole(self, VariableId::hit_dir, i);
        // Drops appear 12 px out, twice as far as the spray's own origin at 6 px. They get no
        // speed here, unlike those thrown by the shatter.
        const double id =
            create(x + gml::lengthdir_x(12.0, dir), y + gml::lengthdir_y(12.0, dir), ObjectId::objLiquidDrop);
        set(self, VariableId::spawned, id);
        set_image_angle(id, gml::random_real(360.0));
    }
}

void liquid_container_draw(GMLInstance* self, GMLInstance*)
{
    // Leaks come first so that the sprays lie under the shadow and the body, and so that the fade
    // below uses the level already lowered by this draw.
    container_draw_leaks(self);
    const SpriteDraw own = qwv2::props::self_sprite_draw(self);
    SpriteDraw shadow = qwv2::props::in_shadow(own);
    shadow.x += 1.0;
    shadow.y += 1.0;
    qwv2::props::draw_sprite_with(shadow);
    if (own.sprite == kContainerWreck) {
        container_draw_at(own.sprite, 0.0, own.x, own.y, own, own.colour, own.alpha);
        container_draw_at(own.sprite, 1.0, own.x, own.y, own, own.colour, 0.5);
        return;
    }
    // The empty body goes underneath at full own alpha, so it shows through as the filled sprite
    // above it fades.
    container_draw_at(kContainerEmptyBody, own.frame, own.x, own.y, own, own.colour, own.alpha);
    // The level becomes the alpha: 100 draws the filled sprite opaque, 40 draws it at 0.4.
    container_draw_at(own.sprite, own.frame, own.x, own.y, own, own.colour, get(self, VariableId::spark_timer) * 0.01);
}

void liquid_container_on_player_bullet(GMLInstance* self, GMLInstance* other)
{
    container_hit(self, other, ObjectId::objPlayerBullet, false);
}

void liquid_container_on_enemy_bullet(GMLInstance* self, GMLInstance* other)
{
    container_hit(self, other, ObjectId::objEnemyBullet, true);
}

void container_shard_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of({ToIndex(SpriteId::sprite_1981), ToIndex(SpriteId::sprite_1982),
                                ToIndex(SpriteId::sprite_1983), ToIndex(SpriteId::sprite_1984)}));
    set(self, VariableId::touching_door, qwv2::props::sprite_frames(get(self, Builtin::sprite_index)));
    // The result is 0 to 14, and a 0 leaves the alarm unset, so about one shard in fifteen gets
    // none. The drop below adds 1 and always gets an alarm of 1 to 14.
    const double alarm = gml::floor_real(gml::random_real(15.0));
    if (alarm >= 1.0) qwv2::props::set_alarm(self, 0, alarm);
    // Friction brings a piece to rest, which the shared step waits for: a speed of 3 is used up in
    // about 20 steps.
    qwv2::props::set_friction(self, kContainerPieceFriction);
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_xscale, 0.8 + gml::random_real(0.4));
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, VariableId::arrival_state, 0.0);
}

void liquid_drop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of(
            {ToIndex(SpriteId::sprite_1985), ToIndex(SpriteId::sprite_1986), ToIndex(SpriteId::sprite_1987)}));
    set(self, VariableId::touching_door, qwv2::props::sprite_frames(get(self, Builtin::sprite_index)));
    qwv2::props::set_alarm(self, 0, gml::floor_real(gml::random_real(14.0) + 1.0));
    qwv2::props::set_friction(self, kContainerPieceFriction);
    set(self, Builtin::image_xscale, 0.9 + gml::random_real(0.2));
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, VariableId::arrival_state, 0.0);
}

// Shared by shards and drops. touching_door holds the frame count of the chosen sprite, set in
// their create events, and arrival_state becomes 1 once the last frame is reached.
void container_piece_step(GMLInstance* self, GMLInstance*)
{
    // The animation waits for a full stop, so a sliding piece keeps its first frame.
    if (get(self, Builtin::speed) != 0.0) return;
    const double frame = get(self, Builtin::image_index);
    // With 4 frames the index climbs from 0 to 3 in 12 steps and the 13th marks the piece as
    // arrived. A single-frame sprite is marked on its first step at rest.
    if (frame < get(self, VariableId::touching_door) - 1.0)
        set(self, Builtin::image_index, frame + kContainerPieceFrameStep);
    else set(self, VariableId::arrival_state, 1.0);
}
