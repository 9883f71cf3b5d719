/*
 * Runs four executions from one table: the step finds the row for the instance's object_index,
 * advances image_index itself if the row has a speed, and makes each strike whose frame has come.
 * strike_done holds the number of the last strike made and gates the next, so it has to be 0
 * before the first step. Rows with a speed end inside the step through finish_execution. The row
 * with speed 0 ends in its animation end handler, which leaves the corpse, destroys the instance
 * and restores the player.
 */
#include "Software/Code/characters/executions/MultiStrikeExecutions.h"

#include <cstdint>

#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::executions::SpurtSpread;
using qwv2::executions::StrikeBurst;

struct MultiStrike {
    ObjectId object;
    double speed;  // 0: played by the runtime
    double endFrame;
    // Only the first `strikes` entries are read, so the zero that fills the third place of a
    // two-strike row is never tested as a frame.
    double strikeFrames[3];
    int32_t strikes;
    bool strictly;
    int32_t sounds[3];
    bool chosenSound;  // then 22 or 23
    bool shakes;
    double spurtSpread, spurtBase, spurtReach;
    // lastSpread replaces spread on the final strike; only the triple strike has two different
    // ones, 60 wide for strikes 1 and 2 and 240 wide for strike 3.
    SpurtSpread spread, lastSpread;
    double decalReach;
    bool decalsOnLastOnly;
};

constexpr SpurtSpread kSideways{-110, 1, 20, true};
constexpr SpurtSpread kFan{-120, 1, 240};
constexpr SpurtSpread kNarrowFan{-120, 1, 60};

constexpr MultiStrike kMultiStrikes[] = {
    {ObjectId::objExecutionDoubleStrike,
     0.15,
     11,
     {2, 7},
     2,
     true,
     {13},
     true,
     false,
     2,
     3,
     14,
     kSideways,
     kSideways,
     17,
     false},
    {ObjectId::objExecutionCuedDoubleStrike,
     0.15,
     20,
     {11, 16},
     2,
     true,
     {13},
     true,
     false,
     2,
     3,
     14,
     kSideways,
     kSideways,
     17,
     false},
    {ObjectId::objExecutionQuickDoubleStrike,
     0.2,
     7,
     {2, 6},
     2,
     true,
     {17, 13},
     false,
     true,
     2,
     1,
     17,
     kFan,
     kFan,
     17,
     true},
    {ObjectId::objExecutionTripleStrike,
     0,
     21,
     {4, 11, 18},
     3,
     false,
     {17, 13},
     false,
     true,
     6,
     4,
     13,
     kNarrowFan,
     kFan,
     13,
     false},
};

constexpr double kCueFrame = 6;
constexpr int32_t kCueSound = 70;
constexpr double kMultiShake = 5;
constexpr int32_t kMultiDecals = 3;
constexpr int32_t kThrownBody = 2431;
constexpr double kThrowReach = 16;

// Returns null for an object without a row. The step then does nothing, while the animation end
// handler still leaves a corpse, at frame 0.
const MultiStrike* multi_row(GMLInstance* self)
{
    const double object = get(self, Builtin::object_index);
    for (const MultiStrike& row : kMultiStrikes)
        if (object == ToIndex(row.object)) return &row;
    return nullptr;
}

// Creates the loose object 16 px ahead of the character and sends it off along the facing at speed
// 2. Body sprite 2431 gives it sprite 2322 or 2323 at random; with another body it keeps the
// sprite it was created with.
void throw_off(GMLInstance* self)
{
    const double a = get(self, Builtin::image_angle);
    const double id = create(qwv2::executions::ahead_x(self, kThrowReach), qwv2::executions::ahead_y(self, kThrowReach),
                             ObjectId::objKickableShedding);
    set(self, VariableId::created_id, id);
    GMLInstance* thrown = instance_of(id);
    if (thrown == nullptr) return;
    if (get(self, VariableId::body_sprite) == kThrownBody) set(thrown, Builtin::sprite_index, choose(2322.0, 2323.0));
    set(thrown, Builtin::direction, a);
    set(thrown, Builtin::speed, 2.0);
    set(thrown, Builtin::image_angle, a);
}

