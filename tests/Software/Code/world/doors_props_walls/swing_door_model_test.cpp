// The swinging doors' creates, push rules and contacts: the sense each kind
// takes from a pusher's position about the hinge, the speed and sound
// thresholds, solid doors, the door pusher, and the door family as the
// enemies' door sweep meets it.
#include <gtest/gtest.h>

#include "tests/Software/Code/world/doors_props_walls/DoorWorld.h"

namespace {

using namespace doors_test;

// Checks what a single contact does to a swinging door, then how the creates place the doors and
// how a sweep finds them. The tests put a door in a chosen state, deliver one contact with Touch
// and read speed, pushed and sound; no step runs, so the speeds are those the push rule wrote.
// Kind A doors start at 7 and kind B doors at 8, the sign giving the sense. A pushed value of 1
// marks the player's push and 2 an enemy's.
class SwingDoorModel : public DoorWorld {};

// The mirrored kinds are reversed on one side of the hinge only. West of it, a pusher above gives
// A -7 and A mirrored 7, but east of it both take -7 above and 7 below. Likewise B and B mirrored
// differ above the hinge and agree below it. A pusher exactly level with the hinge is neither
// above nor below, so both line rules pass it by and the probe point decides.
TEST_F(SwingDoorModel, EachKindsPushRuleTakesTheSenseFromThePushersPlace)
{
    struct Case {
        const char* name;
        ObjectId door;
        double px, py;
        double speed;
    } cases[] = {
        {"A: east, above the probe point", ObjectId::objSwingDoorA, 150, 90, -7},
        {"A: east, below the probe point", ObjectId::objSwingDoorA, 150, 110, 7},
        {"A: west and above (line 1)", ObjectId::objSwingDoorA, 90, 95, -7},
        {"A: west and below (line 2)", ObjectId::objSwingDoorA, 90, 105, 7},
        {"A: level with the hinge, west: the probe test", ObjectId::objSwingDoorA, 90, 100, 7},
        {"A kind 946", ObjectId::objSwingDoorAKind946, 150, 90, -7},
        {"A kind 952", ObjectId::objSwingDoorAKind952, 150, 110, 7},
        {"A kind 1069", ObjectId::objSwingDoorAKind1069, 90, 95, -7},
        {"A mirrored: west and above", ObjectId::objSwingDoorAMirrored, 90, 95, 7},
        {"A mirrored: west and below", ObjectId::objSwingDoorAMirrored, 90, 105, -7},
        {"A mirrored: east, above the probe point", ObjectId::objSwingDoorAMirrored, 110, 95, -7},
        {"A mirrored: east, below", ObjectId::objSwingDoorAMirrored, 110, 105, 7},
        {"B: south, left of the probe point", ObjectId::objSwingDoorB, 90, 140, 8},
        {"B: south, right of it", ObjectId::objSwingDoorB, 110, 140, -8},
        {"B: above and left (line 1)", ObjectId::objSwingDoorB, 90, 90, 8},
        {"B: above and right (line 2)", ObjectId::objSwingDoorB, 110, 90, -8},
        {"B: level with the hinge, left: the probe test", ObjectId::objSwingDoorB, 90, 100, 8},
        {"B kind 1068", ObjectId::objSwingDoorBKind1068, 110, 140, -8},
        {"B kind 2102", ObjectId::objSwingDoorBKind2102, 90, 90, 8},
        {"B mirrored: above and left", ObjectId::objSwingDoorBMirrored, 90, 90, -8},
        {"B mirrored: above and right", ObjectId::objSwingDoorBMirrored, 110, 90, 8},
        {"B mirrored: below, left of the probe point", ObjectId::objSwingDoorBMirrored, 90, 110, 8},
        {"B mirrored: below, right of it", ObjectId::objSwingDoorBMirrored, 110, 110, -8},
        {"door 129 takes kind B's push", ObjectId::objPlainSwingDoorC, 90, 140, 8},
    };
    // Door and player are both replaced for each case, as a door still moving at 7 or 8 would not
    // take the next push.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* door = Door(c.door);
        GMLInstance* player = Player(c.px, c.py);
        Touch(door, player, ObjectId::objPlayerParent);
        EXPECT_EQ(Speed(door), c.speed);
        EXPECT_EQ(Pushed(door), 1);
        EXPECT_TRUE(Sounded());
        gml::instance_destroy(door);
        gml::instance_destroy(player);
    }
}

