/*
 * Runs the lookout as a machine whose state is its sprite: the introduction, the walk along its
 * waypoints and the alarm. Create gathers the waypoints and freezes the player; Step plays the
 * introduction, then looks for the player while walking and changes to the alarm sprite on sight.
 * AnimationEnd is the way back, using the sight value that Step refreshes during the alarm. The
 * field count is first the number gathered in Create and afterwards the index of the waypoint
 * being walked to.
 */
#include "Software/Code/characters/downed_enemies/PatrolLookout.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/downed_enemies/LookoutTakedown.h"
#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace patrol_lookout {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kIntroSprite = ToIndex(SpriteId::sprite_3278);
constexpr double kWalkSprite = ToIndex(SpriteId::sprite_3272);
constexpr double kAlarmSprite = ToIndex(SpriteId::sprite_3269);
constexpr double kLegsSprite = ToIndex(SpriteId::sprite_299);
constexpr double kIntroSteps = 160;
constexpr double kLookInterval = 5;
constexpr double kRouteSpeed = 0.75;
constexpr double kArrival = 12;
constexpr double kAlarmFrame = 4;

double x_of(const GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const GMLInstance* i) { return get(i, Builtin::y); }

void hold_player(double on, bool face)
{
    using namespace patrol_lookout;
    if (GMLInstance* p = first_instance(ObjectId::objPlayerParent)) {
        set(p, VariableId::in_control, on);
        set(p, VariableId::face_cursor, on);
        if (face) set(p, VariableId::dir, 90);
    }
}

// The waypoint the lookout walks to, null when its list has none there.
GMLInstance* waypoint(GMLInstance* self)
{
    using namespace patrol_lookout;
    // last_waypoint is -1 in a room without waypoints, and the list is not read then. The exists
    // test below covers an id whose instance has gone.
    if (get(self, VariableId::last_waypoint) < 0) return nullptr;
    const double index = get(self, VariableId::count);
    const double id = gml::value_number(
        gml::value_element(slot(self, VariableId::waypoints), index < 0 ? 0u : static_cast<uint32_t>(index)));
    return exists(static_cast<int32_t>(id)) ? instance_of(id) : nullptr;
}

void plan_route(GMLInstance* self)
{
    using namespace patrol_lookout;
    if (GMLInstance* w = waypoint(self))
        grid_path_to(self, get(self, VariableId::path_id), x_of(w), y_of(w), kRouteSpeed);
}

double look(GMLInstance* self)
{
    using namespace patrol_lookout;
    set(self, VariableId::cooldown, kLookInterval);
    GMLInstance* p = first_instance(ObjectId::objPlayerParent);
    // A missing player counts as 1, the value treated as out of sight. The result is also stored
    // for AnimationEnd to read.
    const double sight = p != nullptr ? sight_line_blocked(self, x_of(p), y_of(p)) : 1;
    set(self, VariableId::sight, sight);
    return sight;
}

// True while the introduction holds the step.
bool introduction(GMLInstance* self)
{
    using namespace patrol_lookout;
    if (get(self, Builtin::sprite_index) != kIntroSprite) return false;
    Value ignored;
    camera_follow_point(ignored.out(), self, self, Value(x_of(self)), Value(y_of(self)));
    hold_player(0, true);
    with_object(ObjectId::objEnemyParent, [](GMLInstance* enemy) { set(enemy, Builtin::speed, 0.0); });
    // Three stages follow one another over the steps: a wait of 160 steps, a single start of the
    // dialogue guarded by used, then the release once the dialogue controller is gone.
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
    } else if (get(self, VariableId::used) == 0) {
        set(self, VariableId::used, 1);
        dialogue_start(ignored.out(), self, self, Value(0));
    } else if (!exists(ObjectId::objDialogueController)) {
        set(self, Builtin::sprite_index, kWalkSprite);
        hold_player(1, false);
        set(self, Builtin::image_speed, 0.0);
        plan_route(self);
        set(self, VariableId::replan_after_load, 1);
        // The flag is 1 only while the save is written, so a loaded game finds it set and Step
        // plans the route again, whereas the running game has its route already.
        tempsave_write(ignored.out(), self, self);
        set(self, VariableId::replan_after_load, 0);
    }
    return true;
}

void raise_alarm_at_frame_4(GMLInstance* self)
{
    using namespace patrol_lookout;
    const double frame = get(self, Builtin::image_index);
    // Catches the step in which the frame reaches 4: at 4.0 with a speed of 0.25 the last value
    // was 3.75, while at 4.25 it was 4.0 and nothing happens.
    if (!(frame >= kAlarmFrame && frame - get(self, Builtin::image_speed) < kAlarmFrame)) return;
    play_sound(ToIndex(SoundId::sound_134));
    set_global(GlobalSlot::never_spotted, 0.0);
    with_object(ObjectId::objEnemyParent, [](GMLInstance* enemy) {
        // Only 0 is raised to 1, so an enemy with another spent value keeps it.
        if (get(enemy, VariableId::spent) == 0) set(enemy, VariableId::spent, 1);
    });
}

}  // namespace patrol_lookout

