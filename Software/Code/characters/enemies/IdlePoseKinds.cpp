/*
 * Turns motionless placed figures into working enemies, driven by the rows of kIdleKinds. Creation
 * seeds a countdown, the step runs it down and makes one sight test when it is spent, and a
 * sighting creates the replacement, passes state on to it and destroys the figure. The animation
 * runs beside this: animation end freezes the pose and arms alarm 0, whose handler sets it moving
 * again. An object without a row is ignored by all four handlers, and the prop row takes part in
 * the animation only.
 */
#include "Software/Code/characters/enemies/IdlePoseKinds.h"

#include <cstdint>

#include "Software/Code/characters/enemies/KindRows.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::enemies;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using enum qwv2::catalogue::ObjectId;

// A value a row leaves unset.
constexpr double kNone = -1.0;
// The countdown takes 15 steps from 15 to 0 and the test runs on the step after, so tests are 16
// steps apart.
constexpr double kIdleTestPeriod = 15.0;
constexpr double kIdleFirstTestRange = 15.0;
constexpr double kCollectibleDx = 2.0;
constexpr double kCollectibleDy = 8.0;
constexpr double kPropSpeed = 2.0;
constexpr double kPropFriction = 0.2;
constexpr double kIdleBodySprite = 3734.0;
constexpr double kPuffSpeed = 0.25;
constexpr double kMafiaAlarmBase = 100.0;
constexpr double kMafiaAlarmRange = 100.0;

// Looping poses are left running at animation end. The other three stop there; alarm 0 then
// restarts Pausing and Smoking, while Toggling flips between stopped and running.
enum class IdleAnim : uint8_t { Looping, Pausing, Toggling, Smoking };
enum class IdleLeaves : uint8_t { Nothing, Collectible, TumblingProp, BodyFirst };

struct IdleKind {
    ObjectId object;
    // Creation.
    double imageSpeed;
    bool prop;           // the smoking prop: image_speed only, never wakes
    bool clearOnly;      // sight_timer, reset before the test; a clear line only
    double ammo;         // kNone: not set
    double health;       // kNone: not set
    bool calmAtCreate;   // alert_state 0
    bool creationAlarm;  // alarm 0 at 100 + random(100)
    // The pose animation.
    IdleAnim anim;
    // Can differ from imageSpeed: objGangMeleeIdlePausing plays its first cycle at 0.15 and later
    // ones at 0.3. The looping rows hold 0, as nothing here arms alarm 0 for them.
    double restartSpeed;
    double pauseBase, pauseRange;
    double smokeReach;
    // The conversion.
    ObjectId becomes;
    double sprite;  // kNone: the new kind's own weapon
    bool facing;    // the new kind's facing = direction
    double speed;
    double alert;
    double handedAmmo;
    IdleLeaves leaves;
    bool staysCalm;  // alert_state 0 after every step
};

using A = IdleAnim;
using L = IdleLeaves;

// clang-format off
constexpr IdleKind kIdleKinds[] = {
    // object: image speed, prop, clear line only, ammo, health, calm, creation alarm; animation, restart speed,
    // pause base and range, smoke reach;
    //   becomes, sprite, facing, speed, alert, ammo, leaves, stays calm
    {objGangMeleeIdle, 0.15, false, false, 0,     1,     true,  false, A::Looping,  0,    0,   0,   0,
     objGangMeleeRandom,   205,   false, kNone, 1,     kNone, L::Nothing,      false},
    {objGangGunIdleCarrier, 0.15, false, false, 0,     1,     true,  false, A::Looping,  0,    0,   0,   0,
     objGangGunRandom,     kNone, false, kNone, 1,     kNone, L::Collectible,  false},
    {objGangMeleeIdlePausing, 0.15, false, false, 0,     1,     false, false, A::Pausing,  0.3,  0,   240, 0,
     objGangMeleeRandom,   204,   false, kNone, 1,     kNone, L::Nothing,      true},
    {objCartelMeleeIdle, 0.15, false, false, 0,     1,     false, false, A::Looping,  0,    0,   0,   0,
     objCartelMeleeRandom, 2292,  false, kNone, 1,     kNone, L::Nothing,      false},
    {objGangGunIdleSmoker, 0.1,  false, false, kNone, 1,     true,  false, A::Smoking,  0.1,  120, 100, 4,
     objGangGunRandom,     kNone, false, kNone, 1,     kNone, L::Nothing,      false},
    {objMafiaGunIdle, 0.15, false, false, 12,    1,     false, true,  A::Toggling, 0.15, 0,   240, 0,
     objMafiaGunStatic,    75,    true,  2,     1,     12,    L::Nothing,      false},
    {objTrooperGunIdleSmoker, 0.15, false, false, 30,    1,     false, false, A::Smoking,  0.15, 0,   240, 6,
     objTrooperGunRandom,  1117,  true,  2,     1,     kNone, L::TumblingProp, false},
    {objTrooperGunIdle, 0.15, false, false, 30,    1,     false, false, A::Pausing,  0.15, 0,   240, 0,
     objTrooperGunRandom,  1117,  true,  2,     1,     kNone, L::TumblingProp, false},
    {objUnlistedGunIdleOverBody, 0.125, false, true, kNone, 0,     false, false, A::Looping,  0,    0,   0,   0,
     objUnlistedGunRandom, kNone, false, kNone, kNone, kNone, L::BodyFirst,    false},
    {objGuardMeleeIdle, 0.125, false, true, 0,     0,     false, false, A::Looping,  0,    0,   0,   0,
     objGuardMeleeRandom,  2681,  false, kNone, kNone, kNone, L::Nothing,      false},
    {objIdleSmokerProp, 0.1,  true,  false, kNone, kNone, false, false, A::Smoking,  0.1,  120, 100, 4,
     objIdleSmokerProp,    kNone, false, kNone, kNone, kNone, L::Nothing,      false},
};
// clang-format on

