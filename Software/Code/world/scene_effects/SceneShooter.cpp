/*
 * Turns an instance toward a target and fires a burst when that target is near, in sight and the
 * reload is over. The step counts down two timers, reload and aim_delay; when aim_delay has run
 * out it takes one look, in which target_point supplies the coordinates and the range and sight
 * tests decide whether to turn. A shot probes just ahead for a wall, then makes either pellets or
 * wall impacts, and a casing in both cases. The objective_done global stops all of it.
 */
#include "Software/Code/world/scene_effects/SceneShooter.h"

#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {
namespace scene_shooter {

using namespace gml::script;
using gml::GMLInstance;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kRange = 320;
constexpr double kLookDelay = 15, kLookSpread = 15;
constexpr double kReloadSteps = 60;
constexpr double kShotShake = 6;
constexpr int kPellets = 8;
constexpr double kWallProbe = 8;
constexpr double kMuzzle = 26;
constexpr double kImpactReach = 26;
constexpr double kFan = 12;  // degrees the pellets spread over
constexpr double kPelletSpeed = 12, kPelletSpeedSpread = 4;
constexpr double kCasingOut = 5;
constexpr double kFlashSteps = 20;
constexpr double kProbeMask = ToIndex(SpriteId::sprite_388);
constexpr double kAfterShotMask = ToIndex(SpriteId::sprite_219);
constexpr double kCasingSprite = ToIndex(SpriteId::sprite_311);
constexpr double kDonePose = ToIndex(SpriteId::sprite_3394);

bool objective_done() { return global_number(GlobalSlot::objective_done) == 1; }

// The nearest walker while any exists, else the player; false when there
// is neither.
bool target_point(GMLInstance* self, double& tx, double& ty)
{
    // tx and ty are written only when the result is true.
    if (exists(ObjectId::objSceneBulletTarget)) {
        Value nearest, x(get(self, Builtin::x)), y(get(self, Builtin::y)),
            walker(ToIndex(ObjectId::objSceneBulletTarget));
        gml::instance_nearest(nearest.out(), x.get(), y.get(), walker.get());
        set(self, VariableId::target, nearest.Number());
        GMLInstance* target = instance_of(nearest.Number());
        // There is no fallback to the player here: while a walker exists, an id that does not
        // resolve means no target for this look.
        if (target == nullptr) return false;
        tx = get(target, Builtin::x);
        ty = get(target, Builtin::y);
        return true;
    }
    if (!player_exists()) return false;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return false;
    tx = get(player, Builtin::x);
    ty = get(player, Builtin::y);
    return true;
}

// Takes the place of the pellets when a wall is right ahead, so no bullet is created. Each effect
// starts at the shooter's position and is moved along the angle until contact, by at most 26
// pixels.
void impacts_at_wall(GMLInstance* self, double x, double y, double angle)
{
    for (int i = 0; i < kPellets; ++i) {
        const double made = create(x, y, ObjectId::objShotImpactEffect);
        set(self, VariableId::new_inst, made);
        set_global(GlobalSlot::with_dir, angle);
        if (GMLInstance* effect = instance_of(made)) {
            Value ignored, direction(global_number(GlobalSlot::with_dir)), reach(kImpactReach);
            gml::move_contact_all(ignored.out(), effect, effect, direction.get(), reach.get());
        }
    }
}

void pellets(GMLInstance* self, double x, double y, double angle)
{
    for (int i = 0; i < kPellets; ++i) {
        // The muzzle offset uses the unspread angle, so all pellets leave from one point and fan
        // out from there.
        const double made = create(x + gml::lengthdir_x(kMuzzle, angle), y + gml::lengthdir_y(kMuzzle, angle),
                                   ObjectId::objEnemyBullet);
        set(self, VariableId::new_inst, made);
        GMLInstance* bullet = instance_of(made);
        if (bullet == nullptr) continue;
        // Centres the fan on the aim: for angle 90 the directions run from 84 to 96.
        const double direction = angle - kFan / 2 + gml::random_real(kFan);
        set(bullet, Builtin::direction, direction);
        set(bullet, Builtin::speed, kPelletSpeed + gml::random_real(kPelletSpeedSpread));
        set(bullet, Builtin::image_angle, get(bullet, Builtin::direction));
    }
}

// Throws the casing out to the side given by the sign of image_yscale. At angle 0 and scale 1 it
// starts 5 pixels out at -5 degrees and flies at -110 to -80; at scale -1 it starts at 5 degrees
// and flies at 70 to 100.
void spent_piece(GMLInstance* self, double x, double y, double angle)
{
    const double side = get(self, Builtin::image_yscale);
    // kCasingOut serves twice, as the distance in pixels and here as an angle in degrees.
    const double s = kCasingOut * side;
    const double made = create(x + gml::lengthdir_x(kCasingOut, angle - s), y + gml::lengthdir_y(kCasingOut, angle - s),
                               ObjectId::objEjectedCasing);
    set(self, VariableId::new_inst, made);
    GMLInstance* casing = instance_of(made);
    if (casing == nullptr) return;
    set(casing, Builtin::sprite_index, kCasingSprite);
    set(casing, Builtin::image_angle, angle);
    set(casing, Builtin::direction, angle - 90 * side - 20 + gml::random_real(30));
    set(casing, Builtin::speed, 1 + gml::random_real(3));
}

// Leaves the range, sight and reload tests to the caller. Setting reload to 60 here is what holds
// back the following shots.
void fire(GMLInstance* self)
{
    play_sound(ToIndex(SoundId::sound_20));
    set(self, VariableId::reload, kReloadSteps);
    set_global(GlobalSlot::screen_shake, kShotShake);
    set(self, Builtin::mask_index, kProbeMask);
    // Read once, so the probe, the pellets and the casing all work from the same position and
    // angle.
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), angle = get(self, Builtin::image_angle);
    // The probe mask has to be set before this test, which collides with the instance's current
    // mask. Afterwards the mask becomes kAfterShotMask, not the one held before the shot.
    if (place_meeting_at(self, x + gml::lengthdir_x(kWallProbe, angle), y + gml::lengthdir_y(kWallProbe, angle),
                         ObjectId::objWallSecondary))
        impacts_at_wall(self, x, y, angle);
    else pellets(self, x, y, angle);
    spent_piece(self, x, y, angle);
    set(self, VariableId::shot_flash, kFlashSteps);
    set(self, Builtin::mask_index, kAfterShotMask);
}

}  // namespace scene_shooter
}  // namespace

