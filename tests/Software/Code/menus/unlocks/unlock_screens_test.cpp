// The four unlock announcements through their events, ticked as the loop
// runs them (the draw, the alarms, the step): the sequence's timeline, the
// item each names, the achievement its reveal checks and the release of its
// surface. (The hand-over from a results screen's grant through room 305's
// creation code to the announcement sits with the whole game's tests.)
#include <gtest/gtest.h>

#include <string>

#include "tests/support/worlds/UnlockScreensWorld.h"
#include "Software/Code/menus/unlocks/UnlockScreens.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace qwv2 {
SubsystemTables unlocks_registrations();
}  // namespace qwv2

namespace unlockscreentest {

class UnlockScreens : public UnlockScreensWorld {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::unlocks_registrations(); }
};

// The variables of the sequence, which the style screen names its own way.
struct Sequence {
    const char* name;
    ObjectId object;
    VariableId drop, lidRise, lidLift, growth, stage, flash;
};

constexpr Sequence kSequences[] = {
    {"mask", ObjectId::objMaskUnlockScreen, VariableId::drop_offset, VariableId::lid_rise, VariableId::lid_lift,
     VariableId::reveal_growth, VariableId::tally_stage, VariableId::grade_flash},
    {"character", ObjectId::objCharacterUnlockChoice, VariableId::drop_offset, VariableId::lid_rise,
     VariableId::lid_lift, VariableId::reveal_growth, VariableId::tally_stage, VariableId::grade_flash},
    {"weapon", ObjectId::objWeaponUnlockScreen, VariableId::drop_offset, VariableId::lid_rise, VariableId::lid_lift,
     VariableId::reveal_growth, VariableId::tally_stage, VariableId::grade_flash},
    {"style", ObjectId::objStyleUnlockScreen, VariableId::slide_y, VariableId::lid_lift, VariableId::lid_offset,
     VariableId::icon_grow, VariableId::stage, VariableId::white_flash},
};

// The steps at which each phase ends, the fades counted in frames, and the
// exit to the handed-over room with the handed-over track.
TEST_F(UnlockScreens, EachScreenRunsItsTimelineToTheHandedOverRoom)
{
    for (const Sequence& c : kSequences) {
        SCOPED_TRACE(c.name);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        gml::GMLInstance* screen = OpenScreen(c.object, 1);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Own(screen, c.drop), -200);
        EXPECT_EQ(Own(screen, VariableId::curtain_angle), 0);
        int settled = 0, risen = 0, flown = 0, grown = 0, revealed = 0, shown = 0, alarmed = 0, faded = 0, left = 0;
        double flightEnd = 0;
        for (int step = 1; step <= 400 && left == 0; ++step) {
            TickScreen(screen);
            if (step == 1) {
                EXPECT_EQ(Own(screen, c.drop), -180) << "the first step drops by a tenth of 200";
            }
            if (settled == 0 && Own(screen, c.drop) == -2) settled = step;
            if (risen == 0 && Own(screen, c.lidRise) == 12) risen = step;
            if (flown == 0 && Own(screen, c.lidLift) <= -200) {
                flown = step;
                flightEnd = Own(screen, c.lidLift);
            }
            if (grown == 0 && Own(screen, c.growth) == 87.5) grown = step;
            if (revealed == 0 && Own(screen, c.stage) == 1) {
                revealed = step;
                EXPECT_EQ(Own(screen, c.flash), 1);
            }
            if (shown == 0 && Own(screen, VariableId::curtain_angle) == 180) shown = step;
            if (alarmed == 0 && Own(screen, VariableId::exit_requested) == 1) alarmed = step;
            if (alarmed != 0 && faded == 0 && Own(screen, VariableId::curtain_angle) == 0) faded = step;
            if (RoomRequest() >= 0) left = step;
        }
        EXPECT_EQ(settled, 45) << "44 steps of drop-in";
        EXPECT_EQ(risen, 68) << "24 steps of lid rise";
        EXPECT_EQ(flown, 89) << "21 steps of lid flight";
        EXPECT_NEAR(flightEnd, -225, 1);
        EXPECT_EQ(grown, 124) << "35 steps of growth";
        EXPECT_EQ(revealed, kRevealStep);
        EXPECT_EQ(shown, 36) << "36 frames of fade-in";
        EXPECT_EQ(alarmed, qwv2::unlock_screens::kOpenSteps);
        EXPECT_EQ(faded, 336) << "36 frames of fade-out";
        EXPECT_EQ(left, kLeaveStep);
        EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmContinueRoom));
        EXPECT_EQ(LastTrack(), kHandedTrackPlayed);
        Clear(c.object);
    }
}

struct ItemCase {
    const char* name;
    ObjectId object;
    double item;
    const char* caption;  // after the reveal; the title when nothing is named
};

