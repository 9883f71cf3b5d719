/*
 * Runs two executions with different clocks. The burst strike lets the runtime play its animation,
 * and Step only watches for the strike frame. The press blows keep image_speed at 0: a left press
 * lifts image_index above 0, Step carries the blow to its end and puts it back to 0, and the next
 * press can start another. Alongside, body_frame chases body_frame_end, which also serves as the
 * count of blows struck so far.
 */
#include "Software/Code/characters/executions/BurstAndBlowsExecutions.h"

#include <cstdint>

#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::executions::StrikeBurst;

constexpr double kBurstStrikeFrame = 4;
constexpr int32_t kBurstPieces = 8;
constexpr double kBurstPieceReach = 17;
constexpr double kBurstCorpseSprite = 3925;

constexpr double kBlowSpeed = 0.25;
constexpr double kBlowEnd = 8;
constexpr double kBlowStrike = 5;
constexpr double kBlowBodyRun = 0.25;
constexpr double kBlowLastTarget = 25;
// Each press moves body_frame_end along the chain 0, 9, 18, 25. No row starts at 25, so the target
// cannot go beyond it.
constexpr struct {
    double from, to;
} kBlowTargets[] = {{0, 9}, {9, 18}, {18, 25}};

}  // namespace

void objExecutionBurstStrike_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.15);
    set(self, VariableId::strike_done, 0.0);
    set(self, VariableId::draw_overlay, 0.0);
    set(self, VariableId::normal_yscale, 1.0);
}

void objExecutionBurstStrike_Step(GMLInstance* self, GMLInstance*)
{
    if (!(get(self, Builtin::image_index) >= kBurstStrikeFrame) || get(self, VariableId::strike_done) != 0.0) return;
    play_sound(151);
    set_global(GlobalSlot::screen_shake, 5.0);
    // The centre is worked out once; each piece then scatters up to 1 pixel around it, y drawn
    // before x.
    const double px = qwv2::executions::ahead_x(self, kBurstPieceReach),
                 py = qwv2::executions::ahead_y(self, kBurstPieceReach);
    for (int32_t i = 0; i < kBurstPieces; ++i) {
        const double y = py - 1.0 + gml::random_real(2.0);
        const double x = px - 1.0 + gml::random_real(2.0);
        const double id = create(x, y, ObjectId::objBurstPiece);
        set(self, VariableId::created_id, id);
        if (GMLInstance* piece = instance_of(id)) {
            set(piece, Builtin::image_angle, gml::random_real(360.0));
            set(piece, Builtin::speed, 0.05);
        }
    }
    set(self, VariableId::strike_done, 1.0);
}

void objExecutionBurstStrike_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    // The player is restored and this instance destroyed even when no corpse could be made.
    if (GMLInstance* corpse = qwv2::executions::make_corpse(self, get(self, Builtin::x), get(self, Builtin::y),
                                                            kBurstCorpseSprite, 0.0)) {
        set(corpse, Builtin::image_speed, 0.2);
        set(corpse, VariableId::bled, 1.0);
    }
    player_restore_from_sprite(self, other);
    gml::instance_destroy(self);
}

void objExecutionPressBlows_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::ammo, 0.0);
    set(self, VariableId::body_frame, 0.0);
    set(self, VariableId::body_frame_end, 0.0);
}

// Presses during a blow are ignored. The 0.2 matters because Step does nothing to a blow whose
// frame is 0 or less.
void objExecutionPressBlows_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) > 0.0) return;
    set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.2);
    set(self, VariableId::body_frame, get(self, VariableId::body_frame) + 0.2);
    for (const auto& target : kBlowTargets) {
        if (get(self, VariableId::body_frame_end) != target.from) continue;
        set(self, VariableId::body_frame_end, target.to);
        // Without this return one press would run the whole chain, since the next row starts at
        // the value just set.
        return;
    }
}

void objExecutionPressBlows_Step(GMLInstance* self, GMLInstance* other)
{
    // Placed before the rest check, so the body goes on catching up between blows. It may
    // overshoot a little: from 0.2 in steps of 0.25 it stops at 9.2 for target 9.
    if (get(self, VariableId::body_frame_end) > get(self, VariableId::body_frame))
        set(self, VariableId::body_frame, get(self, VariableId::body_frame) + kBlowBodyRun);
    if (get(self, Builtin::image_index) <= 0.0) return;
    if (get(self, Builtin::image_index) < kBlowEnd) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kBlowSpeed);
    } else if (get(self, VariableId::body_frame_end) < kBlowLastTarget) {
        set(self, Builtin::image_index, 0.0);
    } else {
        set(self, VariableId::created_id,
            create(get(self, VariableId::effect_x), get(self, VariableId::effect_y), ObjectId::objFloorPool));
        qwv2::executions::finish_execution(self, other, get(self, VariableId::body_sprite), kBlowLastTarget);
    }
    const double frame = get(self, Builtin::image_index);
    // True only on the step that crosses frame 5, so no flag is needed: a blow goes from 4.95 to
    // 5.2 and strikes, and at 5.45 the previous frame is already past 5.
    if (!(frame >= kBlowStrike && frame - kBlowSpeed < kBlowStrike)) return;
    play_sound(13);
    play_sound(17);
    set_global(GlobalSlot::screen_shake, 5.0);
    set(self, VariableId::effect_x, qwv2::executions::ahead_x(self, 20));
    set(self, VariableId::effect_y, qwv2::executions::ahead_y(self, 20));
    const double target = get(self, VariableId::body_frame_end);
    const StrikeBurst blood{.distance = 22,
                            .countSpread = 3,
                            .countBase = 2,
                            .spread = {.offset = 120, .sign = -1, .width = 60},
                            .decals = 0,
                            .depth = 3};
    // The target is 9, 18 or 25 for the three blows, so above 18 means the third and above 16 the
    // second or third.
    if (target > 18) qwv2::executions::strike_burst(self, blood);
    if (target > 16) {
        const double dx = qwv2::executions::ahead_x(self, 17), dy = qwv2::executions::ahead_y(self, 17);
        for (int32_t i = 0; i < 2; ++i) create(dx, dy, ObjectId::objHitDecal);
    }
}