// k counts from 1 and is stored in strike_done at the end, which is what lets strike k + 1 run,
// even later in the same step.
void multi_strike(GMLInstance* self, const MultiStrike& row, int32_t k)
{
    qwv2::executions::play_sounds(row.sounds);
    if (row.chosenSound) play_sound(static_cast<int32_t>(choose(22.0, 23.0)));
    if (row.shakes) set_global(GlobalSlot::screen_shake, kMultiShake);
    const bool last = k == row.strikes;
    // For the quick double strike this gives no decals at k = 1 and 3 at k = 2; the other rows
    // leave 3 at each strike.
    const bool decals = !row.decalsOnLastOnly || last;
    qwv2::executions::strike_burst(self, StrikeBurst{.distance = row.spurtReach,
                                                     .countSpread = row.spurtSpread,
                                                     .countBase = row.spurtBase,
                                                     .spread = last ? row.lastSpread : row.spread,
                                                     .decals = decals ? kMultiDecals : 0,
                                                     .decalDistance = row.decalReach});
    if (row.object == ObjectId::objExecutionTripleStrike && last) throw_off(self);
    set(self, VariableId::strike_done, k);
}

void finish_multi(GMLInstance* self, GMLInstance* other, const MultiStrike& row)
{
    qwv2::executions::finish_execution(self, other, get(self, VariableId::body_sprite), row.endFrame);
}

}  // namespace

void objExecutionCuedDoubleStrike_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::strike_done, 0.0);
    set(self, VariableId::sound_played, 0.0);
    set(self, VariableId::draw_overlay, 0.0);
    set(self, VariableId::normal_yscale, 1.0);
}

void multi_strike_step(GMLInstance* self, GMLInstance* other)
{
    const MultiStrike* row = multi_row(self);
    if (row == nullptr) return;
    // The end is tested before the frame moves, so the finish comes one step after the end frame
    // is reached or passed: from 0 at 0.15, step 74 gives 11.1 and step 75 finishes the double
    // strike. The rest of the step still runs after finish_multi, so an end frame has to lie
    // beyond the row's last strike frame.
    if (row->speed > 0) {
        if (get(self, Builtin::image_index) < row->endFrame)
            set(self, Builtin::image_index, get(self, Builtin::image_index) + row->speed);
        else finish_multi(self, other, *row);
    }
    // Read after the advance, so the cue and the strikes are tested against the new frame.
    const double frame = get(self, Builtin::image_index);
    if (row->object == ObjectId::objExecutionCuedDoubleStrike && frame > kCueFrame &&
        get(self, VariableId::sound_played) == 0.0) {
        play_sound(kCueSound);
        set(self, VariableId::sound_played, 1.0);
    }
    // Ascending order matters because each strike unlocks the next through strike_done: a triple
    // strike first tested at frame 12 makes strikes 1 and 2 here and leaves the third for frame
    // 18.
    for (int32_t k = 1; k <= row->strikes; ++k) {
        const double at = row->strikeFrames[k - 1];
        const bool reached = row->strictly ? frame > at : frame >= at;
        if (reached && get(self, VariableId::strike_done) == k - 1) multi_strike(self, *row, k);
    }
}

void objExecutionTripleStrike_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    const MultiStrike* row = multi_row(self);
    // The corpse takes its place and sprite from self, so it is made before the instance is
    // destroyed. player_restore_from_sprite is handed self after the destroy, so self has to stay
    // usable until the handler returns.
    qwv2::executions::make_corpse(self, get(self, Builtin::x), get(self, Builtin::y),
                                  get(self, VariableId::body_sprite), row ? row->endFrame : 0.0);
    gml::instance_destroy(self);
    player_restore_from_sprite(self, other);
}
