// What level exits and backdrop props take from their room: the exit's
// marker sprite by room, mode and direction; room 84's solid exits while
// its objective is open; the props that stay silent in rooms 78 and 2.
#include <gtest/gtest.h>

#include "Software/Code/level/room_setup/ExitMarkers.h"
#include "Software/Code/level/room_setup/PropSoundFlag.h"
#include "tests/support/LevelRoom.h"

namespace choicetest {
namespace {

class ExitMarkers : public LevelRoom {
protected:
    // Gives the marker sprite's index for one new exit in the given room and mode. With setShift
    // false, shift_x is not written and shift is ignored, which differs from writing 0. The number
    // can be read after the exit is destroyed, since the result lives in sprite and not in the
    // exit.
    double Marker(int32_t room, double mode, bool setShift, double shift)
    {
        EnterRoom(room);
        SetGlobal(GlobalSlot::hard_mode, mode);
        gml::GMLInstance* exit = Create(ObjectId::objLevelExitTrigger);
        if (setShift) gml::value_set_real(Variable(exit, VariableId::shift_x), shift);
        Value sprite;
        exit_marker_sprite(sprite.out(), exit, exit);
        gml::instance_destroy(exit);
        return sprite.Number();
    }
};

// The cases show the order of the choice. Rooms 250, 168, 299 and 84 take the short marker in the
// modes and shifts tried here. In rooms 133 and 360 a negative shift gives the left marker, even
// in hard mode; 0 or no shift does not count as left. After that the mode decides: room 231 takes
// kNormal in mode 0 and kHard in modes 1 and 2, while 209 and 211 stay with kNormal.
TEST_F(ExitMarkers, TheMarkerSpriteByRoomModeAndDirection)
{
    constexpr double kShort = ToIndex(SpriteId::sprInteractPreviewMarker);
    constexpr double kLeft = ToIndex(SpriteId::sprite_1342);
    constexpr double kNormal = ToIndex(SpriteId::sprite_285);
    constexpr double kHard = ToIndex(SpriteId::sprite_3968);
    struct Case {
        const char* what;
        int32_t room;
        double mode;
        bool setShift;
        double shift;
        double sprite;
    } cases[] = {
        {"room 250, normal", 250, 0, false, 0, kShort},
        {"room 250, hard", 250, 1, false, 0, kShort},
        {"room 168, the last of the first list", 168, 1, false, 0, kShort},
        {"room 133 toward the left", 133, 0, true, -2, kLeft},
        {"room 360 toward the left, hard", 360, 1, true, -2, kLeft},
        {"room 133 toward the right, normal", 133, 0, true, 2, kNormal},
        {"room 133 toward the right, hard", 133, 1, true, 2, kHard},
        {"room 133 with shift 0, hard", 133, 1, true, 0, kHard},
        {"room 133 without a shift: not toward the left", 133, 0, false, 0, kNormal},
        {"room 299, normal", 299, 0, false, 0, kShort},
        {"room 299, hard", 299, 1, false, 0, kShort},
        {"room 84 toward the left: not a left-arrow room", 84, 1, true, -1, kShort},
        {"room 211, normal", 211, 0, false, 0, kNormal},
        {"room 211, hard", 211, 1, false, 0, kNormal},
        {"room 209, hard", 209, 1, false, 0, kNormal},
        {"room 231, normal", 231, 0, false, 0, kNormal},
        {"room 231, hard", 231, 1, false, 0, kHard},
        {"room 231, mode 2", 231, 2, false, 0, kHard},
        {"room 211, mode 2", 211, 2, false, 0, kNormal},
        {"room 250, mode 2", 250, 2, false, 0, kShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Marker(c.room, c.mode, c.setShift, c.shift), c.sprite);
    }
}

// The call turns solid on but is not expected to turn it off: with the objective open it goes from
// 0 to 1, and with the objective met an exit that was solid stays at 1. The value 0.5 counts as
// not open, and room 85 changes nothing even at 0.
TEST_F(ExitMarkers, RoomEightyFourKeepsItsExitsSolidWhileTheObjectiveIsOpen)
{
    struct Case {
        const char* what;
        int32_t room;
        // Written to level_exit_open, where 0 stands for an open objective and 1 for one that is
        // met.
        double objective;
        double solidBefore;
        double solidAfter;
    } cases[] = {
        {"room 84, objective open", 84, 0, 0, 1},  {"room 84, objective open, already solid", 84, 0, 1, 1},
        {"room 84, objective met", 84, 1, 0, 0},   {"room 84, objective met, solid stays", 84, 1, 1, 1},
        {"room 84, objective 0.5", 84, 0.5, 0, 0}, {"room 85, objective open", 85, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        SetGlobal(GlobalSlot::level_exit_open, c.objective);
        gml::GMLInstance* exit = Create(ObjectId::objLevelExitTriggerTwin);
        // Set through script::set so that slot and native record start out equal: the
        // objective-met case that begins at 1 expects the record at 1 as well.
        gml::script::set(exit, gml::script::Builtin::solid, c.solidBefore);
        Value ignored;
        exit_solid_in_room_84(ignored.out(), exit, exit);
        EXPECT_EQ(Builtin(exit, gml::kVarSolid), c.solidAfter);
        EXPECT_EQ(exit->core->solid, static_cast<int32_t>(c.solidAfter)) << "the native record follows";
        gml::instance_destroy(exit);
    }
}

// A slot that says solid over a record that does not: the write goes
// through, so the native record follows.
TEST_F(ExitMarkers, RoomEightyFourWritesARecordThatLagsItsSlot)
{
    EnterRoom(84);
    SetGlobal(GlobalSlot::level_exit_open, 0);
    gml::GMLInstance* exit = Create(ObjectId::objLevelExitTrigger);
    // SetBuiltin changes the slot alone, as the assertion on the next line confirms. A call that
    // skipped its write on finding the slot at 1 would leave the record at 0.
    SetBuiltin(exit, gml::kVarSolid, 1.0);
    ASSERT_EQ(exit->core->solid, 0);
    Value ignored;
    exit_solid_in_room_84(ignored.out(), exit, exit);
    EXPECT_EQ(exit->core->solid, 1);
    gml::instance_destroy(exit);
}

TEST_F(ExitMarkers, BackdropPropsAreSilentInRoomsSeventyEightAndTwo)
{
    struct Case {
        int32_t room;
        double flag;
    } cases[] = {{78, 0}, {2, 0}, {79, 1}, {0, 1}, {231, 1}};
    for (const Case& c : cases) {
        for (ObjectId prop :
             {ObjectId::objMaroonBackdrop, ObjectId::objDarkBackdrop, ObjectId::objPlacedMaroonBackdrop}) {
            SCOPED_TRACE(testing::Message() << "room " << c.room << ", object " << ToIndex(prop));
            EnterRoom(c.room);
            gml::GMLInstance* backdrop = Create(prop);
            // Starts at 7, neither of the two expected values, so a result of 0 or 1 proves that
            // the call wrote the flag in that room.
            gml::value_set_real(Variable(backdrop, VariableId::random_flash_enabled), 7.0);
            Value ignored;
            prop_sound_flag_by_room(ignored.out(), backdrop, backdrop);
            EXPECT_EQ(VariableNumber(backdrop, VariableId::random_flash_enabled), c.flag);
            gml::instance_destroy(backdrop);
        }
    }
}

}  // namespace
}  // namespace choicetest
