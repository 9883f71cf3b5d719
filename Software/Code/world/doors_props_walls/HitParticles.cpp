/*
 * Runs two kinds of flying piece that share one life cycle and differ in their SettleRule, sprites
 * and starting ranges. A create handler picks a sprite and sets friction, which slows the piece
 * down. Once it has stopped, settle_step throws out objTrailMark drops, stamps marks on the floor
 * surface and plays the animation to its last frame. The instance variable settled goes from 0 to
 * 1 when that is done. The drops are instances of their own, while the marks are only drawn onto
 * the surface.
 */
#include "Software/Code/world/doors_props_walls/HitParticles.h"

#include <cstdint>
#include <initializer_list>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kParticleFriction = 0.15;
constexpr double kPlayRate = 0.25;
constexpr double kWhite = 16777215;
constexpr double kFloorScale = 2.0;

// How a piece scatters its drops and marks when it comes to rest.
struct SettleRule {
    bool aroundAngle;  // within 30 degrees of image_angle, else all round
    double marksAtLeast, marksRange;
};

// The two numbers bound the count of marks: a particle stamps 5 to 12 and a spray 4 to 8.
constexpr SettleRule kParticleRule{false, 5, 7};
constexpr SettleRule kSprayRule{true, 4, 4};

double scatter_direction(const GMLInstance* self, const SettleRule& rule)
{
    // This gives a 60 degree arc centred on the piece's angle: at image_angle 90 the directions
    // run from 60 to 120.
    if (rule.aroundAngle) return get(self, Builtin::image_angle) - 30.0 + gml::random_real(60);
    return gml::random_real(360);
}

void throw_drops(GMLInstance* self, const SettleRule& rule)
{
    // The limit is drawn afresh on every pass, so this is not an even pick of a count. Passes 0 to
    // 2 always run, later ones grow less likely (about 3 in 4 at i = 4, 1 in 4 at i = 6), and
    // there are never more than 7.
    for (int32_t i = 0; gml::random_real(4) + 3 > i; ++i) {
        const double drop = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objTrailMark);
        set(self, VariableId::created_id, drop);
        GMLInstance* made = instance_of(drop);
        // Direction and speed are drawn before the null check, so a failed creation uses up as
        // many random numbers as a successful one.
        const double direction = scatter_direction(self, rule);
        const double speed = gml::random_real(2) + 3;
        // A full instance pool gives no drop: nothing is written then.
        if (made == nullptr) continue;
        set(made, Builtin::direction, direction);
        set(made, Builtin::speed, speed);
        set(made, Builtin::image_angle, get(made, Builtin::direction));
    }
}

// The floor surface of the first floor controller, when both exist.
bool floor_surface(double& surface)
{
    GMLInstance* floor = first_instance(ObjectId::objFloorDecals);
    if (floor == nullptr) return false;
    // surface is filled in even if the check below fails, so callers may use it only after a true
    // result.
    surface = get(floor, VariableId::surf);
    Value id(surface), exists;
    gml::surface_exists(exists.out(), id.get());
    return exists.Number() > 0.0;
}

void stamp_marks(GMLInstance* self, const SettleRule& rule)
{
    double surface = 0.0;
    // With no floor surface the marks are skipped, and the piece still plays its animation and
    // settles.
    if (!floor_surface(surface)) return;
    Value target(surface);
    gml::surface_set_target(target.get());
    // As with the drops, the limit is drawn again on each pass, so high counts are rarer than low
    // ones.
    for (int32_t j = 0; gml::random_real(rule.marksRange) + rule.marksAtLeast > j; ++j) {
        set(self, VariableId::mark_dir, scatter_direction(self, rule));
        set(self, VariableId::mark_len, gml::random_real(10) + 7);
        const double dir = get(self, VariableId::mark_dir);
        const double len = get(self, VariableId::mark_len);
        set(self, VariableId::mark_x, get(self, Builtin::x) + gml::lengthdir_x(len, dir));
        set(self, VariableId::mark_y, get(self, Builtin::y) + gml::lengthdir_y(len, dir));
        // Positions and sizes on the floor surface are twice those in the room: a mark at (100,
        // 50) is drawn at (200, 100) and at double scale.
        qwv2::props::draw_sprite_with({.sprite = ToIndex(SpriteId::sprite_124),
                                       .frame = gml::random_real(10),
                                       .x = get(self, VariableId::mark_x) * kFloorScale,
                                       .y = get(self, VariableId::mark_y) * kFloorScale,
                                       .xscale = kFloorScale,
                                       .yscale = kFloorScale,
                                       .angle = dir,
                                       .colour = kWhite,
                                       .alpha = 1.0});
    }
    // Drawing would keep going to the floor surface without this reset, so the loop above must not
    // return early.
    gml::surface_reset_target();
}