TEST_F(SwingDoorModel, APushIsTakenUpTo3Point5AndSoundsBelow2)
{
    // Two separate thresholds on the magnitude: a push is taken up to and including 3.5, but
    // sounds only strictly below 2, so 1.99 sounds and 2 does not. A door at 3.75 or -6 keeps its
    // speed and stays silent.
    struct Case {
        double speed;
        double after;
        bool sound;
    } cases[] = {
        {0, -7, true},    {1.99, -7, true},  {2, -7, false},      {-2, -7, false},
        {3.5, -7, false}, {-3.5, -7, false}, {3.75, 3.75, false}, {-6, -6, false},
    };
    GMLInstance* player = Player(150, 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        GMLInstance* door = Door(ObjectId::objSwingDoorA);
        Swing(door, c.speed);
        // Starts from the enemy's mark so that the 1 read afterwards can only come from this
        // touch, including in the cases where the speed is not taken.
        SetVar(door, VariableId::pushed, 2);
        Touch(door, player, ObjectId::objPlayerParent);
        EXPECT_EQ(Speed(door), c.after);
        EXPECT_EQ(Pushed(door), 1) << "a player's touch makes even a fast door the player's";
        EXPECT_EQ(Sounded(), c.sound);
        gml::instance_destroy(door);
    }
}

TEST_F(SwingDoorModel, TheDoorPusherTakesKindsAAsAPlayerAndTheVerticalKindsAsAnEnemy)
{
    // On kind A the pusher acts like a player: a door at 5 keeps its speed but is still marked 1.
    // On kind B it acts like an enemy: it marks 2 when the push is taken, and over 3.5 it changes
    // nothing. So at speed 4 a B door keeps both its speed and its old mark.
    struct Case {
        const char* name;
        ObjectId door;
        double px, py, speed;
        double after, pushed;
    } cases[] = {
        {"A at rest", ObjectId::objSwingDoorA, 150, 110, 0, 7, 1},
        {"A fast", ObjectId::objSwingDoorA, 150, 110, 5, 5, 1},
        {"A mirrored at rest", ObjectId::objSwingDoorAMirrored, 90, 95, 0, 7, 1},
        {"A mirrored fast", ObjectId::objSwingDoorAMirrored, 90, 95, -4, -4, 1},
        {"B at rest", ObjectId::objSwingDoorB, 110, 140, 0, -8, 2},
        {"B fast: ignored", ObjectId::objSwingDoorB, 110, 140, 4, 4, -1},
        {"B 1068 at rest", ObjectId::objSwingDoorBKind1068, 90, 90, 0, 8, 2},
        {"B mirrored at rest", ObjectId::objSwingDoorBMirrored, 90, 110, 0, 8, 2},
        {"B mirrored fast: ignored", ObjectId::objSwingDoorBMirrored, 90, 110, -4, -4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* door = Door(c.door);
        Swing(door, c.speed);
        // None of these rules writes -1, so finding it afterwards proves that the contact left the
        // mark alone; the create's own 0 would tell less.
        SetVar(door, VariableId::pushed, -1);
        GMLInstance* pusher = Put(ObjectId::objDoorPusher, c.px, c.py);
        Touch(door, pusher, ObjectId::objDoorPusher);
        EXPECT_EQ(Speed(door), c.after);
        EXPECT_EQ(Pushed(door), c.pushed);
        gml::instance_destroy(door);
        gml::instance_destroy(pusher);
    }
}

// On a door at rest that is not solid, this player would give kind A -7, a sound and the mark 1.
// Solid has to stop all three, for both contacts and for the mirrored kinds too.
TEST_F(SwingDoorModel, ASolidDoorIgnoresThePlayerAndTheDoorPusher)
{
    GMLInstance* player = Player(150, 90);
    GMLInstance* pusher = Put(ObjectId::objDoorPusher, 150, 90);
    for (ObjectId kind : {ObjectId::objSwingDoorA, ObjectId::objSwingDoorAMirrored, ObjectId::objSwingDoorB,
                          ObjectId::objSwingDoorBMirrored}) {
        SCOPED_TRACE(ToIndex(kind));
        GMLInstance* door = Door(kind);
        script::set(door, Builtin::solid, 1.0);
        // No push writes 5, so a mark set by either contact would show.
        SetVar(door, VariableId::pushed, 5);
        Touch(door, player, ObjectId::objPlayerParent);
        Touch(door, pusher, ObjectId::objDoorPusher);
        EXPECT_EQ(Speed(door), 0);
        EXPECT_EQ(Pushed(door), 5);
        EXPECT_FALSE(Sounded());
        gml::instance_destroy(door);
    }
}

// The shift runs along y for the A kinds and along x for the B kinds and the one-way door, 4
// pixels in each case. The plain doors have their own amounts: 1202 and 1203 move 3 down, 129
// moves 5 right. A 1202 put at (200, 200) therefore ends at (200, 203).
TEST_F(SwingDoorModel, TheCreatesNudgeTheHingeAndLeaveTheDoorAtRest)
{
    struct Case {
        ObjectId door;
        double dx, dy;
    } cases[] = {
        {ObjectId::objSwingDoorA, 0, 4},         {ObjectId::objSwingDoorAKind946, 0, 4},
        {ObjectId::objSwingDoorAKind952, 0, 4},  {ObjectId::objSwingDoorAKind1069, 0, 4},
        {ObjectId::objSwingDoorAMirrored, 0, 4}, {ObjectId::objSwingDoorB, 4, 0},
        {ObjectId::objSwingDoorBKind1068, 4, 0}, {ObjectId::objSwingDoorBKind2102, 4, 0},
        {ObjectId::objSwingDoorBMirrored, 4, 0}, {ObjectId::objOneWaySwingDoor, 4, 0},
        {ObjectId::objPlainSwingDoorA, 0, 3},    {ObjectId::objPlainSwingDoorB, 0, 3},
        {ObjectId::objPlainSwingDoorC, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.door));
        // Placed with Put at a known point so that the offset the create adds can be read
        // directly.
        GMLInstance* door = Put(c.door, 200, 200);
        EXPECT_EQ(X(door), 200 + c.dx);
        EXPECT_EQ(Y(door), 200 + c.dy);
        EXPECT_EQ(Speed(door), 0);
        EXPECT_EQ(Pushed(door), 0);
        gml::instance_destroy(door);
    }
}

