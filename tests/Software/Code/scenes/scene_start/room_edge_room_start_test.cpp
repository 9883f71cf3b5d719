// The room-edge controllers' room start and draw: the neighbour table of
// the rooms they know, the arriving player put on the nearest entry marker
// (not when coming back from the pause screen), the rooms where they do
// nothing, and the backdrop's phase.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/worlds/SceneStartWorld.h"

namespace scenestarttest {
namespace {

// Sentinel written to the four neighbour slots before a room start. No row of the neighbour table
// expects 7 from a controller, so a slot that still holds 7 afterwards was left untouched, while
// -1 was really written.
constexpr double kPreset = 7;

class RoomEdgeRoomStart : public SceneStartWorld {
protected:
    // The instances go first and the plain room is entered before the base teardown. This matters
    // for a test that ends with objects alive and a special room current, as the one without a
    // player does with its marker, its controller and room 19.
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objPlayerParent, ObjectId::objRoomExitArrow, ObjectId::objLevelMusicWarm,
                                ObjectId::objLevelMusicDark, ObjectId::objLevelMusicPlayerCheck})
            DestroyAll(object);
        Enter(kPlainRoom);
        SceneStartWorld::TearDown();
    }
    static void Preset()
    {
        for (GlobalSlot edge :
             {GlobalSlot::room_left, GlobalSlot::room_right, GlobalSlot::room_up, GlobalSlot::room_down})
            Set(edge, kPreset);
        // Starting from 1 makes a reset visible: rooms 19 and 331 must turn it to 0 under the
        // player check, and the other rows must leave the 1 alone.
        Set(GlobalSlot::level_cleared, 1);
    }
};

