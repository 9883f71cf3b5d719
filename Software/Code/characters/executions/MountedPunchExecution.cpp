/*
 * Turns left presses into punches on a victim and a right press into the body that is left behind.
 * A press opens a punch by raising punch_end_frame; the step plays up to it, counts the landing in
 * hits_landed, and copies that to hits_shown when the punch closes. Once a hit is shown, the next
 * press plays a single strike instead, by swapping sprite_index. That sprite is itself the state:
 * step and draw look it up to learn whether a strike is running. The draw's layer_frame later
 * becomes the corpse's frame.
 */
#include "Software/Code/characters/executions/MountedPunchExecution.h"

#include "Software/Code/characters/executions/ExecutionBlows.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::executions;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::VariableId;

// Each base sprite with its strike sprite.
struct MountedStrikePair {
    double base, strike;
};
constexpr MountedStrikePair kMountedStrikes[] = {{2281, 3789}, {2282, 3788}, {2467, 3790}};
constexpr double kMountedPunchEnd = 7;
constexpr double kMountedLandFrame = 4;
constexpr double kMountedPunchSpeed = 0.5;
constexpr double kMountedStrikeSpeed = 0.15;
constexpr double kMountedStrikeEnd = 8;
constexpr double kMountedStrikeVictimFrame = 8;
constexpr double kMountedFramesPerHit = 8;
constexpr double kMountedReach = 17;
constexpr DownedSprites kMountedDowned[2] = {{2280, 1455}, {2458, 296}};

double mounted_var(GMLInstance* self, VariableId v) { return get(self, v); }

// The flag picks which side of the pair is searched. Null for the strike side means that no strike
// is running.
const MountedStrikePair* strike_pair_of(double sprite, bool strike)
{
    for (const MountedStrikePair& pair : kMountedStrikes)
        if ((strike ? pair.strike : pair.base) == sprite) return &pair;
    return nullptr;
}

// The second and third landed punches: the kill counted once, sound 13,
// blood and a decal.
void mounted_bloody_landing(GMLInstance* self)
{
    count_kill_once(self);
    play_sound(qwv2::catalogue::ToIndex(SoundId::sound_13));
    spray_blood_spurts(self, kMountedReach, 2, 3);
    lay_hit_decals(self, kMountedReach, 1);
}

}  // namespace

void objMountedPunchExecution_Create(GMLInstance* self, GMLInstance*)
{
    clear_execution_counters(self);
    set(self, VariableId::spawn_x, get(self, Builtin::x));
    set(self, VariableId::spawn_y, get(self, Builtin::y));
}

void objMountedPunchExecution_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::image_index) != 0) return;
    if (mounted_var(self, VariableId::hits_shown) >= 1 && mounted_var(self, VariableId::execution_strike_done) == 0) {
        set(self, Builtin::image_index, 0.0);
        // A base sprite outside the table stays as it is, and the press does not fall back to a
        // punch.
        if (const MountedStrikePair* pair = strike_pair_of(get(self, Builtin::sprite_index), false))
            set(self, Builtin::sprite_index, pair->strike);
        return;
    }
    set(self, VariableId::punch_end_frame, kMountedPunchEnd);
}

void objMountedPunchExecution_Step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    if (const MountedStrikePair* pair = strike_pair_of(get(self, Builtin::sprite_index), true)) {
        // 54 steps of 0.15 take the frame from 0 to 8.1. The step after that puts the base sprite
        // back and sets execution_strike_done, which lets later presses punch again.
        if (frame < kMountedStrikeEnd) {
            set(self, Builtin::image_index, frame + kMountedStrikeSpeed);
            return;
        }
        set(self, VariableId::execution_strike_done, 1.0);
        set(self, Builtin::sprite_index, pair->base);
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::punch_end_frame, 0.0);
        return;
    }
    if (frame < mounted_var(self, VariableId::punch_end_frame)) {
        set(self, VariableId::previous_frame, frame);
        const double next = frame + kMountedPunchSpeed;
        set(self, Builtin::image_index, next);
        // True only in the step that crosses the mark, here from 3.5 to 4, so each punch is
        // counted once.
        if (next >= kMountedLandFrame && frame < kMountedLandFrame) {
            const double landed = mounted_var(self, VariableId::hits_landed) + 1.0;
            set(self, VariableId::hits_landed, landed);
            play_sound(qwv2::catalogue::ToIndex(SoundId::sound_17));
            // The first landing has sound alone, the second and third add blood, and from the
            // fourth on it is sound alone again.
            if (landed > 1 && landed < 4) mounted_bloody_landing(self);
        }
        return;
    }
    // Idle steps come through here as well, with the frame and its end both at 0. The points are
    // given once, when the first punch closes, because hits_shown leaves 0 right after.
    const double shown = mounted_var(self, VariableId::hits_shown);
    if (shown == 0 && shown < mounted_var(self, VariableId::hits_landed)) award_thousand_points(self);
    set(self, VariableId::hits_shown, mounted_var(self, VariableId::hits_landed));
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::punch_end_frame, 0.0);
}

void objMountedPunchExecution_Draw(GMLInstance* self, GMLInstance*)
{
    const double shown = mounted_var(self, VariableId::hits_shown);
    // The victim's frames are used in runs of eight, chosen by hits shown. At own frame 3.5 the
    // victim shows 3.5 before any hit, 11.5 after one and 19.5 after two or more. A strike holds
    // it at 8, the start of the second run.
    const double groups = shown <= 0 ? 0.0 : (shown == 1 ? 1.0 : 2.0);
    const bool striking = strike_pair_of(get(self, Builtin::sprite_index), true) != nullptr;
    set(self, VariableId::layer_frame,
        striking ? kMountedStrikeVictimFrame : get(self, Builtin::image_index) + groups * kMountedFramesPerHit);
    draw_victim_then_self_shadowed(self);
}

void objMountedPunchExecution_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    // A punch in progress has to play out before the execution can be ended.
    if (get(self, Builtin::image_index) < mounted_var(self, VariableId::punch_end_frame)) return;
    GMLInstance* body = nullptr;
    const double shown = mounted_var(self, VariableId::hits_shown);
    if (shown < 1) {
        body = leave_downed(self, kMountedDowned);
    } else {
        // layer_frame is what the last draw stored, so the corpse keeps the pose that was on
        // screen.
        body = leave_corpse(self, mounted_var(self, VariableId::body_sprite),
                            mounted_var(self, VariableId::layer_frame), VariableId::execution_corpse);
        if (shown > 1) set(self, VariableId::kill_count, mounted_var(self, VariableId::kill_count) + 1.0);
        if (body != nullptr) {
            set(body, VariableId::blow_landed, shown > 1 ? 1.0 : 0.0);
            if (shown == 1) set(body, VariableId::knocked_out, 1.0);
        }
    }
    start_transition_for(body);
    gml::instance_destroy(self);
    player_restore_from_sprite(self, other);
}