VariableId idle_timer(const IdleKind& kind)
{
    // Creation and step must count in the same variable, so both get it from here.
    return kind.clearOnly ? VariableId::sight_timer : VariableId::wake_timer;
}

void set_if(GMLInstance* target, VariableId variable, double value)
{
    // Zero is a real value: a row's ammo of 0 is written, while -1 leaves the variable as it was.
    if (value != kNone) set(target, variable, value);
}

// The sight test toward the first player character; 1 (not seen) without
// one.
double idle_look(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return kSightBlocked;
    const double seen = sight_line_blocked(self, get(player, Builtin::x), get(player, Builtin::y));
    walls_make_passable();
    return seen;
}

bool idle_wakes(const IdleKind& kind, double seen)
{
    // A line crossed only by a sight blocker wakes the ordinary rows but not the clear-only ones;
    // a blocked line wakes none.
    return seen == kSightClear || (!kind.clearOnly && seen == kSightBlockerOnly);
}

// The order matters: position and facing are read first, the replacement must exist before the
// lock-on can move to it, and the figure is destroyed last because the steps before still read
// from it and write to it.
void idle_convert(GMLInstance* self, const IdleKind& kind)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // The figure over a body faces along its image angle, and leaves the
    // body first.
    const double facing = kind.clearOnly ? get(self, Builtin::image_angle) : get(self, Builtin::direction);
    if (kind.leaves == L::BodyFirst) {
        if (GMLInstance* body = instance_of(create(x, y, ObjectId::objEnemyCorpse))) {
            set(body, Builtin::sprite_index, kIdleBodySprite);
            set(body, Builtin::image_angle, get(self, Builtin::image_angle));
            set(body, VariableId::bleed_delay, 1.0);
        }
    }
    const double spawned = create(x, y, kind.becomes);
    set(self, VariableId::spawned, spawned);
    // These writes come after creation, so they replace whatever the new kind chose for itself; a
    // kNone field leaves that choice standing.
    if (GMLInstance* next = instance_of(spawned)) {
        set(next, Builtin::direction, facing);
        if (kind.sprite != kNone) set(next, Builtin::sprite_index, kind.sprite);
        if (kind.facing) set(next, VariableId::facing, facing);
        if (kind.speed != kNone) set(next, Builtin::speed, kind.speed);
        set_if(next, VariableId::alert_state, kind.alert);
        set_if(next, VariableId::ammo, kind.handedAmmo);
    }
    // Without this the lock-on would keep the id of a figure about to be destroyed. It takes the
    // local id, since the variable spawned may be overwritten by the prop below.
    if (global_number(GlobalSlot::lock_target) == get(self, Builtin::id)) set_global(GlobalSlot::lock_target, spawned);
    if (kind.leaves == L::Collectible)
        create(x + kCollectibleDx, y + kCollectibleDy, ObjectId::objClearRoomCollectible);
    if (kind.leaves == L::TumblingProp) {
        const double prop = create(x, y, ObjectId::objTumblingProp);
        set(self, VariableId::spawned, prop);
        // The prop flies backwards from the figure: with facing 90 it gets direction -90, straight
        // down, while its image keeps the facing.
        if (GMLInstance* tumbling = instance_of(prop)) {
            set(tumbling, Builtin::image_angle, facing);
            set(tumbling, Builtin::direction, facing - 180.0);
            set(tumbling, Builtin::speed, kPropSpeed);
            qwv2::enemy_writes::set_friction(tumbling, kPropFriction);
        }
    }
    gml::instance_destroy(self);
}