void settle_step(GMLInstance* self, const SettleRule& rule)
{
    // Friction brings the speed to exactly 0 and not below, so an exact comparison works. Until
    // then the piece does nothing here.
    if (get(self, Builtin::speed) != 0.0) return;
    // Frame 0 doubles as the sign that the burst is still due. The code below moves image_index
    // off 0 in the same call, which keeps the burst from repeating; this relies on a sprite with
    // more than one frame.
    if (get(self, Builtin::image_index) == 0.0) {
        throw_drops(self, rule);
        stamp_marks(self, rule);
    }
    // With 5 frames the index climbs from 0 to 4 in 16 steps, and the next step sets settled. The
    // piece then stays on its last frame.
    if (get(self, Builtin::image_index) < get(self, VariableId::frame_count) - 1)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kPlayRate);
    else set(self, VariableId::settled, 1.0);
}

// Common start for both kinds. image_speed is 0 because settle_step advances the frame by hand,
// and frame_count is stored for its end test. image_index is not written here, although the burst
// depends on it starting at 0.
void start_piece(GMLInstance* self, double sprite, double alarm)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::sprite_index, sprite);
    set(self, VariableId::frame_count, qwv2::props::sprite_frames(sprite));
    qwv2::props::set_alarm(self, 0, alarm);
    qwv2::props::set_friction(self, kParticleFriction);
}

double choose_sprite(std::initializer_list<SpriteId> sprites)
{
    // The arguments array points into these values, so they must live until the choice is made.
    // Both arrays have four slots, so a list may name at most four sprites.
    Value values[4];
    const gml::GMLValue* arguments[4] = {};
    int32_t count = 0;
    for (SpriteId sprite : sprites) {
        gml::value_set_real(values[count].get(), ToIndex(sprite));
        arguments[count] = values[count].get();
        ++count;
    }
    // The count keeps unused slots out of the choice: with three sprites the fourth pointer stays
    // null and is not offered.
    return gml::value_number(gml::choose_core(arguments, count));
}

}  // namespace

// image_angle is left alone here, yet kSprayRule aims the drops and marks along it, so it has to
// hold the wanted direction by the time the piece stops.
void hit_spray_create(GMLInstance* self, GMLInstance*)
{
    const double sprite = choose_sprite({SpriteId::sprite_109, SpriteId::sprite_110, SpriteId::sprite_111});
    start_piece(self, sprite, gml::random_real(14) + 1);
    // A single scale from 0.9 to 1.1 serves both axes, so the sprite keeps its proportions.
    const double scale = gml::random_real(0.2) + 0.9;
    set(self, Builtin::image_xscale, scale);
    set(self, Builtin::image_yscale, scale);
    set(self, VariableId::settled, 0.0);
}

void hit_particle_create(GMLInstance* self, GMLInstance*)
{
    const double sprite =
        choose_sprite({SpriteId::sprite_105, SpriteId::sprite_106, SpriteId::sprite_107, SpriteId::sprite_108});
    start_piece(self, sprite, gml::random_real(15));
    set(self, Builtin::image_angle, gml::random_real(360));
    const double scale = gml::random_real(0.4) + 0.8;
    set(self, Builtin::image_xscale, scale);
    set(self, Builtin::image_yscale, scale);
    set(self, VariableId::settled, 0.0);
}

void hit_particle_step(GMLInstance* self, GMLInstance*) { settle_step(self, kParticleRule); }
void hit_spray_step(GMLInstance* self, GMLInstance*) { settle_step(self, kSprayRule); }
