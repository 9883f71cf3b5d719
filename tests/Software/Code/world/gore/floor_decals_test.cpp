// The floor-decal controller in a room: its creation makes the floor
// surface, its room start takes the picture of the room's static floor
// (the floor tile layer drawn only into the picture, every other instance
// deactivated while the room is drawn, objects 1727 and 2332 baked in
// afterwards), its alarm 1 takes it again, its room end frees both
// surfaces, and its draw shows both. The graphics run over a fake back-end,
// so what reached the render list and what the command thread's target was
// are read back.
#include "tests/support/LevelRoom.h"

#include <memory>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/world/gore/FloorDecals.h"
#include "Software/Code/kit/gore/FloorDecalScripts.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "engine/render/RenderTestDoubles.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/RecordedDraws.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/with/WithIterator.h"

namespace qwv2 {
SubsystemTables gore_registrations();
}  // namespace qwv2

namespace {

using namespace choicetest;

// The tile layers the picture deals with, by depth.
constexpr int32_t kLayerDepths[] = {1000, 1002, 3, 1000000};

// What the room frame of a capture found when it drew the controller (the
// only instance left active), and what the command thread's target was
// when the controller and object 2332 were drawn.
struct Seen {
    int32_t controllerDraws = 0;
    bool hidden[4] = {};
    bool drawEnabled = true;
    double viewEnabled = -1, showColour = -1, viewVisible = -1;
    int32_t othersActive = -1;
    int32_t controllerTarget = -2;
    int32_t propDraws = 0;
    int32_t propTarget = -2;
};
Seen g_seen;
std::vector<gml::GMLInstance*>* g_others = nullptr;

void SeeControllerTarget(int32_t) { g_seen.controllerTarget = gml::SurfaceTable::Instance()->CurrentSurface(); }
void SeePropTarget(int32_t) { g_seen.propTarget = gml::SurfaceTable::Instance()->CurrentSurface(); }

bool LayerHidden(int32_t depth)
{
    gml::TileLayer* layer = gml::RoomManager::Instance()->CurrentRoom()->layers.FindLayer(depth);
    return layer == nullptr || layer->hidden != 0;
}

// The controller's draw event, watched.
void WatchedControllerDraw(gml::GMLInstance* self, gml::GMLInstance* other)
{
    ++g_seen.controllerDraws;
    for (size_t i = 0; i < std::size(kLayerDepths); ++i) g_seen.hidden[i] = LayerHidden(kLayerDepths[i]);
    g_seen.drawEnabled = gml::RunekilnGraphics::Instance()->DrawEnabled();
    g_seen.viewEnabled = gml::value_number(&gml::view_enabled_global());
    g_seen.showColour = gml::value_number(&gml::background_showcolour_global());
    g_seen.viewVisible = gml::room_array_number(gml::kViewVisible, 0);
    g_seen.othersActive = 0;
    for (gml::GMLInstance* instance : *g_others) g_seen.othersActive += gml::with_instance_active(instance) ? 1 : 0;
    gml::command_push_int_int(&SeeControllerTarget, 0);
    objFloorDecals_Draw(self, other);
}

void WatchedPropDraw(gml::GMLInstance*, gml::GMLInstance*)
{
    ++g_seen.propDraws;
    gml::command_push_int_int(&SeePropTarget, 0);
}

class FloorDecals : public LevelRoom {
protected:
    // The credits roll controller's stand-in in this world.
    static constexpr ObjectId kCreditsRoll = ObjectId::objTrailMark;

    // The world with the graphics' command side and surfaces; the
    // controller's events as the game registers them, its draw watched, and
    // a draw event for object 2332.
    gml::HeadlessOptions Options() override
    {
        for (const qwv2::EventEntry& entry : qwv2::gore_registrations().events) {
            gml::EventRegistration registration = entry.registration;
            if (registration.type == gml::kEventDraw) registration.handler = &WatchedControllerDraw;
            events_.push_back(registration);
        }
        events_.push_back({ToIndex(ObjectId::objStackedPropLayer), gml::kEventDraw, 0, &WatchedPropDraw});
        lists_[0] = {"floor decals test", events_, {}};
        gml::HeadlessOptions options = LevelRoom::Options();
        options.graphics = options.surfaces = true;
        options.events = lists_;
        return options;
    }

