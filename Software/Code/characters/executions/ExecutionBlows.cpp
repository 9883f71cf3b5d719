/*
 * Supplies the pieces that execution objects call for their blows and endings: blood placed ahead
 * of the execution, scoring, and the body left behind. The helpers keep no state of their own and
 * work through the execution's instance variables, with blow_landed guarding the kill count. The
 * functions that leave a body return it, or null, so a caller can adjust it or hand it to
 * start_transition_for.
 */
#include "Software/Code/characters/executions/ExecutionBlows.h"

#include "Software/Code/state/tallies/KillScore.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::executions {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kBlowSpread = 120.0;
constexpr double kBlowSprayMaxSpeed = 1.75;
constexpr double kBlowPoints = 1000.0;
constexpr double kBlowPopupRise = 24.0;
constexpr double kBlowBurstShake = 5.0;
constexpr int32_t kBlowBurstDecals = 3;

// -1 + random(2) on each axis, in the order given.
void jittered_point_ahead(GMLInstance* self, double distance, JitterOrder order, double& x, double& y)
{
    point_ahead(self, distance, x, y);
    // Each random_real call uses up one roll, so with a fixed seed the two orders give different
    // points.
    if (order == JitterOrder::YFirst) {
        y += -1.0 + gml::random_real(2.0);
        x += -1.0 + gml::random_real(2.0);
    } else {
        x += -1.0 + gml::random_real(2.0);
        y += -1.0 + gml::random_real(2.0);
    }
}

// For an image_angle of 90 the result lies between -30 and 210.
double spread_angle(GMLInstance* self)
{
    return get(self, Builtin::image_angle) - kBlowSpread + gml::random_real(2.0 * kBlowSpread);
}

}  // namespace

// Room y grows downwards, hence the minus: 17 px ahead at image_angle 90 is (x, y - 17).
void point_ahead(GMLInstance* self, double distance, double& x, double& y)
{
    const double angle = get(self, Builtin::image_angle);
    x = get(self, Builtin::x) + distance * cosd(angle);
    y = get(self, Builtin::y) - distance * sind(angle);
}

int32_t spray_blood_spurts(GMLInstance* self, double distance, double base, double spread, JitterOrder order)
{
    int32_t made = 0;
    // Rolling the bound again on every pass favours shorter bursts. With base 4 and spread 6 the
    // passes for made 0 to 3 succeed, after 7 spurts the chance of another is about one half, and
    // the count cannot pass 10.
    while (made < base + gml::random_real(spread)) {
        double x = 0.0, y = 0.0;
        jittered_point_ahead(self, distance, order, x, y);
        const double id = create(x, y, ObjectId::objBloodSpurt);
        set(self, VariableId::new_instance, id);
        if (GMLInstance* spurt = instance_of(id)) set(spurt, Builtin::image_angle, spread_angle(self));
        ++made;
    }
    return made;
}

void throw_hit_spray(GMLInstance* self, double distance)
{
    double x = 0.0, y = 0.0;
    jittered_point_ahead(self, distance, JitterOrder::XFirst, x, y);
    const double id = create(x, y, ObjectId::objHitSpray);
    set(self, VariableId::new_instance, id);
    if (GMLInstance* spray = instance_of(id)) {
        // One roll serves both image_angle and direction, so the spray points the way it flies.
        const double angle = spread_angle(self);
        set(spray, Builtin::image_angle, angle);
        set(spray, Builtin::direction, angle);
        set(spray, Builtin::speed, gml::random_real(kBlowSprayMaxSpeed));
    }
}

// There is no jitter here, so the decals share one point; a count of 0 or less lays none.
void lay_hit_decals(GMLInstance* self, double distance, int32_t count)
{
    double x = 0.0, y = 0.0;
    point_ahead(self, distance, x, y);
    for (int32_t i = 0; i < count; ++i) create(x, y, ObjectId::objHitDecal);
}

