// The credits roll controller in a room, its events reached through the
// game's tables: it presents every frame itself (the room drawn into its
// screen-size surface, the effect drawing that surface to the screen), the
// effect's strength follows the player's movement, R restarts after the
// player's death, and the room end gives drawing back. The graphics run
// over the fake back-end; a render context with a watching processor sees
// every clear and draw with the target it went to, so each presented frame
// can be judged.
#include "tests/support/LevelRoom.h"
#include "runekiln/lib/script/ScriptKeys.h"

#include <mutex>
#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "engine/render/RenderTestDoubles.h"
#include "engine/render/TxRenderContext.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/state/LoadRequest.h"

namespace qwv2 {
SubsystemTables credits_registrations();
}  // namespace qwv2

namespace {

using namespace choicetest;

constexpr double kNoSurface = -1234.0;

// What the render thread ran: clears and draws with the target bound at
// the time (null: the window) and, for draws, the texture on stage 0.
struct RenderEvent {
    bool clear = false;
    const void* target = nullptr;
    const void* texture = nullptr;
    float colour[4] = {};
};

class FrameWatcher : public rendertest::RecordingProcessor {
public:
    void Clear(TxRenderListData& data, const TxRenderCommand& c) override
    {
        RenderEvent event;
        event.clear = true;
        event.target = GetBoundRenderTarget();
        if (c.w2 < data.dataBlocks.size())
            for (int i = 0; i < 4; ++i) event.colour[i] = data.dataBlocks[c.w2].values[i];
        Add(event);
    }
    void DrawIndexed(TxRenderListData&, const TxRenderCommand&) override { AddDraw(); }
    void DrawArrays(TxRenderListData&, const TxRenderCommand&) override { AddDraw(); }
    std::vector<RenderEvent> Take()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        std::vector<RenderEvent> taken;
        taken.swap(events_);
        return taken;
    }

private:
    void AddDraw()
    {
        RenderEvent event;
        event.target = GetBoundRenderTarget();
        event.texture = GetBoundTexture(0);
        Add(event);
    }
    void Add(const RenderEvent& event)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        events_.push_back(event);
    }
    std::mutex mutex_;
    std::vector<RenderEvent> events_;
};

// One presented frame: whether the last thing done to the picture before
// it went to the window was a clear to opaque black.
struct Presented {
    bool plainBlack = false;
};

// The frames presented in the events: a present draws the picture (the
// texture it samples) into the window.
std::vector<Presented> presented_frames(const std::vector<RenderEvent>& events)
{
    std::vector<Presented> frames;
    size_t from = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].clear || events[i].target != nullptr) continue;
        const void* picture = events[i].texture;
        Presented frame;
        for (size_t j = i; j-- > from;) {
            if (events[j].target != picture) continue;
            const float* c = events[j].colour;
            frame.plainBlack = events[j].clear && c[0] == 0.0f && c[1] == 0.0f && c[2] == 0.0f && c[3] == 1.0f;
            break;
        }
        frames.push_back(frame);
        from = i + 1;
    }
    return frames;
}

class CreditsRoll : public LevelRoom {
protected:
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = LevelRoom::Options();
        options.saves = true;
        return options;
    }

    // The renderer records into a watched context; the runtime's graphics
    // have none of their own.
    void SetUp() override
    {
        LevelRoom::SetUp();
        watcher_ = new FrameWatcher();
        context_ = TxPointer<TxRenderContext>(new TxRenderContext(1, TxPointer<TxRenderListProcessor>(watcher_), true));
        ASSERT_TRUE(gml::BrasswingRenderer::Create(context_));
        ASSERT_TRUE(gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>()));
        graphics_ = gml::RunekilnGraphics::Instance();
        graphics_->StartRendering();
        ASSERT_TRUE(gml::SurfaceTable::Create());
        table_ = gml::SurfaceTable::Instance();
        ASSERT_TRUE(gml::RKSaveManager::Instance()->CreateBuffer(TxString("tempsave"), 64));

        std::vector<gml::EventRegistration> events;
        for (const qwv2::EventEntry& entry : qwv2::credits_registrations().events) events.push_back(entry.registration);
        worldsupport::build_event_tables("credits roll test", events);
        gml::value_set_real(&gml::restart_request_global(), 0.0);
        gml::room_array_set(gml::kViewWPort, 0, 1280);
        gml::room_array_set(gml::kViewHPort, 0, 720);
        graphics_->SetDrawEnabled(1);
    }

    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objCreditsRoll, ObjectId::objDeadBody, ObjectId::objPlayerParent})
            Clear(object);
        graphics_->WaitUntilDrained();
        gml::SurfaceTable::Destroy();
        gml::RunekilnGraphics::Destroy();
        context_->WaitIdle();
        context_.Release();
        gml::value_destroy(&gml::load_request_global());
        gml::value_clear(&gml::load_request_global());
        LevelRoom::TearDown();
    }

    // The events the render thread has run so far.
    std::vector<RenderEvent> Rendered()
    {
        graphics_->WaitUntilDrained();
        context_->WaitIdle();
        return watcher_->Take();
    }

    static void Perform(gml::GMLInstance* instance, double type, double subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(instance, instance, t.get(), s.get());
    }
    static void Step(gml::GMLInstance* controller) { Perform(controller, gml::kEventStep, 0); }
    static void PressR(gml::GMLInstance* controller) { Perform(controller, gml::kEventKeyPress, gml::script::kVkR); }

    double Own(gml::GMLInstance* instance, VariableId variable) { return VariableNumber(instance, variable); }
    static bool Live(double surface)
    {
        Value id(surface), exists;
        gml::surface_exists(exists.out(), id.get());
        return exists.Number() == 1.0;
    }
    static bool LoadRequested()
    {
        const TxString* name = gml::value_text(&gml::load_request_global());
        return name != nullptr && std::string(name->CStr()) == "tempsave";
    }
    static bool RestartRequested() { return gml::value_number(&gml::restart_request_global()) == 1.0; }
    static void SetCheckpoint(bool present)
    {
        gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present = present ? 1 : 0;
    }

    rendertest::FakeBackEndScope backEnd_{true};
    FrameWatcher* watcher_ = nullptr;
    TxPointer<TxRenderContext> context_;
    gml::RunekilnGraphics* graphics_ = nullptr;
    gml::SurfaceTable* table_ = nullptr;
};