    void SetUp() override
    {
        LevelRoom::SetUp();
        if (HasFatalFailure()) return;
        graphics_ = gml::RunekilnGraphics::Instance();
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        renderer_ = gml::BrasswingRenderer::Instance();
        table_ = gml::SurfaceTable::Instance();

        qwv2::shared::NamedResources named;
        named.objCreditsRoll = ToIndex(kCreditsRoll);
        qwv2::shared::named_resources_pin(named);
        for (int32_t depth : kLayerDepths) room_.layers.AddTileId(0, 0, 0, 0, 0, 16, 16, depth, 1.0f);
        gml::value_set_real(&gml::view_enabled_global(), 1);
        gml::value_set_real(&gml::background_showcolour_global(), 1);
        gml::room_array_set(gml::kViewVisible, 0, 1);
        g_seen = Seen{};
        g_others = &others_;
    }

    void TearDown() override
    {
        graphics_->WaitUntilDrained();
        g_others = nullptr;
        qwv2::shared::named_resources_clear();
        LevelRoom::TearDown();
    }

    // The instances beside the controller: object 1727 with sprite 5 on
    // frame 2, object 2332, a player and a decal.
    void PlaceOthers()
    {
        gml::GMLInstance* piece = Create(ObjectId::object_1727, 40, 60);
        SetBuiltin(piece, gml::kVarSpriteIndex, 5);
        SetBuiltin(piece, gml::kVarImageIndex, 2);
        SetBuiltin(piece, gml::kVarVisible, 1);
        others_ = {piece, Create(ObjectId::objStackedPropLayer), Create(ObjectId::objPlayerWalker),
                   Create(ObjectId::objStainParent)};
    }

    double Own(gml::GMLInstance* instance, VariableId variable) { return VariableNumber(instance, variable); }
    static bool Live(double surface)
    {
        Value id(surface), exists;
        gml::surface_exists(exists.out(), id.get());
        return exists.Number() == 1.0;
    }
    static double Size(gml::GMLValue* (*builtin)(gml::GMLValue*, const gml::GMLValue*), double surface)
    {
        Value id(surface), size;
        builtin(size.out(), id.get());
        return size.Number();
    }
    // The draws in the render list that sample the surface's target.
    size_t DrawsOf(double surface) const
    {
        const TxTexture2d* target = table_->GetSlotTarget(static_cast<int32_t>(surface)).Get();
        size_t n = 0;
        for (const graphicstest::RecordedDraw& draw :
             graphicstest::recorded_draws(renderer_->GetRenderList()->GetData()))
            n += target != nullptr && draw.texture == target ? 1 : 0;
        return n;
    }
    static void Perform(gml::GMLInstance* instance, double type, double subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(instance, instance, t.get(), s.get());
    }

