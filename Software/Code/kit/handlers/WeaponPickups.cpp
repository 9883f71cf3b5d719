/*
 * Runs a weapon pickup from create to shatter. The step handler sets friction and spins the
 * weapon, the draw handler paints it and advances the glow phase kept in aim_direction, and the
 * collision handlers bounce it or break something. The wall handlers bounce first and then ask
 * weapon_shatter_sprite whether the kind is glass, because shattering destroys the weapon and has
 * to come last.
 */
#include "Software/Code/kit/handlers/WeaponPickups.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/handlers/PaneBreak.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace qwv2::weapons {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::ToIndex;
using catalogue::VariableId;

constexpr double kWeaponFriction = 0.25;
constexpr double kWeaponSpinPerSpeed = 3.0;
constexpr double kWeaponBounceKeeps = 0.2;
constexpr double kWeaponPaneBreakSpeed = 2.0;
constexpr double kWeaponPhaseStep = 6.0;
constexpr double kWeaponGlowCentre = 2105376;  // merge_colour((64, 64, 64), black, 0.5): a grey of 32
constexpr int32_t kShatterSound = 70;
constexpr int32_t kShatterPieces = 12;

// One row per kind: object index, still-sprite flag, rounds. The create handlers get their flag
// and rounds as template arguments and do not read this table, so a change to a kind has to be
// made in both places.
constexpr WeaponKind kWeaponKinds[] = {
    {83, false, 0},     {144, true, 0},   {150, true, 2},   {173, false, 0},  {174, false, 0},  {175, false, 0},
    {176, false, 0},    {177, false, 6},  {178, false, 30}, {179, false, 15}, {180, false, 20}, {720, false, 40},
    {721, false, 1000}, {722, false, 12}, {723, false, 30}, {724, false, 20}, {741, false, 0},  {880, false, 12},
    {881, false, 0},    {882, false, 32}, {910, false, 0},  {936, false, 0},  {940, false, 6},  {1055, true, 0},
    {1348, true, 20},   {1349, true, 32}, {1350, false, 0}, {1351, false, 0}, {1352, true, 6},  {1368, false, 0},
    {1818, false, 0},   {2105, true, 20}, {2106, false, 0}, {2261, false, 0}, {2292, false, 0}, {2293, false, 0},
};

// Sign carries the way to turn and speed the amount: sign -1 at speed 4 gives -12 degrees. At
// speed 0 the angle is left alone, so a weapon at rest keeps its pose.
void weapon_spin_by(GMLInstance* self, double sign)
{
    const double speed = get(self, Builtin::speed);
    if (speed > 0.0)
        set(self, Builtin::image_angle, get(self, Builtin::image_angle) + sign * speed * kWeaponSpinPerSpeed);
}

// The bounce settles the new direction first, then the speed is cut, so a weapon arriving at 5
// leaves at 1. solidOnly picks which instances count as something to bounce off.
void weapon_bounce_and_slow(GMLInstance* self, bool solidOnly)
{
    Value precise(0.0), ignored;
    if (solidOnly) gml::move_bounce_solid(ignored.out(), self, self, precise);
    else gml::move_bounce_all(ignored.out(), self, self, precise);
    set(self, Builtin::speed, get(self, Builtin::speed) * kWeaponBounceKeeps);
}

}  // namespace

WeaponKind weapon_kind(int32_t object)
{
    for (const WeaponKind& kind : kWeaponKinds)
        if (kind.object == object) return kind;
    // Several real kinds have 0 rounds, so -1 is what marks an object missing from the table.
    return {static_cast<int16_t>(object), false, -1};
}

int32_t weapon_kind_count() { return static_cast<int32_t>(std::size(kWeaponKinds)); }

// Swings between 19 at phase 0 and 13 at phase 360. The phase is halved, so a full swing takes 720
// degrees, or 120 draws at 6 a draw.
double weapon_glow_radius(double phase) { return 16.0 + 3.0 * cosd(phase * 0.5); }

// Never drops below y: phase 0 gives y itself and phase 180 gives y - 2. One bob takes 360
// degrees, twice as fast as the glow.
double weapon_bob_y(double y, double phase) { return y - 1.0 + cosd(phase); }

int32_t weapon_shatter_sprite(int32_t object)
{
    if (object == ToIndex(ObjectId::objWeaponBottle) || object == ToIndex(ObjectId::objWeaponBottleB)) return 1475;
    if (object == ToIndex(ObjectId::objWeaponShard)) return 3998;
    return -1;
}

