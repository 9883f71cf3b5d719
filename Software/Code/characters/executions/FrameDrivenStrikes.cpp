/*
 * Runs several executions from one table of timings, sounds and blood settings. The step looks up
 * the row of the instance's object, moves image_index by hand, and fires the row's stages as the
 * frame passes their marks. strike_done carries the progress from step to step, so it has to start
 * at 0; the two creates here clear it and also stop the runtime's own animation, which would
 * otherwise add to the hand-made steps.
 */
#include "Software/Code/characters/executions/FrameDrivenStrikes.h"

#include <cstdint>

#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/ExecutionStrike.h"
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

// Marks a row whose corpse uses the instance's own body_sprite. It is matched by equality, so it
// cannot double as a real sprite index.
constexpr double kFrameBodyCorpse = -2;

// Rows are filled by position, so a field added in the middle shifts the values after it in each
// row. Sound lists shorter than three are padded with zeros.
struct FrameStrike {
    ObjectId object;
    double speed;
    double endFrame;
    double corpseSprite, corpseFrame;
    double firstStage;  // a sound-only stage first (0: none)
    int32_t firstStageSounds[3];
    double strikeFrame;
    int32_t sounds[3];
    bool chosenSound;  // then 22 or 23
    bool shakes;
    double spurtBase, spurtReach;
    SpurtSpread spread;
};

constexpr FrameStrike kFrameStrikes[] = {
    {ObjectId::objExecutionShakingStrike,
     0.2,
     13,
     kFrameBodyCorpse,
     13,
     0,
     {},
     9,
     {17, 13, 8},
     false,
     true,
     2,
     17,
     {120, -1, 60}},
    {ObjectId::objExecutionShakingStrikeLong,
     0.2,
     17,
     kFrameBodyCorpse,
     17,
     0,
     {},
     11,
     {17, 13, 8},
     false,
     true,
     2,
     17,
     {120, -1, 60}},
    {ObjectId::objExecutionWideSprayStrike,
     0.2,
     9,
     kFrameBodyCorpse,
     9,
     0,
     {},
     5,
     {13, 17},
     false,
     false,
     3,
     10,
     {100, 1, 160}},
    {ObjectId::objExecutionSideSprayStrike,
     0.15,
     7,
     kFrameBodyCorpse,
     13,
     0,
     {},
     4,
     {13},
     true,
     false,
     3,
     14,
     {-110, 1, 20, true}},
    {ObjectId::objExecutionTwoStageStrike,
     0.2,
     9,
     2272,
     0,
     2,
     {103, 17},
     6,
     {13, 17},
     false,
     false,
     3,
     10,
     {100, 1, 160}},
};

constexpr double kFrameShake = 5;
constexpr int32_t kFrameDecals = 3;

const FrameStrike* frame_row(GMLInstance* self)
{
    const double object = get(self, Builtin::object_index);
    for (const FrameStrike& row : kFrameStrikes)
        if (object == ToIndex(row.object)) return &row;
    return nullptr;
}

void frame_strike(GMLInstance* self, const FrameStrike& row)
{
    qwv2::executions::play_sounds(row.sounds);
    if (row.chosenSound) play_sound(static_cast<int32_t>(choose(22.0, 23.0)));
    if (row.shakes) set_global(GlobalSlot::screen_shake, kFrameShake);
    qwv2::executions::strike_burst(self, StrikeBurst{.distance = row.spurtReach,
                                                     .countSpread = 2,
                                                     .countBase = row.spurtBase,
                                                     .spread = row.spread,
                                                     .decals = kFrameDecals});
}

}  // namespace

void objExecutionWideSprayStrike_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    for (VariableId v : {VariableId::strike_done, VariableId::draw_overlay}) set(self, v, 0.0);
    set(self, VariableId::normal_yscale, 1.0);
    set(self, VariableId::character_counter, 0.0);
    set(self, VariableId::character_flag, 0.0);
}

void objExecutionTwoStageStrike_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::strike_done, 0.0);
    set(self, VariableId::normal_yscale, 1.0);
}

void objExecutionWideSprayStrike_Draw(GMLInstance* self, GMLInstance* other)
{
    draw_victim_at_own_frame_with_overlay(self, other);
    qwv2::executions::draw_room_overlay_branch(self);
}

void frame_driven_strike_step(GMLInstance* self, GMLInstance* other)
{
    const FrameStrike* row = frame_row(self);
    // An object without a row is left untouched: its frame does not move and it never finishes
    // here.
    if (row == nullptr) return;
    // The test comes before the advance, so the frame may overshoot. At 0.15 a step towards 7, 6.9
    // becomes 7.05, and the finish comes one step later.
    if (get(self, Builtin::image_index) < row->endFrame) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + row->speed);
    } else {
        const double sprite =
            row->corpseSprite == kFrameBodyCorpse ? get(self, VariableId::body_sprite) : row->corpseSprite;
        qwv2::executions::finish_execution(self, other, sprite, row->corpseFrame);
    }
    // Read again after the advance, so a mark passed in this step fires in this step. The
    // finishing branch reaches this point too; each row has its strike frame below its end frame,
    // so the strike normally lies behind by then.
    const double frame = get(self, Builtin::image_index);
    // The strike_done value that arms the strike. Rows without a first stage go from 0 to 1 at the
    // strike. The two-stage row goes from 0 to 1 with its sounds past frame 2, then from 1 to 2
    // with the strike past frame 6.
    const double stage = row->firstStage > 0 ? 1.0 : 0.0;
    if (row->firstStage > 0 && frame > row->firstStage && get(self, VariableId::strike_done) == 0.0) {
        qwv2::executions::play_sounds(row->firstStageSounds);
        set(self, VariableId::strike_done, 1.0);
    }
    if (frame > row->strikeFrame && get(self, VariableId::strike_done) == stage) {
        frame_strike(self, *row);
        set(self, VariableId::strike_done, stage + 1.0);
    }
}