// The item the grant chose names the screen's entry (truncated toward
// zero); an item outside the table names nothing, and the screen still
// leaves as usual.
TEST_F(UnlockScreens, TheItemChoosesTheNameAndAnItemOutsideTheTableShowsNone)
{
    const ItemCase cases[] = {
        {"mask 1", ObjectId::objMaskUnlockScreen, 1, "THE OWL"},
        {"mask 3", ObjectId::objMaskUnlockScreen, 3, "THE CROW"},
        {"character 2", ObjectId::objCharacterUnlockChoice, 2, "THE BRUISER"},
        {"weapon 2.9 truncates to 2", ObjectId::objWeaponUnlockScreen, 2.9, "BIG & HEAVY"},
        {"weapon 4", ObjectId::objWeaponUnlockScreen, 4, "FLAME THROWER"},
        {"style 2", ObjectId::objStyleUnlockScreen, 2, "LINEAGE"},
        {"mask 4 is past the four masks", ObjectId::objMaskUnlockScreen, 4, "MASK UNLOCKED"},
        {"character 3 is past the three", ObjectId::objCharacterUnlockChoice, 3, "MASK UNLOCKED"},
        {"weapon -1", ObjectId::objWeaponUnlockScreen, -1, "WEAPON UNLOCKED"},
        {"style 7", ObjectId::objStyleUnlockScreen, 7, "STYLE UNLOCKED"},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        gml::GMLInstance* screen = OpenScreen(c.object, c.item);
        ASSERT_NE(screen, nullptr);
        const qwv2::unlock_screens::ScreenKind* kind = qwv2::unlock_screens::screen_kind(ToIndex(c.object));
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(Own(screen, kind->variables->item), c.item) << "the item is the grant's";
        for (int step = 1; step <= kRevealStep; ++step) TickScreen(screen);
        EXPECT_EQ(Caption(screen), kind->title) << "the name is drawn from the step after the reveal";
        TickScreen(screen);
        EXPECT_EQ(Caption(screen), c.caption);
        for (int step = kRevealStep + 2; step <= kLeaveStep; ++step) TickScreen(screen);
        EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmContinueRoom)) << "it leaves as usual";
        Clear(c.object);
    }
}

struct CheckCase {
    const char* name;
    ObjectId object;
    GlobalSlot unlocks;
    int count;
    int achievement;
};

// The reveal runs the screen's check: its achievement once every entry of
// its unlock flags is set, nothing while one is still 0.
TEST_F(UnlockScreens, TheRevealChecksTheScreensAchievement)
{
    const CheckCase cases[] = {
        {"every mask", ObjectId::objMaskUnlockScreen, GlobalSlot::crew_unlocks, 4, 5},
        {"every weapon", ObjectId::objWeaponUnlockScreen, GlobalSlot::weapon_unlocks, 5, 6},
        {"every character", ObjectId::objCharacterUnlockChoice, GlobalSlot::viper_unlocks, 3, 7},
        {"every style", ObjectId::objStyleUnlockScreen, GlobalSlot::heir_unlocks, 3, 8},
    };
    for (const CheckCase& c : cases) {
        for (int missing = -1; missing < c.count; missing += c.count) {
            SCOPED_TRACE(std::string(c.name) + (missing < 0 ? ", all set" : ", the last one missing"));
            for (int entry = 0; entry < c.count; ++entry) SetAt(c.unlocks, entry, entry == missing ? 0 : 1);
            SetAt(GlobalSlot::achievements, c.achievement, 0);
            gml::GMLInstance* screen = OpenScreen(c.object, 1);
            ASSERT_NE(screen, nullptr);
            for (int step = 1; step < kRevealStep; ++step) TickScreen(screen);
            EXPECT_EQ(At(GlobalSlot::achievements, c.achievement), 0) << "nothing before the reveal";
            TickScreen(screen);
            EXPECT_EQ(At(GlobalSlot::achievements, c.achievement), missing < 0 ? 1 : 0);
            Clear(c.object);
            Clear(ObjectId::objAchievementNamesDisplay);
        }
    }
}

// The surface made at creation is freed when the room ends or the screen
// is destroyed, not left behind once per unlock.
TEST_F(UnlockScreens, TheSurfaceIsFreedAtRoomEndAndDestroy)
{
    for (const qwv2::unlock_screens::ScreenKind& kind : qwv2::unlock_screens::screen_kinds()) {
        for (const bool roomEnd : {true, false}) {
            SCOPED_TRACE(std::to_string(ToIndex(kind.object)) + (roomEnd ? " room end" : " destroy"));
            gml::GMLInstance* screen = OpenScreen(kind.object, 1);
            ASSERT_NE(screen, nullptr);
            TickScreen(screen);
            const double surface = Own(screen, VariableId::results_surface);
            ASSERT_TRUE(Live(surface));
            EXPECT_EQ(Size(gml::surface_get_width, surface), kScreenWidth);
            if (roomEnd) Perform(screen, gml::kEventOther, gml::kOtherRoomEnd);
            else Perform(screen, gml::kEventDestroy, 0);
            EXPECT_FALSE(Live(surface));
            EXPECT_EQ(Own(screen, VariableId::results_surface), -1);
            Clear(kind.object);
        }
    }
}

}  // namespace unlockscreentest