void blood_burst(GMLInstance* self, double distance, JitterOrder order)
{
    play_sound(catalogue::ToIndex(catalogue::SoundId::sound_17));
    play_sound(catalogue::ToIndex(catalogue::SoundId::sound_13));
    // Assigned rather than added, so bursts close together do not build up the shake.
    set_global(GlobalSlot::screen_shake, kBlowBurstShake);
    spray_blood_spurts(self, distance, 4, 6, order);
    lay_hit_decals(self, distance, kBlowBurstDecals);
}

void clear_execution_counters(GMLInstance* self)
{
    set(self, VariableId::hits_shown, 0.0);
    set(self, Builtin::image_speed, 0.0);
    for (VariableId v : {VariableId::punch_end_frame, VariableId::layer_frame, VariableId::kill_count,
                         VariableId::transition_timer, VariableId::scripted_stage, VariableId::execution_strike_done,
                         VariableId::hits_landed, VariableId::blow_landed})
        set(self, v, 0.0);
}

// The flag is set before the controller is looked up, so without a controller the kill goes
// uncounted and later calls do nothing. An execution that sets blow_landed itself, as
// objExecutionBloodBurst does, gets no count from a later call.
void count_kill_once(GMLInstance* self)
{
    if (get(self, VariableId::blow_landed) != 0.0) return;
    set(self, VariableId::blow_landed, 1.0);
    if (GMLInstance* controller = first_instance(ObjectId::objGameController))
        set(controller, VariableId::kill_count, get(controller, VariableId::kill_count) + 1.0);
}

// There is no guard here as in count_kill_once: each call adds another 1000, so the caller must
// call it once.
void award_thousand_points(GMLInstance* self)
{
    const double popup =
        kills::create_score_popup(get(self, Builtin::x), get(self, Builtin::y) - kBlowPopupRise, "1000pts");
    set(self, VariableId::new_instance, popup);
    set_global(GlobalSlot::score, global_number(GlobalSlot::score) + kBlowPoints);
}

// The id goes into keep even when the instance cannot be found; the result is then null and no
// look is set.
GMLInstance* leave_corpse(GMLInstance* self, double sprite, double frame, VariableId keep)
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyCorpse);
    set(self, keep, id);
    GMLInstance* corpse = instance_of(id);
    if (corpse == nullptr) return nullptr;
    set(corpse, Builtin::sprite_index, sprite);
    set(corpse, Builtin::image_index, frame);
    set(corpse, Builtin::image_angle, get(self, Builtin::image_angle));
    return corpse;
}

GMLInstance* leave_downed(GMLInstance* self, const DownedSprites (&pairs)[2])
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyDowned);
    set(self, VariableId::execution_corpse, id);
    GMLInstance* downed = instance_of(id);
    if (downed == nullptr) return nullptr;
    const double victim = get(self, VariableId::body_sprite);
    // A victim sprite that neither pair names leaves the downed object's own sprite in place.
    for (const DownedSprites& pair : pairs)
        if (victim == pair.victim) set(downed, Builtin::sprite_index, pair.downed);
    const double angle = get(self, Builtin::image_angle);
    set(downed, Builtin::image_angle, angle - 180.0);
    set(downed, Builtin::direction, angle);
    set(downed, VariableId::blow_landed, 0.0);
    set(downed, VariableId::spawn_x, get(self, VariableId::spawn_x));
    set(downed, VariableId::spawn_y, get(self, VariableId::spawn_y));
    return downed;
}

// Accepts null, so the result of leave_corpse or leave_downed can be passed straight in.
// leave_downed sets blow_landed to 0, so a body fresh from it starts nothing until that flag
// becomes 1.
void start_transition_for(GMLInstance* body)
{
    if (body == nullptr || get(body, VariableId::blow_landed) != 1.0) return;
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) set(player, VariableId::transition_timer, 1.0);
}

}  // namespace qwv2::executions