// The creation: a screen-size surface of target kind 7, drawing off, the
// counters at 0; the credit texts are set up only in the credits room.
TEST_F(CreditsRoll, TheCreationMakesTheScreenSurfaceAndTakesTheFrames)
{
    struct Case {
        RoomId room;
        bool texts;
    };
    const Case cases[] = {{RoomId::rmCreditsRoom, true}, {RoomId::room_93, false}, {RoomId::room_384, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.room));
        EnterRoom(c.room);
        graphics_->SetDrawEnabled(1);
        gml::GMLInstance* controller = Create(ObjectId::objCreditsRoll);
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(graphics_->DrawEnabled());
        const double surface = Own(controller, VariableId::screen_surface);
        ASSERT_TRUE(Live(surface));
        Value id(surface), width, height;
        gml::surface_get_width(width.out(), id.get());
        gml::surface_get_height(height.out(), id.get());
        EXPECT_EQ(width.Number(), gml::graphics_base_width());
        EXPECT_EQ(height.Number(), gml::graphics_base_height());
        graphics_->WaitUntilDrained();
        const int32_t slot = table_->SlotOf(static_cast<int32_t>(surface));
        ASSERT_GE(slot, 0);
        EXPECT_EQ(table_->GetSlot(slot).key, 7);
        EXPECT_EQ(Own(controller, VariableId::phase), 0.0);
        EXPECT_EQ(Own(controller, VariableId::effect_level), 0.0);
        EXPECT_EQ(Own(controller, VariableId::clear_pending), 0.0);
        EXPECT_EQ(Own(controller, VariableId::credits_active), 0.0);
        const bool textsSetUp =
            gml::value_tag(Variable(controller, VariableId::credits_done)) != gml::ValueTag::Undefined;
        EXPECT_EQ(textsSetUp, c.texts);
        gml::surface_free(Variable(controller, VariableId::screen_surface));
        Clear(ObjectId::objCreditsRoll);
    }
}

// The room start presents a black frame; the first step clears to black
// after the effect's drawing, so the second frame is black too; from then
// on every step presents the room through the effect.
TEST_F(CreditsRoll, TheFirstTwoPresentedFramesArePlainBlack)
{
    gml::GMLInstance* controller = Create(ObjectId::objCreditsRoll);
    ASSERT_NE(controller, nullptr);
    Rendered();
    room_.SendRoomStart();
    EXPECT_EQ(Own(controller, VariableId::clear_pending), 1.0);
    for (int i = 0; i < 3; ++i) Step(controller);
    const std::vector<Presented> frames = presented_frames(Rendered());
    ASSERT_EQ(frames.size(), 4u) << "the room start and each step present once";
    const bool black[] = {true, true, false, false};
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].plainBlack, black[i]) << "frame " << i + 1;
    EXPECT_EQ(Own(controller, VariableId::clear_pending), 0.0);
    EXPECT_EQ(Own(controller, VariableId::phase), 3.0);
    EXPECT_FALSE(graphics_->DrawEnabled());
}

// A surface lost (as after a device reset) is made again by the next step,
// and that step still presents its frame.
TEST_F(CreditsRoll, ALostSurfaceIsMadeAgainAndTheFrameStillPresented)
{
    gml::GMLInstance* controller = Create(ObjectId::objCreditsRoll);
    room_.SendRoomStart();
    Step(controller);
    Rendered();
    Value lost(Own(controller, VariableId::screen_surface));
    gml::surface_free(lost.get());
    ASSERT_FALSE(Live(Own(controller, VariableId::screen_surface)));

    Step(controller);
    EXPECT_TRUE(Live(Own(controller, VariableId::screen_surface)));
    const std::vector<Presented> frames = presented_frames(Rendered());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FALSE(frames[0].plainBlack) << "the room is shown again";
}

