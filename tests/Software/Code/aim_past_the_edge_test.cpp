// The aim at every mouse sensitivity, with the game's own handlers in the
// demo level: while the player aims the pointer is held (hidden and
// confined to the window), and the mouse's motion is the device's, which
// goes on past the screen's edge where the place the window system reports
// stops. The crosshair moves by that motion times the sensitivity and is
// kept on the screen, so motion toward an edge brings it to that edge of
// the view, whatever the sensitivity. Before, the aim moved only as far as
// the pointer's place could go: at the lowest sensitivity a quarter of the
// way from where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Software/Code/DemoLevel.h"
#include "Software/Code/base/ControlNatives.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/window/RawInput.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

#include <SDL2/SDL.h>

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;

constexpr int32_t kLevelRoom = 179;
// The device's motion in one frame, and the frames it may take.
constexpr int kMotionPerFrame = 100;
constexpr int kFrameLimit = 80;

class AimPastTheEdge : public demolevel::DemoRoomTest<kLevelRoom> {
protected:
    static double W() { return gml::graphics_base_width(); }
    static double H() { return gml::graphics_base_height(); }
    // Where the crosshair was drawn in the last frame, on the screen.
    static gml::ScreenPoint Crosshair()
    {
        gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
        if (controller == nullptr) return {-1e9, -1e9};
        return gml::room_to_screen({X(controller), Y(controller)}, 0);
    }
};

// How each back-end hands the held mouse's motion over: the raw-input
// record the window layer makes of SDL's motion event, or SDL's event
// itself. Either way SDL reports the place stopped at the window's edge.
struct BackEnd {
    const char* name;
    std::function<void(TxPCInputManager&, int32_t x, int32_t y, int32_t dx, int32_t dy)> move;
};

const BackEnd kBackEnds[] = {
    {"Direct3D",
     [](TxPCInputManager& input, int32_t x, int32_t y, int32_t dx, int32_t dy) {
         SDL_Event motion{};
         motion.type = SDL_MOUSEMOTION;
         motion.motion.x = x;
         motion.motion.y = y;
         motion.motion.xrel = dx;
         motion.motion.yrel = dy;
         platform::RawInput raw;
         ASSERT_TRUE(platform::RawInputFromSdlEvent(motion, raw, platform::MotionRecord::Relative));
         input.OnRawInputRecord(raw);
     }},
    {"OpenGL",
     [](TxPCInputManager& input, int32_t x, int32_t y, int32_t dx, int32_t dy) {
         input.OnSdlMouseMotion(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dx),
                                static_cast<float>(dy), true);
     }},
};

TEST_F(AimPastTheEdge, MotionTowardEachEdgeBringsTheCrosshairToItAtEverySensitivity)
{
    demolevel::take_away_enemies();
    // The view's port as it is fitted to the screen.
    const gml::ViewSetup setup = gml::RoomManager::ComputeViewSetup(gml::view_command_of(0), static_cast<int32_t>(W()),
                                                                    static_cast<int32_t>(H()), true);
    const double left = setup.viewport[0], top = setup.viewport[1];
    const double right = left + setup.viewport[2], bottom = top + setup.viewport[3];
    struct Edge {
        const char* name;
        int32_t dx, dy;
        // The screen coordinate that reaches the edge, and where it lies.
        bool horizontal;
        double at;
    };
    const Edge edges[] = {
        {"right", 1, 0, true, right},
        {"bottom", 0, 1, false, bottom},
        {"left", -1, 0, true, left},
        {"top", 0, -1, false, top},
    };
    // The sensitivities as the options store them (0 to 100).
    for (const int stored : {0, 25, 50, 59, 100}) {
        script::Value value(stored * 0.01), ignored;
        sensitivity_set(ignored.out(), value.get());
        for (const BackEnd& backEnd : kBackEnds) {
            for (const Edge& edge : edges) {
                SCOPED_TRACE(testing::Message() << "sensitivity " << stored << ", " << backEnd.name << ", toward the "
                                                << edge.name << " edge");
                ASSERT_TRUE(gml::InputManager::Get().Aiming()) << "the player aims: the pointer is held";
                // The place SDL reports: the window's edge the motion pushes at.
                const int32_t x = edge.dx > 0 ? static_cast<int32_t>(W()) - 1 : edge.dx < 0 ? 0 : 640;
                const int32_t y = edge.dy > 0 ? static_cast<int32_t>(H()) - 1 : edge.dy < 0 ? 0 : 360;
                const auto reached = [&] {
                    const gml::ScreenPoint drawn = Crosshair();
                    return std::abs((edge.horizontal ? drawn.x : drawn.y) - edge.at) <= 1.0;
                };
                int frames = 0;
                while (!reached() && frames++ < kFrameLimit) {
                    ASSERT_NO_FATAL_FAILURE(
                        backEnd.move(*Input(), x, y, edge.dx * kMotionPerFrame, edge.dy * kMotionPerFrame));
                    Tick();
                }
                const gml::ScreenPoint drawn = Crosshair();
                EXPECT_TRUE(reached()) << "the crosshair drawn at " << drawn.x << ", " << drawn.y;
            }
        }
    }
}

}  // namespace
