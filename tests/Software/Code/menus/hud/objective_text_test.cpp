// The objective the ammunition panel shows: the characters and markers
// present come before the room, the rooms of the rescue follow the
// objective stage, and every other room has the default.
#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/ObjectiveText.h"

namespace objective_text_test {

using namespace hudtest;

// Sets up a room, an objective stage or some instances, runs objective_text on the controller and
// compares the text it returns. The stage is the global level_exit_open, and the room comes from
// EnterRoom, so both must be set before the call.
class ObjectiveText : public HudWorld {
protected:
    std::string Objective()
    {
        Value text;
        objective_text(text.out(), controller_, controller_);
        return Text(text.get());
    }
};

TEST_F(ObjectiveText, ByRoomAndStage)
{
    struct Case {
        int32_t room;
        double stage;
        const char* text;
    };
    // Room 90 shows the stage at work: 0 gives GET HER, 1 gives GO TO CAR and 2 falls back to the
    // default. The default differs from stage 1 in its letter case alone, so the exact comparison
    // matters. Room 11 keeps the default at stage 1.
    const Case cases[] = {
        {177, 0, "GO TO ROOF"},  {179, 0, "GO TO ROOF"},  {180, 0, "GO TO ROOF"},  {349, 0, "GO TO ROOF"},
        {351, 0, "GO TO ROOF"},  {139, 0, "LEAVE AREA"},  {144, 0, "LEAVE AREA"},  {122, 0, "LEAVE AREA"},
        {124, 0, "LEAVE AREA"},  {352, 0, "LEAVE AREA"},  {354, 0, "LEAVE AREA"},  {136, 0, "GO TO VAULT"},
        {138, 0, "GO TO VAULT"}, {375, 0, "GO TO VAULT"}, {377, 0, "GO TO VAULT"}, {89, 0, "GET HER"},
        {90, 0, "GET HER"},      {90, 1, "GO TO CAR"},    {90, 2, "Go To Car"},    {325, 1, "GO TO CAR"},
        {142, 0, "Go To Car"},   {11, 0, "Go To Car"},    {11, 1, "Go To Car"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " stage " << c.stage);
        EnterRoom(c.room);
        Set(GlobalSlot::level_exit_open, c.stage);
        EXPECT_EQ(Objective(), c.text);
    }
}

TEST_F(ObjectiveText, CharactersAndMarkersComeBeforeTheRoom)
{
    struct Case {
        ObjectId present;
        int32_t room;
        const char* text;
    };
    // Rooms 177 and 136 have objectives of their own in the table above, GO TO ROOF and GO TO
    // VAULT, so these texts show that the instance was preferred.
    const Case cases[] = {
        {ObjectId::objPlayerBaseVariant, 90, "LEAVE AREA"},     {ObjectId::objPlayerBaseVariant, 11, "LEAVE AREA"},
        {ObjectId::objPlayerGuardVariant, 177, "ESCAPE"},       {ObjectId::objPlayerGunner, 136, "LEAVE AREA"},
        {ObjectId::objLeaveAreaMarker, 11, "LEAVE AREA"},       {ObjectId::objClearRoomCollectible, 177, "GET THE BAG"},
        {ObjectId::objClearRoomCollectible, 11, "GET THE BAG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << ToIndex(c.present) << " room " << c.room);
        EnterRoom(c.room);
        Create(c.present);
        EXPECT_EQ(Objective(), c.text);
        // Left in place, this object would compete with the next case's.
        DestroyAll(c.present);
    }
    // The guard variant and the collectible together: the character wins.
    EnterRoom(177);
    // Alone in this room the collectible gives GET THE BAG, so ESCAPE can only come from the guard
    // variant.
    Create(ObjectId::objClearRoomCollectible);
    Create(ObjectId::objPlayerGuardVariant);
    EXPECT_EQ(Objective(), "ESCAPE");
}

}  // namespace objective_text_test