// The effect's strength: 5 at rest, 5 plus both speeds at once while the
// player runs, 5 once a dead body lies in the room; a fall takes the target
// at once, and only a rise that passes the target stays above it, by less
// than the rise step.
TEST_F(CreditsRoll, TheEffectFollowsHowFastThePlayerMoves)
{
    struct Case {
        const char* what;
        bool player;
        double speedX, speedY;
        bool deadBody;
        double before;
        double expected;
    };
    const Case cases[] = {
        {"standing still", true, 0, 0, false, 0.0, 5.0},
        {"running", true, 3, -4, false, 5.0, 12.0},
        {"running, from far below", true, -2.5, 0.5, false, 0.0, 8.0},
        {"stopping", true, 0, 0, false, 12.0, 5.0},
        {"a dead body beside a running player", true, 3, 4, true, 12.0, 5.0},
        {"no player", false, 0, 0, false, 9.0, 5.0},
        {"a rise passing the target", true, 0.01, 0, false, 5.0, 5.02},
        {"a rise landing on the target", true, 0.025, 0, false, 5.0, 5.025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* controller = Create(ObjectId::objCreditsRoll);
        room_.SendRoomStart();
        if (c.player) {
            gml::GMLInstance* player = Create(ObjectId::objPlayerWalker);
            gml::value_set_real(Variable(player, VariableId::move_speed_x), c.speedX);
            gml::value_set_real(Variable(player, VariableId::move_speed_y), c.speedY);
        }
        if (c.deadBody) Create(ObjectId::objDeadBody);
        gml::value_set_real(Variable(controller, VariableId::effect_level), c.before);
        Step(controller);
        EXPECT_NEAR(Own(controller, VariableId::effect_level), c.expected, 1e-12);
        EXPECT_GE(Own(controller, VariableId::effect_level), Own(controller, VariableId::effect_target));
        EXPECT_LT(Own(controller, VariableId::effect_level) - Own(controller, VariableId::effect_target), 0.025);
        gml::surface_free(Variable(controller, VariableId::screen_surface));
        for (ObjectId object : {ObjectId::objCreditsRoll, ObjectId::objDeadBody, ObjectId::objPlayerParent})
            Clear(object);
    }
}

// R does nothing until the player is dead; then it loads the checkpoint
// when there is one, and otherwise restarts the whole game.
TEST_F(CreditsRoll, RRestartsOnlyAfterThePlayersDeath)
{
    struct Case {
        const char* what;
        bool deadBody;
        bool checkpoint;
        bool load, restart;
    };
    const Case cases[] = {
        {"alive, with a checkpoint", false, true, false, false},
        {"alive, without one", false, false, false, false},
        {"dead, with a checkpoint", true, true, true, false},
        {"dead, without one", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* controller = Create(ObjectId::objCreditsRoll);
        Create(ObjectId::objPlayerWalker);
        if (c.deadBody) Create(ObjectId::objDeadBody);
        SetCheckpoint(c.checkpoint);
        gml::value_set_real(&gml::restart_request_global(), 0.0);
        gml::value_set_real(&gml::load_request_global(), 0.0);
        graphics_->SetDrawEnabled(0);

        PressR(controller);
        EXPECT_EQ(LoadRequested(), c.load);
        EXPECT_EQ(RestartRequested(), c.restart);
        gml::surface_free(Variable(controller, VariableId::screen_surface));
        for (ObjectId object : {ObjectId::objCreditsRoll, ObjectId::objDeadBody, ObjectId::objPlayerParent})
            Clear(object);
    }
}

// The room end frees the surface and gives drawing back to the
// application, unless the player parent's first instance goes on into the
// next room.
TEST_F(CreditsRoll, TheRoomEndGivesTheFramesBackUnlessThePlayerPersists)
{
    struct Case {
        const char* what;
        bool player;
        double persistent;
        bool drawing;
    };
    const Case cases[] = {
        {"no player", false, 0, true},
        {"a player of this room", true, 0, true},
        {"a persistent player", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* controller = Create(ObjectId::objCreditsRoll);
        if (c.player) SetBuiltin(Create(ObjectId::objPlayerWalker), gml::kVarPersistent, c.persistent);
        room_.SendRoomStart();
        Step(controller);
        const double surface = Own(controller, VariableId::screen_surface);
        ASSERT_FALSE(graphics_->DrawEnabled());

        room_.SendRoomEnd();
        EXPECT_EQ(graphics_->DrawEnabled(), c.drawing);
        EXPECT_FALSE(Live(surface));
        EXPECT_EQ(Own(controller, VariableId::screen_surface), kNoSurface);
        for (ObjectId object : {ObjectId::objCreditsRoll, ObjectId::objPlayerParent}) Clear(object);
        graphics_->SetDrawEnabled(1);
    }
}

}  // namespace