// The random timers keep shooters created together from looking and firing in step. The starting
// angle lies within 3 degrees of straight up.
void scene_shooter_create(GMLInstance* self, GMLInstance*)
{
    using namespace scene_shooter;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::aim_delay, gml::random_real(30));
    set(self, VariableId::reload, gml::random_real(15));
    set(self, Builtin::image_angle, 87 + gml::random_real(6));
}

void scene_shooter_room_start(GMLInstance* self, GMLInstance*)
{
    using namespace scene_shooter;
    // The pose changes at a room start only; a shooter present when the objective is completed
    // just stops acting and keeps its sprite.
    if (objective_done()) set(self, Builtin::sprite_index, kDonePose);
}

void scene_shooter_step(GMLInstance* self, GMLInstance*)
{
    using namespace scene_shooter;
    if (objective_done()) return;
    // Counted before the aim_delay return below, so reloading goes on between looks.
    if (get(self, VariableId::reload) > 0) set(self, VariableId::reload, get(self, VariableId::reload) - 1);
    // Fractions round up: a delay of 15.4 takes 16 steps to run out, and the look comes on the
    // step after.
    if (get(self, VariableId::aim_delay) > 0) {
        set(self, VariableId::aim_delay, get(self, VariableId::aim_delay) - 1);
        return;
    }
    set(self, VariableId::aim_delay, kLookDelay + gml::random_real(kLookSpread));
    double tx = 0, ty = 0;
    // aim_delay has already been renewed, so a look that finds no target, or one too far off or
    // hidden, also costs a full wait.
    if (!target_point(self, tx, ty)) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (gml::point_distance(x, y, tx, ty) >= kRange) return;
    const double blocked = sight_line_blocked(self, tx, ty);
    set(self, VariableId::sight_blocked, blocked);
    // A blocked or distant target leaves the angle as it was.
    if (blocked != 0) return;
    set(self, Builtin::image_angle, gml::point_direction(x, y, tx, ty));
    // Turning does not wait for the reload. Looks come 16 to 31 steps apart and the reload lasts
    // 60, so at least one look after a shot can turn the shooter but not fire.
    if (get(self, VariableId::reload) <= 0) fire(self);
}
