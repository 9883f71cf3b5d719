// The census of the decor's surfaces and figures: every event these objects
// have is registered once the whole game's tables are in, whichever
// subsystem's table holds it (the shadowed draw, the scene walkers' creates
// and the puff alarm stand with their own subsystems).
#include <gtest/gtest.h>

#include <cstdint>

#include "Software/Code/app/GameEvents.h"
#include "Software/Code/program/GameSubsystems.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/events/EventTypes.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using enum qwv2::catalogue::ObjectId;

// One event as the tables key it. Object, type and subtype must all agree for a registration to
// count, so the room start and room end of one strip are two separate rows.
struct DecorEvent {
    ObjectId object;
    int32_t type;
    // Read together with the type: the step kind for a step, the room or animation event for
    // kOther, the alarm's number for an alarm, and 0 for creates and draws.
    int32_t subtype;
};

// Short names for the engine's own event numbers, so a row compares with a registration's type
// without any conversion.
constexpr int32_t kCreate = gml::kEventCreate;
constexpr int32_t kStep = gml::kEventStep;
constexpr int32_t kDraw = gml::kEventDraw;
constexpr int32_t kOther = gml::kEventOther;
constexpr int32_t kAlarm = gml::kEventAlarm;

// Rows are checked independently, so their order carries no meaning. The check runs from this
// table to the registrations only: an event registered for one of these objects but not listed
// here passes unnoticed, so a new event needs its own row to be covered.
constexpr DecorEvent kDecorEvents[] = {
    {objSwayingBandsOverlay, kCreate, 0},
    {objSwayingBandsOverlay, kStep, gml::kStepNormal},
    {objSwayingBandsOverlay, kDraw, 0},
    {objSwayingBandsOverlay, kOther, gml::kOtherRoomStart},
    {objStillStainStrip, kCreate, 0},
    {objStillStainStrip, kStep, gml::kStepNormal},
    {objStillStainStrip, kDraw, 0},
    {objStillStainStrip, kOther, gml::kOtherRoomStart},
    {objStillStainStrip, kOther, gml::kOtherRoomEnd},
    {objFlowingStainStrip, kCreate, 0},
    {objFlowingStainStrip, kStep, gml::kStepNormal},
    {objFlowingStainStrip, kDraw, 0},
    {objFlowingStainStrip, kOther, gml::kOtherRoomStart},
    {objFlowingStainStrip, kOther, gml::kOtherRoomEnd},
    {objLinkedStainStrip, kCreate, 0},
    {objLinkedStainStrip, kStep, gml::kStepNormal},
    {objLinkedStainStrip, kDraw, 0},
    {objLinkedStainStrip, kOther, gml::kOtherRoomStart},
    {objLinkedStainStrip, kOther, gml::kOtherRoomEnd},
    {objGreenSplash, kCreate, 0},
    {objGreenSplash, kStep, gml::kStepNormal},
    {objGreenSplash, kDraw, 0},
    {objSilhouetteLayer, kDraw, 0},
    {objOffsetFramePropBase, kCreate, 0},
    {objOffsetFramePropBase, kDraw, 0},
    {objOffsetFrameProp, kCreate, 0},
    {objOffsetFrameProp, kDraw, 0},
    {objOffsetFramePropB, kDraw, 0},
    {objUnderlaidProp, kCreate, 0},
    {objUnderlaidProp, kDraw, 0},
    {objStackedPropA, kCreate, 0},
    {objStackedPropA, kDraw, 0},
    {objStackedPropB, kCreate, 0},
    {objStackedPropB, kDraw, 0},
    {objStackedPropC, kCreate, 0},
    {objStackedPropC, kDraw, 0},
    {object_1509, kCreate, 0},
    {object_1509, kDraw, 0},
    {objFlickeringTintProp, kCreate, 0},
    {objFlickeringTintProp, kDraw, 0},
    {objPlainDarkenOverlay, kCreate, 0},
    {objPlainDarkenOverlay, kDraw, 0},
    {objThreePhaseLights, kCreate, 0},
    {object_106, kCreate, 0},
    {objDarkenOverlay, kCreate, 0},
    {objGlowPropHidden, kCreate, 0},
    {objTriplePulseGlow, kCreate, 0},
    {objGlowPropTeal, kCreate, 0},
    {objGlowPropOlive, kCreate, 0},
    {objPulsingGlowSign, kCreate, 0},
    {objRoomSnapshot, kDraw, 0},
    {objShortTouchStripSpawner, kCreate, 0},
    {objTouchStripSpawner, kCreate, 0},
    {objFollowerCharacter, kCreate, 0},
    {objFollowerCharacter, kStep, gml::kStepNormal},
    {objFollowerCharacter, kDraw, 0},
    {objLeggedFigure, kCreate, 0},
    {objLeggedFigure, kDraw, 0},
    {objPathWalker, kCreate, 0},
    {objPathWalker, kStep, gml::kStepNormal},
    {objPathWalker, kDraw, 0},
    {objBaseFrameTopShadowProp, kCreate, 0},
    {objBaseFrameTopShadowProp, kDraw, 0},
    {objLeggedSceneFigure, kCreate, 0},
    {objLeggedSceneFigure, kDraw, 0},
    {objStillOverlaidProp, kCreate, 0},
    {objStillOverlaidProp, kDraw, 0},
    {objPuffingCompanion, kCreate, 0},
    {objPuffingCompanion, kStep, gml::kStepNormal},
    {objPuffingCompanion, kDraw, 0},
    {objPuffingCompanion, kOther, gml::kOtherAnimationEnd},
    {objPuffingCompanion, kAlarm, 0},
    {objPuffingCompanion, kAlarm, 1},
};

TEST(DecorCensus, EveryEventOfTheSurfacesAndFiguresIsRegisteredOnce)
{
    // Built once from the whole game's subsystems, before the loop, so the rows are all counted
    // against the same lists.
    const qwv2::GameRegistrationLists lists(qwv2::game_subsystems());
    for (const DecorEvent& e : kDecorEvents) {
        // Names the failing row by its numbers; the bare count in the expectation would not tell
        // which event it belongs to.
        SCOPED_TRACE(testing::Message() << "object " << ToIndex(e.object) << ", event " << e.type << "/" << e.subtype);
        // Starts again at 0 for each row. Carried over, the count would already reach 2 at the
        // second correct row.
        int32_t found = 0;
        // The search doesn't stop at the first match, since a second registration in the same list
        // or a later one has to be counted too.
        for (const gml::RegistrationList& list : lists.Lists())
            for (const gml::EventRegistration& r : list.events)
                if (r.object == ToIndex(e.object) && r.type == e.type && r.subtype == e.subtype) ++found;
        // 0 means that no list holds the event, 2 that it is registered twice. A failed
        // expectation doesn't end the test, so one run reports all the rows that are wrong.
        EXPECT_EQ(found, 1);
    }
}

}  // namespace
