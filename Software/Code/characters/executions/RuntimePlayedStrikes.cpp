/*
 * Watches an animation that the runtime advances and makes the strike once its frame comes and
 * strike_done is 0. The strike sets body_frame_end and moves body_frame near it; the step then
 * runs body_frame up, and the execution finishes when the two meet. The volley repeats this by
 * rewinding image_index and clearing strike_done while rounds and shots remain. Each row needs
 * strike_done at 0 before its strike.
 */
#include "Software/Code/characters/executions/RuntimePlayedStrikes.h"

#include <cstdint>

#include "Software/Code/characters/attack_chain/NearestEnemiesAlert.h"
#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::executions::StrikeBurst;

// The order decides whether alert_nearest_enemies runs with the round still in ammo or already
// taken off.
enum class Rounds { None, SpentAfterAlert, SpentBeforeAlert };

struct RuntimeStrike {
    ObjectId object;
    double strikeFrame;
    bool strictly;  // the frame must pass the strike frame, not reach it
    int32_t sounds[3];
    Rounds rounds;
    double spurtSpread, spurtBase;
    bool volley;
};

// The shot plays sound 18 or 69 before 13 when it shows one of these.
constexpr struct {
    int32_t sprite, sound;
} kShotCues[] = {{1437, 18}, {2344, 69}};

constexpr RuntimeStrike kRuntimeStrikes[] = {
    {ObjectId::objExecutionShot, 10, false, {13}, Rounds::SpentAfterAlert, 3, 2, false},
    {ObjectId::objExecutionShotVolley, 10, false, {21, 13}, Rounds::SpentBeforeAlert, 3, 2, true},
    {ObjectId::objExecutionEarlyStrike, 5, false, {17, 22, 13}, Rounds::None, 6, 4, false},
    {ObjectId::objExecutionLateStrike, 8, true, {17, 13}, Rounds::None, 6, 4, false},
};

constexpr double kRuntimeShake = 5;
constexpr double kSpurtReach = 17;
constexpr int32_t kRuntimeDecals = 3;
// A quarter adds up without rounding, so body_frame meets body_frame_end exactly, as the equality
// test for the end requires.
constexpr double kBodyRun = 0.25;
constexpr double kBodyFramesPerStrike = 3;
constexpr double kVolleyShots = 3;
// The rewind goes back to strike frame 10, so at 0.25 a step the volley plays 1.5 frames, or 6
// steps, before it is armed again.
constexpr double kVolleyRearmFrame = 11.5;

const RuntimeStrike* runtime_row(GMLInstance* self)
{
    const double object = get(self, Builtin::object_index);
    for (const RuntimeStrike& row : kRuntimeStrikes)
        if (object == ToIndex(row.object)) return &row;
    return nullptr;
}

// Stays true for as long as the frame is at or past the strike frame; strike_done is what keeps
// the strike from repeating.
bool at_strike_frame(const RuntimeStrike& row, double frame)
{
    return row.strictly ? frame > row.strikeFrame : frame >= row.strikeFrame;
}

// A strike made without rounds still strikes but spends nothing: the
// character is handed back with no fewer than 0.
void spend_round(GMLInstance* self)
{
    const double rounds = get(self, VariableId::ammo);
    if (rounds > 0.0) set(self, VariableId::ammo, rounds - 1.0);
}

void runtime_strike(GMLInstance* self, GMLInstance* other, const RuntimeStrike& row)
{
    if (row.object == ObjectId::objExecutionShot) {
        const double sprite = get(self, Builtin::sprite_index);
        for (const auto& cue : kShotCues)
            if (sprite == cue.sprite) play_sound(cue.sound);
    }
    qwv2::executions::play_sounds(row.sounds);
    if (row.rounds == Rounds::SpentBeforeAlert) spend_round(self);
    // Each shot of the volley spends a round, but only the first alerts, so shots_fired is tested
    // before it is raised.
    if (row.volley) {
        if (get(self, VariableId::shots_fired) == 0.0) alert_nearest_enemies(self, other);
        set(self, VariableId::shots_fired, get(self, VariableId::shots_fired) + 1.0);
    } else if (row.rounds == Rounds::SpentAfterAlert) {
        alert_nearest_enemies(self, other);
        spend_round(self);
    }
    set_global(GlobalSlot::screen_shake, kRuntimeShake);
    qwv2::executions::strike_burst(self, StrikeBurst{.distance = kSpurtReach,
                                                     .countSpread = row.spurtSpread,
                                                     .countBase = row.spurtBase,
                                                     .spread = {.offset = -120, .sign = 1, .width = 240},
                                                     .decals = kRuntimeDecals});
    // The volley adds 3 to its end with each shot, giving 3, 6 and 9, and body_frame jumps to 1, 4
    // and 7. The 2 frames left take 8 steps, counting the step of the strike itself. A single
    // strike uses 3 and 1.
    const double end = row.volley ? get(self, VariableId::body_frame_end) + kBodyFramesPerStrike : kBodyFramesPerStrike;
    set(self, VariableId::body_frame_end, end);
    set(self, VariableId::body_frame, end - 2.0);
    set(self, VariableId::strike_done, 1.0);
}

bool runtime_ended(GMLInstance* self, const RuntimeStrike& row)
{
    if (get(self, VariableId::body_frame) != get(self, VariableId::body_frame_end)) return false;
    // In a new volley body_frame and body_frame_end are both 0 and therefore equal; this test
    // keeps it from ending before its first shot, or between a rewind and the next one.
    if (get(self, VariableId::strike_done) != 1.0) return false;
    if (!row.volley) return true;
    // Rounds at or below 0 end the volley: one begun without rounds would
    // otherwise go negative and never end.
    return get(self, VariableId::shots_fired) == kVolleyShots || get(self, VariableId::ammo) <= 0.0;
}

}  // namespace

void objExecutionShotVolley_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::body_frame_end, 0.0);
    set(self, VariableId::body_frame, 0.0);
    set(self, Builtin::image_speed, 0.25);
    set(self, VariableId::strike_done, 0.0);
    set(self, VariableId::shots_fired, 0.0);
}

void runtime_played_strike_step(GMLInstance* self, GMLInstance* other)
{
    const RuntimeStrike* row = runtime_row(self);
    if (row == nullptr) return;
    // The strike comes before the body's advance below, so the body starts to run in the same
    // step.
    if (at_strike_frame(*row, get(self, Builtin::image_index)) && get(self, VariableId::strike_done) == 0.0)
        runtime_strike(self, other, *row);
    // With 2 rounds the first shot leaves 1 and the volley is armed again; the second leaves 0, so
    // there is no rewind and it ends when body_frame reaches 6.
    if (row->volley && get(self, VariableId::ammo) > 0.0 && get(self, VariableId::shots_fired) < kVolleyShots &&
        get(self, Builtin::image_index) >= kVolleyRearmFrame) {
        set(self, Builtin::image_index, row->strikeFrame);
        set(self, VariableId::strike_done, 0.0);
    }
    if (get(self, VariableId::body_frame) < get(self, VariableId::body_frame_end))
        set(self, VariableId::body_frame, get(self, VariableId::body_frame) + kBodyRun);
    // body_frame_end is also the frame given for the corpse: 3 after a single strike, 9 after
    // three shots.
    if (runtime_ended(self, *row))
        qwv2::executions::finish_execution(self, other, get(self, VariableId::body_sprite),
                                           get(self, VariableId::body_frame_end));
}
