// The executions of the player-side variant family: the family's bullet hit
// and end step, shared with its parent (characters/playable_characters/),
// as runs of object indexes. Every other event of theirs falls back to the
// player parent or is in ExecutionsRegistrations.cpp.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/characters/playable_characters/SharedPlayerHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Alive = 0 before an enemy bullet kills the object, and the camera
// eased toward it at the end step.
constexpr ObjectRun kPlayerVariants[] = {
    {objExecutionPressSwings, objExecutionPressSwings},              // 81
    {objExecutionLateStrike, objExecutionLateStrike},                // 146
    {objExecutionShakingStrike, objExecutionWideSprayStrike},        // 187-192
    {objExecutionGoreStrike, objExecutionGoreStrike},                // 792
    {objExecutionShot, objExecutionShotVolley},                      // 873-874
    {objExecutionCuedDoubleStrike, objExecutionDoubleStrike},        // 911-912
    {objExecutionSlowBleedSideways, objExecutionSlowBleedSideways},  // 1057
    {objExecutionSlowBleed, objExecutionSlowBleed},                  // 1063
    {objExecutionBodyRelease, objExecutionBodyRelease},              // 1070
    {objPummelExecution, objPummelExecution},                        // 1226
    {objExecutionFlungCorpse, objExecutionFlungCorpse},              // 1290
    {objExecutionBodyThrow, objExecutionBodyThrow},                  // 1303
    {objExecutionTwoStageStrike, objExecutionTwoStageStrike},        // 1340
    {objMountedPunchExecution, objShortExecution},                   // 1343-1344
    {objExecutionPressStrikes, objExecutionTripleStrike},            // 1361-1365
    {objExecutionPressBlows, objExecutionPressBlows},                // 1545
    {objExecutionSetPiece, objExecutionSetPiece},                    // 2201
    {objExecutionSteppedBloodless, objExecutionSteppedThrowOff},     // 2222-2224
    {objExecutionEarlyStrike, objExecutionEarlyStrike},              // 2259
    {objExecutionBurstStrike, objExecutionBurstStrike},              // 2264
    {objFinisherWithBloodBurst, objFinisherWithBloodBurst},          // 2323
};

constexpr SharedHandlerUse kVariantUses[] = {
    {kPlayerVariants, gml::kEventCollision, catalogue::ToIndex(objEnemyBullet), player_variant_bullet_hit},
    {kPlayerVariants, gml::kEventStep, gml::kStepEnd, player_variant_end_step},
};

constexpr auto kVariantEntries = shared_handler_entries<shared_handler_entry_count(kVariantUses)>(kVariantUses);

}  // namespace

SubsystemTables execution_variant_registrations() { return {.name = "executions variants", .events = kVariantEntries}; }

}  // namespace qwv2
