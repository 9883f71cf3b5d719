// The per-room view limits: the edge cases of the tables (the mode's base
// angle and tilt, rows that set the angle outright, a view wider than its
// room, the leave-area marker's margins and the barred room's bars), and
// that a room no row names, or a mode that is neither, keeps the view.
#include <gtest/gtest.h>

#include "Software/Code/state/tables/RoomCameraAngles.h"
#include "tests/support/LevelRoom.h"

namespace choicetest {
namespace {

// Each row of a table sets a room, a mode, a room size and a view, runs the angle script once and
// compares the view it leaves. The view fields and the room size are engine globals, so every row
// rewrites them and clears the instances it depends on before running. The first test covers the
// general rows and the second covers room 157, whose vertical limits come from a controller
// instance. Both read results back through the same view slots that the script writes.
struct ViewState {
    double x, y, w, h, angle;
};

class RoomCamera : public LevelRoom {
protected:
    // The same instance is passed for both instance arguments. The script's result is discarded,
    // because its effects show in the view globals and, in room 157, in that instance's done_flag.
    void Run()
    {
        Value ignored;
        room_camera_angle_table(ignored.out(), self_.get(), self_.get());
    }
    static ViewState Now()
    {
        return {View(gml::kViewXView), View(gml::kViewYView), View(gml::kViewWView), View(gml::kViewHView),
                View(gml::kViewAngle)};
    }
    // The lower and right limits depend on this size. In room 231 a 480 high view in a 960 high
    // room has its top held at 476, which is 960 - 480 - 4.
    static void SetRoomSize(double w, double h)
    {
        gml::value_set_real(&gml::room_width_global(), w);
        gml::value_set_real(&gml::room_height_global(), h);
    }
};

TEST_F(RoomCamera, EdgeCasesOfTheTables)
{
    // With the marker, a 640 by 480 view in a 1280 by 960 room is held 12 pixels inside: x 700
    // becomes 1280 - 640 - 12 = 628 and y 700 becomes 960 - 480 - 12 = 468.
    struct Case {
        const char* what;
        int32_t room;
        // The base angle is 0 for mode 0 and 180 for mode 1, and room 231 allows 1.25 degrees
        // either side of it. In mode 1, 183 therefore ends at 181.25 and 178 at 178.75, while
        // 180.5 is inside the range and stays.
        double mode;
        double roomW, roomH;
        ViewState before;
        // Width and height match those in before on every row, since the script may move or turn
        // the view but not resize it.
        ViewState after;
        // Stays false for rows that leave it out, so only the marker rows name it.
        bool marker = false;
    } cases[] = {
        {"hard, room 231: 183 is tilted back",
         231,
         1,
         1280,
         960,
         {100, 100, 640, 480, 183},
         {100, 100, 640, 480, 181.25}},
        {"hard, room 231: 178 is tilted up",
         231,
         1,
         1280,
         960,
         {100, 100, 640, 480, 178},
         {100, 100, 640, 480, 178.75}},
        {"hard, room 231: 180.5 stays", 231, 1, 1280, 960, {100, 100, 640, 480, 180.5}, {100, 100, 640, 480, 180.5}},
        {"normal, room 231: 2 becomes 1.25", 231, 0, 1280, 960, {100, 100, 640, 480, 2}, {100, 100, 640, 480, 1.25}},
        {"normal, room 231: -3 becomes -1.25",
         231,
         0,
         1280,
         960,
         {100, 100, 640, 480, -3},
         {100, 100, 640, 480, -1.25}},
        {"normal, room 231: 1.25 stays", 231, 0, 1280, 960, {100, 100, 640, 480, 1.25}, {100, 100, 640, 480, 1.25}},
        {"normal, room 231: the bottom edge", 231, 0, 1280, 960, {-5, 500, 640, 480, 0}, {0, 476, 640, 480, 0}},
        {"hard, room 211: angle 0, not 180", 211, 1, 1280, 960, {10, 10, 640, 480, 180}, {10, 10, 640, 480, 0}},
        {"normal, room 211: angle 0", 211, 0, 1280, 960, {10, 10, 640, 480, 7}, {10, 10, 640, 480, 0}},
        {"room 209: rows 18 and 19", 209, 1, 1280, 960, {-3, 600, 640, 480, 180}, {0, 482, 640, 480, 0}},
        {"normal, room 98: the corner and angle 0", 98, 0, 1280, 960, {50, -20, 640, 480, 3}, {0, 0, 640, 480, 0}},
        {"hard, room 98: the corner and angle 180", 98, 1, 1280, 960, {-50, 20, 640, 480, 3}, {0, 0, 640, 480, 180}},
        {"room 299 narrower than the view: the left edge wins",
         299,
         0,
         400,
         300,
         {0, 0, 480, 270, 0},
         {1, 1, 480, 270, 0}},
        {"normal, room 197: limited", 197, 0, 1280, 960, {0, 0, 640, 480, 2}, {3, 5, 640, 480, 1}},
        {"hard, room 197: no row", 197, 1, 1280, 960, {0, 0, 640, 480, 2}, {0, 0, 640, 480, 2}},
        {"mode 2, room 231", 231, 2, 1280, 960, {-9, -9, 640, 480, 183}, {-9, -9, 640, 480, 183}},
        {"mode 2, room 98", 98, 2, 1280, 960, {50, 50, 640, 480, 3}, {50, 50, 640, 480, 3}},
        {"a room no row names", 100, 0, 1280, 960, {-9, 900, 640, 480, 9}, {-9, 900, 640, 480, 9}},
        {"hard, room 95's normal twin 328 is limited",
         328,
         1,
         1280,
         960,
         {0, 0, 640, 480, 180},
         {34, 0, 640, 480, 180}},
        {"normal, room 95", 95, 0, 1280, 960, {0, 0, 640, 480, 0}, {34, 0, 640, 480, 0}},
        {"normal, room 95: a bound met stays", 95, 0, 1280, 960, {34, 0, 640, 480, 0}, {34, 0, 640, 480, 0}},
        {"room 139: a bound in pixels", 139, 0, 1280, 960, {400, 0, 640, 480, 0}, {354, 0, 640, 480, 0}},
        {"room 231 with the marker: 12 inside first",
         231,
         0,
         1280,
         960,
         {-9, -9, 640, 480, 0},
         {12, 12, 640, 480, 0},
         true},
        {"a room no row names, with the marker",
         100,
         0,
         1280,
         960,
         {700, 700, 640, 480, 5},
         {628, 468, 640, 480, 5},
         true},
        {"mode 2 with the marker", 100, 2, 1280, 960, {700, 700, 640, 480, 5}, {700, 700, 640, 480, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A marker left by an earlier row would impose its 12 pixel margin on this one, so it goes
        // before the row decides whether to create its own.
        Clear(ObjectId::objLeaveAreaMarker);
        if (c.marker) Create(ObjectId::objLeaveAreaMarker);
        EnterRoom(c.room);
        SetGlobal(GlobalSlot::hard_mode, c.mode);
        // Set after the room is entered, so the row's own size is the one in force when the script
        // runs.
        SetRoomSize(c.roomW, c.roomH);
        SetView(c.before.x, c.before.y, c.before.w, c.before.h, c.before.angle);
        Run();
        const ViewState got = Now();
        // Exact comparison is sound here because the expected values, quarter degrees included,
        // have exact binary forms.
        EXPECT_EQ(got.x, c.after.x);
        EXPECT_EQ(got.y, c.after.y);
        EXPECT_EQ(got.w, c.after.w);
        EXPECT_EQ(got.h, c.after.h);
        EXPECT_EQ(got.angle, c.after.angle);
    }
    Clear(ObjectId::objLeaveAreaMarker);
}

TEST_F(RoomCamera, TheBarredRoomFollowsTheControllersBars)
{
    // With bars of 20 the view's top is held between -20 and 30: -50 rises to -20, 50 drops to 30
    // and 10 stays. With bars of 0 or no controller, -30, -5 and 30 all end at 0.
    struct Case {
        const char* what;
        bool controller;
        double bar;
        double mode;
        double top;
        double expectedTop;
        bool marker = false;
    } cases[] = {
        {"without a controller the bars read 0", false, 0, 0, 30, 0},
        {"without a controller, from above", false, 0, 1, -30, 0},
        {"bars of 0 hold the top at 0", true, 0, 0, -5, 0},
        {"up by the top bar", true, 20, 0, -50, -20},
        {"down by the bottom bar", true, 20, 0, 50, 30},
        {"between the bars stays", true, 20, 1, 10, 10},
        {"the marker only flags its caller", true, 20, 0, -50, -20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear(ObjectId::objGameController);
        Clear(ObjectId::objLeaveAreaMarker);
        // The instance outlives the row, so a flag raised by a marker row would otherwise still
        // read 1 in the next one.
        gml::value_set_real(Variable(self_.get(), VariableId::done_flag), 0.0);
        if (c.controller) {
            gml::GMLInstance* controller = Create(ObjectId::objGameController);
            // The bar height lives on the controller instance, so it can only be set on rows that
            // create one.
            gml::value_set_real(Variable(controller, VariableId::bar_height_200), c.bar);
        }
        if (c.marker) Create(ObjectId::objLeaveAreaMarker);
        EnterRoom(157);
        SetGlobal(GlobalSlot::hard_mode, c.mode);
        SetRoomSize(1280, 960);
        // The start values differ from every expected result: x -40 must be pulled to 0, and angle
        // 7 must be replaced by exactly 0 or 180, not merely tilted towards it.
        SetView(-40, c.top, 640, 480, 7);
        Run();
        EXPECT_EQ(View(gml::kViewYView), c.expectedTop);
        EXPECT_EQ(View(gml::kViewXView), 0.0) << "left edge at least 0";
        EXPECT_EQ(View(gml::kViewAngle), 180.0 * c.mode) << "the base angle";
        // On the marker row the top still ends at -20, as without a marker, so here the marker
        // raises this flag and adds no 12 pixel margin.
        EXPECT_EQ(VariableNumber(self_.get(), VariableId::done_flag), c.marker ? 1.0 : 0.0);
    }
    Clear(ObjectId::objGameController);
    Clear(ObjectId::objLeaveAreaMarker);
    EXPECT_EQ(Instances(ObjectId::objGameController).size(), 0u) << "no controller made by a read";
}

}  // namespace
}  // namespace choicetest
