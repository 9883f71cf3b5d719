// The room frame over the room manager: view 0 is set up on the graphics
// command thread from the view globals and undone by the end of the frame,
// and a frame presents only the room that stays current while drawing is
// on.
#include "runekiln/lib/resources/room_world.h"

#include <cstring>
#include <functional>

#include "engine/render/TxRenderContext.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

// Graphics command thread: the stacks as a probe command found them.
struct StacksSeen {
    size_t viewports = 0;
    size_t projections = 0;
    size_t transforms = 0;
    float projection[16] = {};
};
StacksSeen g_seen;

void LookAtStacks(int32_t)
{
    gml::GraphicsStateStacks& stacks = gml::RunekilnGraphics::Instance()->Stacks();
    g_seen.viewports = stacks.ViewportDepth();
    g_seen.projections = stacks.ProjectionDepth();
    g_seen.transforms = stacks.TransformDepth();
    std::memcpy(g_seen.projection, stacks.TopProjection(), sizeof g_seen.projection);
}

class RoomFrameTest : public rk_test::RoomWorld {
protected:
    void SetUp() override
    {
        RoomWorld::SetUp();
        g_seen = StacksSeen{};
        ASSERT_TRUE(gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>()));
        graphics_ = gml::RunekilnGraphics::Instance();
    }
    void TearDown() override
    {
        gml::RunekilnGraphics::Destroy();
        RoomWorld::TearDown();
    }

    void Probe()
    {
        gml::command_push_int_int(&LookAtStacks, 0);
        graphics_->WaitUntilDrained();
    }

    gml::RunekilnGraphics* graphics_ = nullptr;
};

TEST_F(RoomFrameTest, ViewZeroIsSetUpFromTheViewGlobalsAndUndoneByTheFrame)
{
    ASSERT_TRUE(Enter(0));
    gml::value_set_real(&gml::view_enabled_global(), 1.0);
    gml::room_array_set(gml::kViewXView, 0, 40.0);
    gml::room_array_set(gml::kViewYView, 0, 30.0);
    gml::room_array_set(gml::kViewWView, 0, 320.0);
    gml::room_array_set(gml::kViewHView, 0, 180.0);
    gml::room_array_set(gml::kViewWPort, 0, 640.0);
    gml::room_array_set(gml::kViewHPort, 0, 360.0);
    gml::room_array_set(gml::kViewAngle, 0, 0.0);

    Rooms().ApplyView(0);
    Probe();
    EXPECT_EQ(g_seen.viewports, 1u);
    EXPECT_EQ(g_seen.projections, 1u);
    EXPECT_EQ(g_seen.transforms, 1u);
    gml::ViewCommand command;
    command.xView = 40;
    command.yView = 30;
    command.wView = 320;
    command.hView = 180;
    command.wPort = 640.0;
    command.hPort = 360.0;
    const gml::ViewSetup setup = gml::RoomManager::ComputeViewSetup(command, graphics_->GetTargetWidth(),
                                                                    graphics_->GetTargetHeight(), TxUseDirect3D() != 0);
    float expected[16];
    std::memcpy(expected, setup.projection.rows, sizeof expected);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(g_seen.projection[i], expected[i]) << "element " << i;
    graphics_->PopTransform();
    graphics_->PopProjection();
    graphics_->PopViewport();

    // The frame's own pushes are popped again (a present may start the
    // default target's state over, which keeps its depth).
    for (double views : {1.0, 0.0}) {
        SCOPED_TRACE(views == 1.0 ? "views on" : "views off");
        gml::value_set_real(&gml::view_enabled_global(), views);
        gml::DrawRoomFrame(0);
        Probe();
        const StacksSeen before = g_seen;
        gml::DrawRoomFrame(0);
        Probe();
        EXPECT_EQ(g_seen.viewports, before.viewports);
        EXPECT_EQ(g_seen.projections, before.projections);
        EXPECT_EQ(g_seen.transforms, before.transforms);
    }
}

// The view command carries the room's background fill as the game thread
// saw it when it recorded the frame: the graphics command thread never reads
// the room's globals, which the game thread rewrites as soon as it enters
// the next room, while the frame may still be drawing. (Under
// ThreadSanitizer a read of those globals on the command thread shows here
// as a race with the room change.)
TEST_F(RoomFrameTest, TheViewFillIsRecordedWithTheFrameItBelongsTo)
{
    ASSERT_TRUE(Enter(0));
    gml::value_set_real(&gml::view_enabled_global(), 1.0);
    gml::room_array_set(gml::kViewWView, 0, 320.0);
    gml::room_array_set(gml::kViewHView, 0, 180.0);
    gml::room_array_set(gml::kViewWPort, 0, 640.0);
    gml::room_array_set(gml::kViewHPort, 0, 360.0);
    for (int32_t room : {2, 0, 2, 0}) {
        SCOPED_TRACE(room);
        gml::value_set_real(&gml::background_showcolour_global(), 1.0);
        gml::value_set_real(&gml::background_colour_global(), 0x203040);
        gml::DrawRoomFrame(0);
        // Entering the room sets its background globals at once, without
        // waiting for the frame's commands.
        ASSERT_TRUE(Enter(room));
        graphics_->WaitUntilDrained();
    }
}

// The present of a frame flushes the destroy queue: an instance destroyed
// before the frame is freed exactly when the frame presents. (While a room
// change is pending the draw walk itself flushes the queue, so those frames
// cannot be told apart this way.)
TEST_F(RoomFrameTest, OnlyTheRoomThatStaysCurrentIsPresented)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> after;
        bool presented;
    };
    const Case cases[] = {
        {"the current room", [] {}, [] {}, true},
        {"drawing switched off", [this] { graphics_->SetDrawEnabled(0); }, [this] { graphics_->SetDrawEnabled(1); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Room 0 entered afresh, with its placed instances.
        ASSERT_TRUE(Enter(2));
        ASSERT_TRUE(Enter(0));
        constexpr int32_t kVictim = 100001;
        ASSERT_NE(Find(kVictim), nullptr);
        gml::instance_destroy(Find(kVictim));
        c.before();
        gml::DrawRoomFrame(0);
        graphics_->WaitUntilDrained();
        EXPECT_EQ(Instances().FindById(kVictim) == nullptr, c.presented);
        c.after();
        Instances().FlushDestroyQueue();
    }
}

}  // namespace