    rendertest::FakeBackEndScope backEnd_;
    gml::RunekilnGraphics* graphics_ = nullptr;
    gml::BrasswingRenderer* renderer_ = nullptr;
    gml::SurfaceTable* table_ = nullptr;
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    std::vector<gml::GMLInstance*> others_;
};

// The creation makes a transparent floor surface of twice the room's size;
// the picture is not taken until the room starts.
TEST_F(FloorDecals, TheCreationMakesTheFloorSurfaceAtTwiceTheRoomsSize)
{
    gml::GMLInstance* controller = Create(ObjectId::objFloorDecals);
    ASSERT_NE(controller, nullptr);
    const double screen = Own(controller, VariableId::screen_surface);
    EXPECT_TRUE(Live(screen));
    EXPECT_EQ(Size(&gml::surface_get_width, screen), 2 * kRoomWidth);
    EXPECT_EQ(Size(&gml::surface_get_height, screen), 2 * kRoomHeight);
    EXPECT_EQ(Own(controller, VariableId::scene_surf), -1234.0);
    graphics_->WaitUntilDrained();
    EXPECT_EQ(table_->TargetDepth(), 0) << "the clear's target is reset";
    Clear(ObjectId::objFloorDecals);
}

// The room start's picture, with and without a credits roll controller:
// the room is drawn into a new room-size surface of slot kind 1 with only
// the controller active, the floor layer shown and the live layers hidden,
// views and the background colour off; afterwards the live layers are
// shown and the floor layer hidden, every instance is active again, object
// 1727 is hidden, object 2332 was drawn once into the picture, and the
// room is drawn through its views again. Automatic drawing comes back on
// unless the credits roll controller exists.
TEST_F(FloorDecals, TheRoomStartTakesThePictureOfTheFloor)
{
    struct Case {
        const char* what;
        bool credits;
    };
    const Case cases[] = {{"a level", false}, {"with the credits roll controller", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_seen = Seen{};
        graphics_->SetDrawEnabled(1);
        PlaceOthers();
        if (c.credits) others_.push_back(Create(kCreditsRoll));
        gml::GMLInstance* controller = Create(ObjectId::objFloorDecals);
        const double screen = Own(controller, VariableId::screen_surface);

        room_.SendRoomStart();
        graphics_->WaitUntilDrained();

        const double scene = Own(controller, VariableId::scene_surf);
        ASSERT_TRUE(Live(scene));
        EXPECT_EQ(Size(&gml::surface_get_width, scene), kRoomWidth);
        EXPECT_EQ(Size(&gml::surface_get_height, scene), kRoomHeight);
        ASSERT_GE(table_->SlotOf(static_cast<int32_t>(scene)), 0);
        EXPECT_EQ(table_->GetSlot(table_->SlotOf(static_cast<int32_t>(scene))).key, 1);

        // The room frame.
        EXPECT_EQ(g_seen.controllerDraws, 1);
        const bool hiddenInFrame[4] = {true, false, false, true};
        const bool hiddenAfter[4] = {false, true, false, false};
        for (size_t i = 0; i < std::size(kLayerDepths); ++i) {
            EXPECT_EQ(g_seen.hidden[i], hiddenInFrame[i]) << "layer " << kLayerDepths[i] << " in the picture";
            EXPECT_EQ(LayerHidden(kLayerDepths[i]), hiddenAfter[i]) << "layer " << kLayerDepths[i] << " after";
        }
        EXPECT_FALSE(g_seen.drawEnabled);
        EXPECT_EQ(g_seen.viewEnabled, 0.0);
        EXPECT_EQ(g_seen.showColour, 0.0);
        EXPECT_EQ(g_seen.viewVisible, 0.0);
        EXPECT_EQ(g_seen.othersActive, 0);
        EXPECT_EQ(g_seen.controllerTarget, static_cast<int32_t>(scene));
        // The controller, left active, draws the floor surface into the
        // picture, but never the picture into itself.
        EXPECT_EQ(DrawsOf(scene), 0u);
        EXPECT_EQ(DrawsOf(screen), 1u);

        // Afterwards.
        EXPECT_EQ(g_seen.propDraws, 1);
        EXPECT_EQ(g_seen.propTarget, static_cast<int32_t>(scene));
        for (gml::GMLInstance* instance : others_) EXPECT_TRUE(gml::with_instance_active(instance));
        EXPECT_EQ(Builtin(others_[0], gml::kVarVisible), 0.0) << "object 1727 is in the picture now";
        EXPECT_EQ(graphics_->DrawEnabled(), !c.credits);
        EXPECT_EQ(gml::value_number(&gml::view_enabled_global()), 1.0);
        EXPECT_EQ(gml::value_number(&gml::background_showcolour_global()), 1.0);
        EXPECT_EQ(gml::room_array_number(gml::kViewVisible, 0), 1.0);
        EXPECT_EQ(table_->TargetDepth(), 0);

        Clear(ObjectId::objFloorDecals);
        for (ObjectId object : {ObjectId::object_1727, ObjectId::objStackedPropLayer, ObjectId::objPlayerParent,
                                ObjectId::objStainParent, kCreditsRoll})
            Clear(object);
        for (int32_t depth : kLayerDepths) room_.layers.ShowLayer(depth);
        graphics_->WaitUntilDrained();
    }
}

// Each capture makes a new surface and keeps the old one (its callers free
// it first); the alarm 1 frees the old picture before it takes a new one.
// The room end frees both surfaces and marks both variables empty, and the
// draw then shows nothing.
TEST_F(FloorDecals, PicturesAreRetakenByTheAlarmAndFreedAtTheRoomsEnd)
{
    gml::GMLInstance* controller = Create(ObjectId::objFloorDecals);
    room_.SendRoomStart();
    const double first = Own(controller, VariableId::scene_surf);
    Value ignored;
    scene_capture_to_surface(ignored.out(), controller, controller);
    const double second = Own(controller, VariableId::scene_surf);
    EXPECT_NE(second, first);
    EXPECT_TRUE(Live(first)) << "the capture itself frees nothing";
    EXPECT_TRUE(Live(second));

    // Surface ids are handed out again once freed, so the old picture's
    // release shows in its slot: counting down, and not the new one's.
    graphics_->WaitUntilDrained();
    const int32_t secondSlot = table_->SlotOf(static_cast<int32_t>(second));
    ASSERT_GE(secondSlot, 0);
    Perform(controller, gml::kEventAlarm, 1);
    graphics_->WaitUntilDrained();
    const double third = Own(controller, VariableId::scene_surf);
    EXPECT_TRUE(Live(third));
    EXPECT_EQ(table_->GetSlot(secondSlot).countdown, gml::SurfaceTable::kReleaseTicks)
        << "the alarm frees the picture it replaces";
    EXPECT_NE(table_->SlotOf(static_cast<int32_t>(third)), secondSlot);
    EXPECT_TRUE(Live(first));

    const double screen = Own(controller, VariableId::screen_surface);
    room_.SendRoomEnd();
    EXPECT_FALSE(Live(screen));
    EXPECT_FALSE(Live(third));
    EXPECT_EQ(Own(controller, VariableId::screen_surface), -1234.0);
    EXPECT_EQ(Own(controller, VariableId::scene_surf), -1234.0);
    graphics_->WaitUntilDrained();
    const size_t draws = graphicstest::recorded_draws(renderer_->GetRenderList()->GetData()).size();
    objFloorDecals_Draw(controller, controller);
    graphics_->WaitUntilDrained();
    EXPECT_EQ(graphicstest::recorded_draws(renderer_->GetRenderList()->GetData()).size(), draws);
    gml::surface_free(Variable(controller, VariableId::scene_surf));
    Clear(ObjectId::objFloorDecals);
}

// The draw shows the picture at scale 1 and the floor surface at scale 0.5,
// both at (0, 0); only under Direct3D (the default back-end) with the
// death and restart controller present at (0.5, 0.5), under OpenGL never.
TEST_F(FloorDecals, TheDrawShowsThePictureAndTheFloorAtHalfScale)
{
    gml::GMLInstance* controller = Create(ObjectId::objFloorDecals);
    room_.SendRoomStart();
    graphics_->WaitUntilDrained();
    const double scene = Own(controller, VariableId::scene_surf);
    const double screen = Own(controller, VariableId::screen_surface);
    struct Case {
        const char* what;
        bool credits;
        int direct3D;
        float offset;
    };
    const Case cases[] = {{"a level", false, 1, 0.0f},
                          {"a level under OpenGL", false, 0, 0.0f},
                          {"with the restart controller", true, 1, 0.5f},
                          {"with the restart controller under OpenGL", true, 0, 0.0f}};
    const int backEnd = TxUseDirect3D();
    bool made = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TxSetUseDirect3D(c.direct3D);
        if (c.credits && !made) made = Create(kCreditsRoll) != nullptr;
        const size_t before = graphicstest::recorded_draws(renderer_->GetRenderList()->GetData()).size();
        objFloorDecals_Draw(controller, controller);
        graphics_->WaitUntilDrained();
        const std::vector<graphicstest::RecordedDraw> draws =
            graphicstest::recorded_draws(renderer_->GetRenderList()->GetData());
        ASSERT_EQ(draws.size(), before + 2);
        struct Expected {
            double surface;
            float width, height;
        };
        const Expected expected[] = {{scene, 1280.0f, 960.0f}, {screen, 1280.0f, 960.0f}};
        for (size_t i = 0; i < 2; ++i) {
            const graphicstest::RecordedDraw& draw = draws[before + i];
            EXPECT_EQ(draw.texture, table_->GetSlotTarget(static_cast<int32_t>(expected[i].surface)).Get()) << i;
            // Texture coordinates, then position and size, then colour.
            ASSERT_GE(draw.fourValues.size(), 3u);
            EXPECT_EQ(draw.fourValues[1],
                      (std::vector<float>{c.offset, c.offset, expected[i].width, expected[i].height}))
                << i;
        }
    }
    TxSetUseDirect3D(backEnd);
    Clear(kCreditsRoll);
    Clear(ObjectId::objFloorDecals);
}

// The step leaves live surfaces alone; a lost picture is taken again, and a
// lost floor surface is made again, empty.
TEST_F(FloorDecals, TheStepRetakesALostPictureAndMakesALostFloorSurface)
{
    gml::GMLInstance* controller = Create(ObjectId::objFloorDecals);
    room_.SendRoomStart();
    const double picture = Own(controller, VariableId::scene_surf);
    const double floor = Own(controller, VariableId::screen_surface);
    Perform(controller, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Own(controller, VariableId::scene_surf), picture) << "nothing lost: nothing made";
    EXPECT_EQ(Own(controller, VariableId::screen_surface), floor);

    gml::surface_free(Variable(controller, VariableId::screen_surface));
    Perform(controller, gml::kEventStep, gml::kStepNormal);
    EXPECT_TRUE(Live(Own(controller, VariableId::screen_surface))) << "the floor surface made again";
    EXPECT_EQ(Size(&gml::surface_get_width, Own(controller, VariableId::screen_surface)), 2 * kRoomWidth);
    EXPECT_EQ(Own(controller, VariableId::scene_surf), picture) << "the picture was not lost";

    const int32_t drawsBefore = g_seen.controllerDraws;
    gml::surface_free(Variable(controller, VariableId::scene_surf));
    Perform(controller, gml::kEventStep, gml::kStepNormal);
    EXPECT_TRUE(Live(Own(controller, VariableId::scene_surf))) << "the picture taken again";
    EXPECT_GT(g_seen.controllerDraws, drawsBefore) << "by drawing the room";
    room_.SendRoomEnd();
    Clear(ObjectId::objFloorDecals);
}

// In the first step after a temporary save was loaded (`saving` 1, as the
// save holds it) both surfaces are made again, the level list is trimmed to
// its saved size and `saving` goes back to 0.
TEST_F(FloorDecals, TheFirstStepAfterALoadMakesBothSurfacesAndRepairsTheLevelList)
{
    gml::GMLInstance* controller = Create(ObjectId::objFloorDecals);
    room_.SendRoomStart();
    Value list;
    gml::ds_list_create(list.out());
    for (int32_t i = 0; i < 3; ++i) {
        Value entry(i), ignored;
        gml::ds_list_add(ignored.out(), list.get(), entry.get());
    }
    gml::value_set_real(gml::script::global(GlobalSlot::level_list), list.Number());
    gml::script::set_global(GlobalSlot::level_list_saved_size, 1);
    gml::script::set_global(GlobalSlot::saving, 1);

    Perform(controller, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(gml::script::global_number(GlobalSlot::saving), 0);
    EXPECT_TRUE(Live(Own(controller, VariableId::screen_surface)));
    EXPECT_TRUE(Live(Own(controller, VariableId::scene_surf)));
    graphics_->WaitUntilDrained();
    EXPECT_GE(table_->SlotOf(static_cast<int32_t>(Own(controller, VariableId::scene_surf))), 0);
    Value size;
    gml::ds_list_size(size.out(), list.get());
    EXPECT_EQ(size.Number(), 1) << "trimmed to its saved size";

    const double retaken = Own(controller, VariableId::scene_surf);
    Perform(controller, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Own(controller, VariableId::scene_surf), retaken) << "once only";
    room_.SendRoomEnd();
    Clear(ObjectId::objFloorDecals);
}

}  // namespace
