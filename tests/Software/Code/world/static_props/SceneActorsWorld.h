// A level room for the scene actors of the static props: the controller's
// world with the static props' tables, the sine table, every object drawn
// and collided with a 16 x 16 sprite centred on its origin, and view 0 of
// 640 x 360 at (0, 0); the sprite constants bound, with the sprite tables
// built over them.
#pragma once

#include "tests/support/ControllerRoom.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace sceneactorstest {

using namespace controllertest;

class SceneActorsWorld : public ControllerRoom {
protected:
    SceneActorsWorld() : ControllerRoom(kActorSubsystems) {}
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerRoom::Options();
        options.sineTable = true;
        options.tables = [](gml::ResourceDatabase& data) {
            data.SetObjects(worldsupport::level_object_records());
            worldsupport::use_square_sprites(data, 16);
        };
        return options;
    }
    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        BindSpriteConstants();
        gml::room_array_set(gml::kViewXView, 0, 0);
        gml::room_array_set(gml::kViewYView, 0, 0);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
    }

    void TearDown() override
    {
        UnbindSpriteConstants();
        ControllerRoom::TearDown();
    }

    static constexpr qwv2::SubsystemTablesFunction kActorSubsystems[] = {&qwv2::base_registrations,
                                                                         &qwv2::static_props_registrations};
};

}  // namespace sceneactorstest