// One test on the timer; the kinds over a body reset it before the test.
void idle_sight_step(GMLInstance* self, const IdleKind& kind)
{
    const VariableId timer = idle_timer(kind);
    const double left = get(self, timer);
    if (left > 0.0) {
        set(self, timer, left - 1.0);
        return;
    }
    if (kind.clearOnly) set(self, timer, kIdleTestPeriod);
    const double seen = idle_look(self);
    set(self, VariableId::sight_result, seen);
    if (idle_wakes(kind, seen)) idle_convert(self, kind);
    // Runs even when the line above has just converted the figure, so it relies on a destroyed
    // instance staying writable until its event ends.
    if (!kind.clearOnly) set(self, timer, kIdleTestPeriod);
}

// The puff starts reach pixels ahead of the figure: with reach 4, direction 0 puts it 4 pixels to
// the right and direction 90 puts it 4 pixels above. It then drifts the same way at 0.25 pixels a
// step.
void puff_smoke(GMLInstance* self, double reach)
{
    const double direction = get(self, Builtin::direction);
    const double puff = create(get(self, Builtin::x) + gml::lengthdir_x(reach, direction),
                               get(self, Builtin::y) + gml::lengthdir_y(reach, direction), ObjectId::objDriftingPuff);
    set(self, VariableId::spawned, puff);
    set_direction(puff, direction);
    set_speed(puff, kPuffSpeed);
    set_image_angle(puff, direction);
}

}  // namespace

void idle_pose_create(GMLInstance* self, GMLInstance*)
{
    const IdleKind* kind = kind_row(kIdleKinds, self);
    if (kind == nullptr) return;
    set(self, Builtin::image_speed, kind->imageSpeed);
    if (kind->prop) return;
    set(self, idle_timer(*kind), gml::random_real(kIdleFirstTestRange));
    set_if(self, VariableId::ammo, kind->ammo);
    set_if(self, VariableId::health, kind->health);
    if (kind->calmAtCreate) set(self, VariableId::alert_state, 0.0);
    if (kind->creationAlarm)
        qwv2::enemy_writes::set_alarm(self, 0, kMafiaAlarmBase + gml::random_real(kMafiaAlarmRange));
}

void idle_pose_step(GMLInstance* self, GMLInstance*)
{
    const IdleKind* kind = kind_row(kIdleKinds, self);
    if (kind == nullptr || kind->prop) return;
    idle_sight_step(self, *kind);
    // Applied after the sight step, on the counting steps too. A replacement keeps its alert_state
    // of 1, since only the figure itself is written.
    if (kind->staysCalm) set(self, VariableId::alert_state, 0.0);
}

void idle_pose_alarm0(GMLInstance* self, GMLInstance*)
{
    const IdleKind* kind = kind_row(kIdleKinds, self);
    if (kind == nullptr) return;
    // The toggling figure decides by its present speed: 0 becomes 0.15, and 0.15 becomes 0.
    if (kind->anim == A::Toggling)
        set(self, Builtin::image_speed, get(self, Builtin::image_speed) == 0.0 ? kind->restartSpeed : 0.0);
    else set(self, Builtin::image_speed, kind->restartSpeed);
}

void idle_pose_animation_end(GMLInstance* self, GMLInstance*)
{
    const IdleKind* kind = kind_row(kIdleKinds, self);
    if (kind == nullptr || kind->anim == A::Looping) return;
    set(self, Builtin::image_speed, 0.0);
    // With the speed at 0 the animation cannot end again until this alarm restarts it. A base of
    // 120 and a range of 100 give a pause of 120 to 220 steps.
    qwv2::enemy_writes::set_alarm(self, 0, kind->pauseBase + gml::random_real(kind->pauseRange));
    if (kind->anim == A::Smoking) puff_smoke(self, kind->smokeReach);
}
