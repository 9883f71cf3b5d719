// The film burns' world: the title cards' world with the tick manager, so
// that an update step runs the step events and the alarms as the game does,
// the special rooms and the transition room in the room table, and the
// render list of the fake back-end to look at after a frame.
#pragma once

#include "CardsWorld.h"

#include <vector>

#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "tests/runekiln/lib/graphics/RecordedDraws.h"

namespace cardstest {

class FilmBurnWorld : public CardsWorld {
protected:
    static constexpr double kCameraLeft = 40;
    static constexpr double kCameraTop = 20;

    std::vector<int32_t> Rooms() override
    {
        return {kRoomIndex,
                ToIndex(RoomId::rmNoPauseA),
                ToIndex(RoomId::room_268),
                ToIndex(RoomId::rmNoPauseB),
                ToIndex(RoomId::room_274),
                ToIndex(RoomId::rmSceneTitleCard)};
    }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = CardsWorld::Options();
        options.ticks = options.instances = true;
        return options;
    }
    void SetUp() override
    {
        CardsWorld::SetUp();
        if (HasFatalFailure()) return;
        gml::value_set_real(gml::value_element(Global(GlobalSlot::camera_left), 0), kCameraLeft);
        gml::value_set_real(gml::value_element(Global(GlobalSlot::camera_top), 0), kCameraTop);
        gml::value_set_string(&gml::working_directory_global(), TxString("C:\\game"));
    }
    void TearDown() override
    {
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        CardsWorld::TearDown();
    }

    // One tick of the game for the burn: its draw, then the update phases
    // (step events and alarms of every instance).
    static void Tick(gml::GMLInstance* burn)
    {
        Draw(burn);
        gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0);
    }
    static int32_t AlarmSteps(gml::GMLInstance* instance, int32_t n)
    {
        return gml::instance_alarm_steps(instance->alarms, n);
    }
    // The draws of the last frame that sample the surface's target.
    static size_t DrawsOf(double surface)
    {
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        const TxTexture2d* target = gml::SurfaceTable::Instance()->GetSlotTarget(static_cast<int32_t>(surface)).Get();
        size_t n = 0;
        for (const graphicstest::RecordedDraw& draw :
             graphicstest::recorded_draws(gml::BrasswingRenderer::Instance()->GetRenderList()->GetData()))
            n += target != nullptr && draw.texture == target ? 1 : 0;
        return n;
    }
};

}  // namespace cardstest