TEST_F(RoomEdgeRoomStart, TheControllersFillTheNeighboursOfTheRoomsTheyKnow)
{
    struct Case {
        const char* what;
        ObjectId controller;
        int32_t room;
        // The view_turn_mode at room start. It decides the upper neighbour of room 160: mode 0
        // gives 119, mode 1 gives 355, and mode 2 leaves the slot at the preset 7 although the
        // other three slots are still written.
        double mode;
        double left, right, up, down;
        double cleared;
    } cases[] = {
        {"check, room 19", ObjectId::objLevelMusicPlayerCheck, 19, 0, -1, 49, -1, -1, 0},
        {"check, room 49", ObjectId::objLevelMusicPlayerCheck, 49, 0, 19, -1, 51, -1, 1},
        {"check, room 53", ObjectId::objLevelMusicPlayerCheck, 53, 0, -1, 52, -1, 50, 1},
        {"check, room 50", ObjectId::objLevelMusicPlayerCheck, 50, 0, -1, -1, 67, -1, 1},
        {"check, room 331", ObjectId::objLevelMusicPlayerCheck, 331, 0, -1, 332, -1, -1, 0},
        {"check, room 335", ObjectId::objLevelMusicPlayerCheck, 335, 0, 336, -1, -1, 334, 1},
        {"check, room 337", ObjectId::objLevelMusicPlayerCheck, 337, 0, -1, -1, 67, -1, 1},
        {"dark, room 158", ObjectId::objLevelMusicDark, 158, 0, -1, -1, -1, 159, 1},
        {"dark, room 159", ObjectId::objLevelMusicDark, 159, 0, -1, 160, 158, -1, 1},
        {"dark, room 160, mode 0", ObjectId::objLevelMusicDark, 160, 0, 159, -1, 119, -1, 1},
        {"dark, room 160, mode 1", ObjectId::objLevelMusicDark, 160, 1, 159, -1, 355, -1, 1},
        {"dark, room 160, mode 2", ObjectId::objLevelMusicDark, 160, 2, 159, -1, kPreset, -1, 1},
        {"check, a room of the dark table", ObjectId::objLevelMusicPlayerCheck, 158, 0, kPreset, kPreset, kPreset,
         kPreset, 1},
        {"dark, a room of the check table", ObjectId::objLevelMusicDark, 19, 0, kPreset, kPreset, kPreset, kPreset, 1},
        {"warm has no table", ObjectId::objLevelMusicWarm, 19, 0, kPreset, kPreset, kPreset, kPreset, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        // The slots are global and outlive a case, so they are preset again for each row;
        // otherwise a controller that writes nothing would seem to have written the previous row's
        // values.
        Preset();
        Set(GlobalSlot::view_turn_mode, c.mode);
        RoomStartOf(Put(c.controller, 0, 0));
        EXPECT_EQ(Get(GlobalSlot::room_left), c.left);
        EXPECT_EQ(Get(GlobalSlot::room_right), c.right);
        EXPECT_EQ(Get(GlobalSlot::room_up), c.up);
        EXPECT_EQ(Get(GlobalSlot::room_down), c.down);
        EXPECT_EQ(Get(GlobalSlot::level_cleared), c.cleared);
        DestroyAll(c.controller);
    }
}

TEST_F(RoomEdgeRoomStart, TheArrivingPlayerStandsOnTheNearestEntryMarker)
{
    struct Case {
        const char* what;
        ObjectId controller;
        int32_t room;
        double pauseReturn;
        // Whether the player is moved to the marker. The skipped rooms belong to a controller, not
        // to the room alone: in room 121 the dark controller does nothing, but the player check
        // still places the player.
        bool placed;
    } cases[] = {
        {"check", ObjectId::objLevelMusicPlayerCheck, 19, 0, true},
        {"dark", ObjectId::objLevelMusicDark, 159, 0, true},
        {"warm", ObjectId::objLevelMusicWarm, kPlainRoom, 0, true},
        {"back from the pause screen", ObjectId::objLevelMusicPlayerCheck, 19, 1, false},
        {"warm, room 162", ObjectId::objLevelMusicWarm, 162, 0, false},
        {"dark, room 121", ObjectId::objLevelMusicDark, 121, 0, false},
        {"check, room 121", ObjectId::objLevelMusicPlayerCheck, 121, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        Preset();
        Set(GlobalSlot::pause_return, c.pauseReturn);
        // The far marker is made first, so taking the first instance found would fail. From the
        // player at (958, 320) the near one is 38 across and 10 down, about 39 pixels away,
        // against about 918 for the far one.
        gml::GMLInstance* far = Put(ObjectId::objRoomExitArrow, 40, 300);
        gml::GMLInstance* near = Put(ObjectId::objRoomExitArrow, 920, 330);
        SetVar(far, VariableId::can_move, 1);
        SetVar(near, VariableId::can_move, 1);
        gml::GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 958, 320);
        gml::GMLInstance* controller = Put(c.controller, 0, 0);
        RoomStartOf(controller);
        EXPECT_EQ(X(player), c.placed ? 920 : 958);
        EXPECT_EQ(Y(player), c.placed ? 330 : 320);
        // The chosen marker is switched off and its alarm 0 set to 2, whereas an untouched marker
        // keeps can_move 1 and an idle alarm of -1. The far marker must keep can_move 1 in both
        // outcomes.
        EXPECT_EQ(Var(near, VariableId::can_move), c.placed ? 0 : 1);
        EXPECT_EQ(Alarm(near, 0), c.placed ? 2 : -1);
        EXPECT_EQ(Var(far, VariableId::can_move), 1);
        if (c.placed) {
            EXPECT_EQ(Var(controller, VariableId::target), gml::script::get(near, Builtin::id));
        }
        // Two rows use room 19, one of them coming back from the pause screen. Both expect 49, so
        // the pause return skips the placing of the player but not the filling of the table.
        if (c.room == 19) {
            EXPECT_EQ(Get(GlobalSlot::room_right), 49) << "the neighbour table is set all the same";
        }
        for (ObjectId object : {ObjectId::objPlayerParent, ObjectId::objRoomExitArrow, c.controller})
            DestroyAll(object);
    }
    Set(GlobalSlot::pause_return, 0);
}

TEST_F(RoomEdgeRoomStart, WithoutAPlayerTheMarkerIsLeftAlone)
{
    Enter(19);
    gml::GMLInstance* marker = Put(ObjectId::objRoomExitArrow, 40, 300);
    SetVar(marker, VariableId::can_move, 1);
    // Room start has to cope with no player at all: there is nothing to measure a distance from,
    // so no marker is switched off, yet the neighbours are still written.
    RoomStartOf(Put(ObjectId::objLevelMusicPlayerCheck, 0, 0));
    EXPECT_EQ(Var(marker, VariableId::can_move), 1);
    EXPECT_EQ(Get(GlobalSlot::room_right), 49);
}

TEST_F(RoomEdgeRoomStart, TheBackdropPhaseGrowsEachDrawnFrame)
{
    struct Case {
        ObjectId controller;
        double perFrame;
    } cases[] = {
        {ObjectId::objLevelMusicWarm, 0.25},
        {ObjectId::objLevelMusicDark, 0.25},
        {ObjectId::objLevelMusicPlayerCheck, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.controller));
        gml::GMLInstance* controller = Put(c.controller, 0, 0);
        EXPECT_EQ(Var(controller, VariableId::dir), 180);
        double corners[4] = {};
        // The phase starts at 180 and grows with each draw, not with each step. After 60 draws the
        // warm and dark controllers reach 195 and the player check 186. The tolerance absorbs the
        // rounding of adding 0.1 repeatedly.
        for (int frame = 1; frame <= 60; ++frame) {
            DrawOf(controller);
            EXPECT_NEAR(Var(controller, VariableId::dir), 180 + frame * c.perFrame, 1e-9);
            const double now[4] = {
                Var(controller, VariableId::fade_colour_soft), Var(controller, VariableId::fade_colour_hard),
                Var(controller, VariableId::corner_colour_3), Var(controller, VariableId::corner_colour_4)};
            if (frame == 1) std::copy(now, now + 4, corners);
            // Each corner lies between the two wave colours, channel by
            // channel.
            const double a = Var(controller, VariableId::wave_colour_a);
            const double b = Var(controller, VariableId::wave_colour_b);
            // A colour packs three 8-bit channels into one number, so comparing whole numbers
            // would let the highest channel hide errors in the others. Either wave colour may be
            // the larger in a given channel, hence min and max; the margin of 1 allows for
            // rounding in the blend.
            for (double corner : now)
                for (int shift : {0, 8, 16}) {
                    const int ca = (static_cast<int>(a) >> shift) & 255;
                    const int cb = (static_cast<int>(b) >> shift) & 255;
                    const int cc = (static_cast<int>(corner) >> shift) & 255;
                    EXPECT_GE(cc, std::min(ca, cb) - 1);
                    EXPECT_LE(cc, std::max(ca, cb) + 1);
                }
        }
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
        // The first frame's colours were kept in corners, so this compares draw 60 with draw 1 and
        // fails if the phase advances without reaching the colours.
        EXPECT_NE(Var(controller, VariableId::fade_colour_soft), corners[0]) << "the colours drift";
        DestroyAll(c.controller);
    }
}

}  // namespace
}  // namespace scenestarttest