// The enemies' door sweep goes over objSwingDoorB's instances and tells the
// kind of a door by its object or its parent being object 25 or 26.
TEST_F(SwingDoorModel, EveryDoorKindIsMetThroughObject25Or26AsTheEnemiesSweepExpects)
{
    struct Case {
        ObjectId door;
        ObjectId family;  // the object the sweep's direction rule names
    } cases[] = {
        {ObjectId::objSwingDoorA, ObjectId::objSwingDoorA},
        {ObjectId::objSwingDoorAKind946, ObjectId::objSwingDoorA},
        {ObjectId::objSwingDoorAKind952, ObjectId::objSwingDoorA},
        {ObjectId::objSwingDoorAKind1069, ObjectId::objSwingDoorA},
        {ObjectId::objSwingDoorAMirrored, ObjectId::objSwingDoorA},
        {ObjectId::objSwingDoorB, ObjectId::objSwingDoorB},
        {ObjectId::objSwingDoorBKind1068, ObjectId::objSwingDoorB},
        {ObjectId::objSwingDoorBKind2102, ObjectId::objSwingDoorB},
        {ObjectId::objSwingDoorBMirrored, ObjectId::objSwingDoorB},
    };
    // Looks at the door's own object and its direct parent only, not further up. A new door kind
    // that inherits through an intermediate object would fail this test although the sweep below
    // still finds it.
    const auto is_of = [](GMLInstance* door, ObjectId family) {
        const int32_t object = static_cast<int32_t>(script::get(door, Builtin::object_index));
        return object == ToIndex(family) || script::object_parent(object) == ToIndex(family);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.door));
        GMLInstance* door = Door(c.door);
        // Kind A doors must turn up here as well, so they have to descend from objSwingDoorB; a
        // kind taken out of that line would no longer be met by the sweep.
        const std::vector<GMLInstance*> swept = All(ObjectId::objSwingDoorB);
        // Fatal, because the next line reads element 0. The count of one also relies on each
        // earlier door having been destroyed.
        ASSERT_EQ(swept.size(), 1u);
        EXPECT_EQ(swept[0], door);
        EXPECT_TRUE(is_of(door, c.family));
        // Kind A doors answer the second rule last, which decides.
        if (c.family == ObjectId::objSwingDoorB) {
            // A B door that also answered to object 25 would be given kind A's direction, since
            // that rule has the last word.
            EXPECT_FALSE(is_of(door, ObjectId::objSwingDoorA));
        }
        gml::instance_destroy(door);
    }
}

}  // namespace
