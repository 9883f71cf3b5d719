// The room point under a point of the screen, checked against the view's
// own drawing: a room point found under a screen point must be drawn there
// by the viewport, projection and transform the view is set up with, at
// the corners and the centre of the screen, for views scrolled or not,
// turned, fitted to a port of another shape, on two screen sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/TxSineTable.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace {

using gml::ScreenPoint;
using gml::ViewCommand;

// Where the view's set-up draws the room point (Direct3D's orientation:
// y from the top of the viewport).
ScreenPoint Drawn(const ViewCommand& view, int32_t width, int32_t height, ScreenPoint room)
{
    const gml::ViewSetup setup = gml::RoomManager::ComputeViewSetup(view, width, height, true);
    // A row vector times the matrix.
    const auto times = [](const float in[4], const TxMatrix4& m, float out[4]) {
        for (int c = 0; c < 4; ++c) {
            out[c] = 0.0f;
            for (int r = 0; r < 4; ++r) {
                const TxVector4& row = m.rows[r];
                const float entry[4] = {row.x, row.y, row.z, row.w};
                out[c] += in[r] * entry[c];
            }
        }
    };
    const float point[4] = {static_cast<float>(room.x), static_cast<float>(room.y), 0.0f, 1.0f};
    float viewed[4], clip[4];
    times(point, setup.view, viewed);
    times(viewed, setup.projection, clip);
    const double x = clip[0] / clip[3], y = clip[1] / clip[3];
    return {setup.viewport[0] + (x + 1.0) * 0.5 * setup.viewport[2],
            setup.viewport[1] + (1.0 - y) * 0.5 * setup.viewport[3]};
}

ViewCommand View(int32_t x, int32_t y, int32_t w, int32_t h, double wPort, double hPort, float angle)
{
    ViewCommand view;
    view.xView = x;
    view.yView = y;
    view.wView = w;
    view.hView = h;
    view.wPort = wPort;
    view.hPort = hPort;
    view.angle = angle;
    return view;
}

TEST(ScreenToRoom, ThePointFoundIsDrawnUnderTheScreenPoint)
{
    TxFillSineTable();  // a view's turn reads the engine's sine table
    struct ViewCase {
        const char* name;
        ViewCommand view;
    } views[] = {
        {"unscrolled, half the port's size", View(0, 0, 640, 360, 1280, 720, 0)},
        {"scrolled", View(412, 297, 640, 360, 1280, 720, 0)},
        {"scrolled to negative places", View(-35, -20, 640, 360, 1280, 720, 0)},
        {"the view's shape not the port's", View(100, 50, 800, 360, 1280, 720, 0)},
        {"a 4:3 port", View(0, 0, 640, 480, 1024, 768, 0)},
        {"no port: the whole screen", View(10, 20, 1440, 768, 0, 0, 0)},
        {"turned by half a turn", View(300, 200, 640, 360, 1280, 720, 180)},
        {"tilted by 2.5 degrees", View(300, 200, 640, 360, 1280, 720, 2.5f)},
        {"tilted back by 357 degrees", View(300, 200, 640, 360, 1280, 720, -357)},
    };
    struct ScreenSize {
        int32_t width, height;
    } sizes[] = {{1280, 720}, {960, 720}, {1920, 1080}};
    for (const ScreenSize& size : sizes) {
        const double w = size.width, h = size.height;
        const ScreenPoint points[] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}};
        for (const ViewCase& v : views) {
            for (const ScreenPoint& screen : points) {
                SCOPED_TRACE(testing::Message() << v.name << " on " << size.width << "x" << size.height << " at ("
                                                << screen.x << ", " << screen.y << ")");
                const ScreenPoint room = gml::view_screen_to_room(v.view, size.width, size.height, screen);
                const ScreenPoint drawn = Drawn(v.view, size.width, size.height, room);
                EXPECT_NEAR(drawn.x, screen.x, 0.5);
                EXPECT_NEAR(drawn.y, screen.y, 0.5);
                const ScreenPoint back = gml::view_room_to_screen(v.view, size.width, size.height, room);
                EXPECT_NEAR(back.x, screen.x, 1e-6);
                EXPECT_NEAR(back.y, screen.y, 1e-6);
            }
        }
    }
}

// On a screen of the port's shape the mapping is the view's rectangle
// spread over the screen; a port of another shape is letterboxed, the bars
// outside the view.
TEST(ScreenToRoom, ThePortIsFittedToTheScreen)
{
    struct Case {
        const char* name;
        ViewCommand view;
        int32_t width, height;
        ScreenPoint screen, room;
    } cases[] = {
        {"16:9 port on 1280x720", View(100, 50, 640, 360, 1280, 720, 0), 1280, 720, {640, 360}, {420, 230}},
        {"16:9 port on 1920x1080", View(100, 50, 640, 360, 1280, 720, 0), 1920, 1080, {1920, 1080}, {740, 410}},
        {"16:9 port on 960x720: bars above and below", View(0, 0, 640, 360, 1280, 720, 0), 960, 720, {0, 90}, {0, 0}},
        {"16:9 port on 960x720: the bottom bar", View(0, 0, 640, 360, 1280, 720, 0), 960, 720, {960, 630}, {640, 360}},
        {"half a turn swaps the corners", View(0, 0, 640, 360, 1280, 720, 180), 1280, 720, {0, 0}, {640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenPoint room = gml::view_screen_to_room(c.view, c.width, c.height, c.screen);
        EXPECT_NEAR(room.x, c.room.x, 1e-6);
        EXPECT_NEAR(room.y, c.room.y, 1e-6);
    }
}

// A point the view shows stays as it is; one beyond it comes back to the
// edge of what is seen, also on a turned view.
TEST(ScreenToRoom, KeepingInSightClampsOnTheScreen)
{
    TxFillSineTable();
    const ViewCommand straight = View(100, 50, 640, 360, 1280, 720, 0);
    const ViewCommand tilted = View(100, 50, 640, 360, 1280, 720, 3);
    struct Case {
        const char* name;
        const ViewCommand* view;
        ScreenPoint room;
        ScreenPoint screen;  // where the kept point is drawn
    } cases[] = {
        {"inside", &straight, {300, 100}, {400, 100}},
        {"right of the view", &straight, {900, 100}, {1280, 100}},
        {"above and left", &straight, {0, 0}, {0, 0}},
        {"the tilted view's corner", &tilted, {gml::view_screen_to_room(tilted, 1280, 720, {1280, 720})}, {1280, 720}},
        {"beyond the tilted view's corner", &tilted, {1000, 600}, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenPoint kept = gml::view_keep_in_sight(*c.view, 1280, 720, c.room);
        const ScreenPoint drawn = gml::view_room_to_screen(*c.view, 1280, 720, kept);
        EXPECT_NEAR(drawn.x, c.screen.x, 1e-6);
        EXPECT_NEAR(drawn.y, c.screen.y, 1e-6);
    }
}

}  // namespace