// Each piece starts at a random spot within 4 pixels of the weapon on each axis and flies along
// the line from the weapon's centre through that spot, which spreads the pieces outward. The
// weapon is destroyed only after the loop, which still writes spawned_id on it.
void weapon_shatter(GMLInstance* weapon, int32_t sprite)
{
    play_sound(kShatterSound);
    const double x = get(weapon, Builtin::x);
    const double y = get(weapon, Builtin::y);
    for (int32_t i = 0; i < kShatterPieces; ++i) {
        const double pieceX = x - 4.0 + gml::random_real(8.0);
        const double pieceY = y - 4.0 + gml::random_real(8.0);
        const double id = create(pieceX, pieceY, ObjectId::objShard);
        set(weapon, VariableId::spawned_id, id);
        GMLInstance* piece = instance_of(id);
        // A create that yields no instance costs one piece, not the whole burst.
        if (piece == nullptr) continue;
        set(piece, Builtin::sprite_index, sprite);
        set(piece, Builtin::direction, gml::point_direction(x, y, get(piece, Builtin::x), get(piece, Builtin::y)));
        set(piece, Builtin::speed, 1.0 + gml::random_real(4.0));
    }
    gml::instance_destroy(weapon);
}

}  // namespace qwv2::weapons

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

void weapon_create_with(GMLInstance* self, bool stillSprite, double rounds)
{
    if (stillSprite) set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::aim_direction, 0.0);
    set(self, VariableId::ammo, rounds);
}

void weapon_step(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_friction(self, qwv2::weapons::kWeaponFriction);
    const double vspeed = qwv2::props::slot_number(self, gml::kVarVSpeed);
    // A weapon sliding exactly sideways has no vspeed to take a sign from, so hspeed gives it and
    // the weapon still spins.
    if (vspeed != 0.0) qwv2::weapons::weapon_spin_by(self, qwv2::props::sign_of(vspeed));
    else qwv2::weapons::weapon_spin_by(self, qwv2::props::sign_of(qwv2::props::slot_number(self, gml::kVarHSpeed)));
}

void weapon_draw(GMLInstance* self, GMLInstance*)
{
    using qwv2::props::SpriteDraw;
    // The phase is read once and stored back, advanced, at the end, so glow and bob in one draw
    // agree. It moves on per draw, not per step.
    const double phase = get(self, VariableId::aim_direction);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    Value additive(1.0), normal(0.0);
    gml::draw_set_blend_mode(additive);
    Value cx(x), cy(y), radius(qwv2::weapons::weapon_glow_radius(phase));
    Value centre(qwv2::weapons::kWeaponGlowCentre), edge(0.0), filled(0.0);
    gml::draw_circle_colour(cx, cy, radius, centre, edge, filled);
    // Normal blending has to return before the sprites, or the black shadow would add nothing to
    // the picture and the weapon would be drawn as light.
    gml::draw_set_blend_mode(normal);
    SpriteDraw draw{get(self, Builtin::sprite_index), get(self, Builtin::image_index), x, y};
    draw.xscale = get(self, Builtin::image_xscale);
    draw.yscale = get(self, Builtin::image_yscale);
    draw.angle = get(self, Builtin::image_angle);
    // Black at half opacity turns the sprite into its own shadow. It stays at the true y while the
    // second draw bobs, so the gap between them changes.
    draw.colour = 0.0;
    draw.alpha = 0.5;
    qwv2::props::draw_sprite_with(draw);
    // The same record is reused for the weapon itself; only y, colour and alpha change, so scale
    // and angle match the shadow.
    draw.y = qwv2::weapons::weapon_bob_y(y, phase);
    draw.colour = qwv2::props::slot_number(self, gml::kVarImageBlend);
    draw.alpha = get(self, Builtin::image_alpha);
    qwv2::props::draw_sprite_with(draw);
    set(self, VariableId::aim_direction, phase + qwv2::weapons::kWeaponPhaseStep);
}

void weapon_wall_bounce_all(GMLInstance* self, GMLInstance*)
{
    qwv2::weapons::weapon_bounce_and_slow(self, false);
    // The shatter test looks at the kind and not at the speed, so even a slow touch breaks a glass
    // weapon.
    const int32_t sprite = qwv2::weapons::weapon_shatter_sprite(static_cast<int32_t>(get(self, Builtin::object_index)));
    if (sprite >= 0) qwv2::weapons::weapon_shatter(self, sprite);
}

void weapon_wall_bounce_solid(GMLInstance* self, GMLInstance*)
{
    qwv2::weapons::weapon_bounce_and_slow(self, true);
    const int32_t sprite = qwv2::weapons::weapon_shatter_sprite(static_cast<int32_t>(get(self, Builtin::object_index)));
    if (sprite >= 0) qwv2::weapons::weapon_shatter(self, sprite);
}

void weapon_pane_contact(GMLInstance* self, GMLInstance* other)
{
    // This bounce keeps the speed, unlike the one off walls. Exactly 2 is not below the limit and
    // goes on to break the pane.
    if (get(self, Builtin::speed) < qwv2::weapons::kWeaponPaneBreakSpeed) {
        Value precise(0.0), ignored;
        gml::move_bounce_all(ignored.out(), self, self, precise);
        return;
    }
    projectile_pane_break(self, other);
}