using gml::GMLInstance;

void objPatrolLookout_Create(GMLInstance* self, GMLInstance*)
{
    using namespace patrol_lookout;
    set(self, Builtin::image_speed, 0.2);
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::path_id, path.Number());
    set(self, VariableId::cooldown, gml::random_real(5));
    set(self, VariableId::count, 0);
    // Here count is the write index. Three waypoints fill elements 0 to 2 and leave it at 3, which
    // gives last_waypoint 2 before count returns to 0 for the walk.
    with_object(ObjectId::objPatrolWaypoint, [self](GMLInstance* w) {
        const double n = get(self, VariableId::count);
        gml::value_set_real(gml::value_element(slot(self, VariableId::waypoints), static_cast<uint32_t>(n)),
                            get(w, Builtin::id));
        set(self, VariableId::count, n + 1);
    });
    set(self, VariableId::last_waypoint, get(self, VariableId::count) - 1);
    set(self, VariableId::count, 0);
    set(self, VariableId::legs_frame, 0);
    hold_player(0, true);
    set(self, VariableId::timer, kIntroSteps);
    set(self, Builtin::image_angle, 90.0);
    set(self, VariableId::used, 0);
    set(self, VariableId::replan_after_load, 0);
}

void objPatrolLookout_RoomStart(GMLInstance*, GMLInstance*)
{
    using namespace patrol_lookout;
    // When from_pause is nonzero the flag keeps its value, so an earlier alarm is not forgotten.
    if (global_number(GlobalSlot::from_pause) == 0) set_global(GlobalSlot::never_spotted, 1.0);
}

void objPatrolLookout_Step(GMLInstance* self, GMLInstance*)
{
    using namespace patrol_lookout;
    if (get(self, Builtin::path_index) > 0 && get(self, VariableId::replan_after_load) == 1) {
        set(self, VariableId::replan_after_load, 0);
        plan_route(self);
    }
    if (introduction(self)) return;
    qwv2::downed::lookout_melee_block(self);
    if (get(self, Builtin::sprite_index) == kAlarmSprite) {
        // Looks on every alarm step whatever the cooldown, so AnimationEnd decides on a fresh
        // sight value.
        look(self);
        raise_alarm_at_frame_4(self);
        return;
    }
    // No new alarm starts while an objDeadBody exists.
    if (!exists(ObjectId::objDeadBody)) {
        // After a look sets cooldown to 5, five steps count it down and the sixth looks again.
        if (get(self, VariableId::cooldown) > 0) {
            set(self, VariableId::cooldown, get(self, VariableId::cooldown) - 1);
        } else {
            const double sight = look(self);
            if (sight == 0 || sight == 2) {
                GMLInstance* p = first_instance(ObjectId::objPlayerParent);
                set(self, Builtin::speed, 0.0);
                end_path(self);
                if (p != nullptr)
                    set(self, Builtin::image_angle, gml::point_direction(x_of(self), y_of(self), x_of(p), y_of(p)));
                set(self, Builtin::sprite_index, kAlarmSprite);
                set(self, Builtin::image_speed, 0.25);
                set(self, VariableId::legs_frame, 0);
                return;
            }
        }
    }
    // The walk runs with image_speed 0, so its frames are moved by hand: at the route speed of
    // 0.75 each step adds 0.09375 of a frame.
    const double pathSpeed = get(self, Builtin::path_speed);
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_index, get(self, Builtin::image_index) + (pathSpeed > 0 ? pathSpeed : speed) * 0.125);
    set(self, VariableId::legs_frame, get(self, VariableId::legs_frame) + speed * 0.25);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    GMLInstance* w = waypoint(self);
    // A waypoint counts as reached from under 12 px. With last_waypoint 2 the index runs 0, 1, 2
    // and then 0 again, so the route is a loop, planned one leg at a time.
    if (w != nullptr && gml::point_distance(x_of(self), y_of(self), x_of(w), y_of(w)) < kArrival) {
        const double count = get(self, VariableId::count);
        set(self, VariableId::count, count < get(self, VariableId::last_waypoint) ? count + 1 : 0);
        plan_route(self);
    }
}

void objPatrolLookout_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    using namespace patrol_lookout;
    if (get(self, Builtin::sprite_index) != kAlarmSprite) return;
    // If neither holds, the alarm sprite stays and its animation starts over, so the alarm lasts
    // as long as the player is in sight.
    if (get(self, VariableId::sight) == 1 || exists(ObjectId::objDeadBody)) {
        set(self, Builtin::sprite_index, kWalkSprite);
        set(self, Builtin::image_speed, 0.0);
        plan_route(self);
    }
}

void objPatrolLookout_Draw(GMLInstance* self, GMLInstance*)
{
    using namespace patrol_lookout;
    qwv2::props::SpriteDraw legs = qwv2::props::self_sprite_draw(self);
    legs.sprite = kLegsSprite;
    legs.frame = get(self, VariableId::legs_frame);
    const qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    // Both shadows are drawn before either sprite, so that the body's shadow cannot darken the
    // legs.
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(legs));
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(body));
    qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_sprite_with(body);
}
