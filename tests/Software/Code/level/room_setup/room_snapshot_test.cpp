// The floor kept when a level room is left: the floor-decal controller's
// surface becomes the sprite of a new snapshot instance, listed with the
// sprites made at run time, and the surface is freed; rooms whose floor is
// not kept make a snapshot only for the pause.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/kit/camera/RoomSnapshot.h"
#include "tests/support/LevelRoom.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"

namespace choicetest {
namespace {

// The tests place a floor-decal controller with a live or freed surface, run the capture and
// follow what changes hands. A successful capture creates one snapshot instance, appends its
// sprite to the global list, raises the count and leaves -1 in the controller's surface variable.
// That -1 is also what stops a later capture from making another snapshot.
class RoomSnapshot : public LevelRoom {
protected:
    static gml::GMLInstance* Decals(bool liveSurface)
    {
        gml::GMLInstance* decals = Create(ObjectId::objFloorDecals);
        // The freed case stores -1, the same value a successful capture leaves behind.
        if (!liveSurface) {
            gml::value_set_real(Variable(decals, VariableId::screen_surface), -1.0);
            return decals;
        }
        Value size(64.0), made;
        gml::surface_create(made.out(), size.get(), size.get());
        gml::value_set(Variable(decals, VariableId::screen_surface), made.get());
        return decals;
    }
    void Capture()
    {
        Value ignored;
        capture_room_snapshot(ignored.out(), self_.get(), self_.get());
    }
    static size_t Snapshots() { return Instances(ObjectId::objRoomSnapshot).size(); }
};

TEST_F(RoomSnapshot, TheFloorIsKeptWhereItMayBe)
{
    // Leaving room 173 keeps nothing, yet pausing in it does. Pausing does not help when there is
    // no controller to supply a floor.
    struct Case {
        const char* what;
        int32_t room;
        double paused;
        bool decals;
        bool liveSurface;
        bool kept;
    } cases[] = {
        {"a level room", kRoomIndex, 0, true, true, true},
        {"room 173 left", 173, 0, true, true, false},
        {"room 349 left", 349, 0, true, true, false},
        {"room 56 left", 56, 0, true, true, false},
        {"room 173 paused", 173, 1, true, true, true},
        {"room 350 left", 350, 0, true, true, true},
        {"no floor-decal controller", kRoomIndex, 0, false, false, false},
        {"no floor-decal controller, paused", kRoomIndex, 1, false, false, false},
        {"a freed floor surface", kRoomIndex, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear(ObjectId::objFloorDecals);
        Clear(ObjectId::objRoomSnapshot);
        EnterRoom(c.room);
        SetGlobal(GlobalSlot::paused, c.paused);
        // Starting from 3 shows that the capture appends: the new sprite lands at zero-based index
        // 3 and the count becomes 4.
        SetGlobal(GlobalSlot::dynamic_sprite_count, 3.0);
        gml::GMLInstance* decals = c.decals ? Decals(c.liveSurface) : nullptr;
        // Read before the capture, so that a row which keeps nothing can show the controller still
        // holds the same surface id.
        const double surface = decals ? VariableNumber(decals, VariableId::screen_surface) : -1.0;
        Capture();
        // Fatal on a mismatch, because the kept rows go on to index the first snapshot.
        ASSERT_EQ(Snapshots(), c.kept ? 1u : 0u);
        EXPECT_EQ(gml::value_number(Global(GlobalSlot::dynamic_sprite_count)), c.kept ? 4.0 : 3.0);
        if (decals) {
            EXPECT_EQ(VariableNumber(decals, VariableId::screen_surface), c.kept ? -1.0 : surface);
        }
        if (!c.kept) continue;
        gml::GMLInstance* snapshot = Instances(ObjectId::objRoomSnapshot)[0];
        // The calling instance is left with both the new instance's id and its sprite, so the two
        // are checked against the snapshot itself.
        EXPECT_EQ(VariableNumber(self_.get(), VariableId::spawned), Builtin(snapshot, gml::kVarId));
        const double sprite = VariableNumber(self_.get(), VariableId::snapshot_sprite);
        EXPECT_EQ(Builtin(snapshot, gml::kVarSpriteIndex), sprite);
        Value exists;
        gml::sprite_exists(exists.out(), snapshot->Slot(gml::kVarSpriteIndex));
        EXPECT_EQ(exists.Number(), 1.0) << "a live run-time sprite";
        EXPECT_EQ(gml::value_number(gml::value_element_get(Global(GlobalSlot::dynamic_sprites), 3)), sprite)
            << "listed after the three before it";
        // Deleted only after the existence and list checks, which need the sprite alive.
        gml::sprite_delete(snapshot->Slot(gml::kVarSpriteIndex));
    }
}

TEST_F(RoomSnapshot, ASecondCaptureFindsTheSurfaceGone)
{
    // From a count of 0 the captured sprite sits at index 0, which is where the last line finds it
    // for deletion.
    SetGlobal(GlobalSlot::dynamic_sprite_count, 0.0);
    Decals(true);
    Capture();
    Capture();
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_EQ(gml::value_number(Global(GlobalSlot::dynamic_sprite_count)), 1.0);
    gml::sprite_delete(gml::value_element_get(Global(GlobalSlot::dynamic_sprites), 0));
}

}  // namespace
}  // namespace choicetest
