// The graphics context without a window: recording on the game thread,
// the graphics command thread running the commands in order, the command
// block when a tick records more than it holds, the state stacks on the
// renderer, and the display and colour built-ins.
#include "engine/render/RenderTestDoubles.h"

#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RecordedArgs.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/TextureRecord.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SpriteManager.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using gml::GMLValue;

GMLValue CommandReal(double n)
{
    GMLValue v;
    gml::value_init_real(&v, n);
    return v;
}

// Graphics command thread: what the recorded commands were given.
struct Received {
    float real = 0.0f;
    int32_t integer = 0;
    bool flag = false;
    double red = 0.0, green = 0.0, blue = 0.0;
};
Received g_received;
std::vector<int32_t> g_order;

void ReceiveConverted(float real, int32_t integer, bool flag, const gml::GMLColor& colour)
{
    g_received = Received{real, integer, flag, colour.red, colour.green, colour.blue};
}

void ReceiveOrder(int32_t n) { g_order.push_back(n); }

// A command far larger than the usual ones: the block runs full after a
// few hundred of them.
struct BulkyPayload {
    int32_t words[1024];
};
std::vector<int32_t> g_bulkySeen;
int32_t g_bulkyDamaged = 0;

void ReceiveBulky(const BulkyPayload& payload)
{
    for (int32_t w : payload.words)
        if (w != payload.words[0]) ++g_bulkyDamaged;
    g_bulkySeen.push_back(payload.words[0]);
}

TxString g_text;
void ReceiveText(const TxString& text) { g_text = text; }

// Holds the command thread until the test opens it.
rendertest::Gate* g_gate = nullptr;
void WaitAtGate(int32_t) { g_gate->Wait(); }

class GraphicsCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_order.clear();
        g_bulkySeen.clear();
        g_bulkyDamaged = 0;
        ASSERT_TRUE(gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>()));
        graphics_ = gml::RunekilnGraphics::Instance();
    }
    void TearDown() override { gml::RunekilnGraphics::Destroy(); }

    gml::RunekilnGraphics* graphics_ = nullptr;
};

// Recording converts each script value to its stored type: reals round to
// float, integers truncate toward zero, flags are value > 0, colours keep
// the low 24 bits of their truncated value.
TEST_F(GraphicsCommands, RecordingConvertsEachArgumentToItsStoredType)
{
    struct Case {
        const char* what;
        double real, integer, flag, colour;
        float storedReal;
        int32_t storedInteger;
        bool storedFlag;
        double red, green, blue;
    };
    const Case cases[] = {
        {"plain values", 1.5, 3.0, 1.0, 0x0000FF, 1.5f, 3, true, 1.0, 0.0, 0.0},
        {"negative integers truncate toward zero", 0.1, -2.7, 0.5, 0x00FF00, 0.1f, -2, true, 0.0, 1.0, 0.0},
        {"zero and negative flags are false", -3.25, 7.9, 0.0, 0xFF0000, -3.25f, 7, false, 0.0, 0.0, 1.0},
        {"a negative flag is false", 0.0, 0.0, -1.0, 0.0, 0.0f, 0, false, 0.0, 0.0, 0.0},
        {"colours keep their low 24 bits", 0.0, 0.0, 1.0, 16777216.0 + 0x0000FF, 0.0f, 0, true, 1.0, 0.0, 0.0},
        {"a fractional colour truncates", 0.0, 0.0, 1.0, 255.9, 0.0f, 0, true, 1.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GMLValue real = CommandReal(c.real), integer = CommandReal(c.integer), flag = CommandReal(c.flag),
                       colour = CommandReal(c.colour);
        gml::record_frame_command(&ReceiveConverted, gml::recorded_float(&real), gml::recorded_int(&integer),
                                  gml::recorded_flag(&flag), gml::recorded_colour(&colour));
        graphics_->WaitUntilDrained();
        EXPECT_EQ(g_received.real, c.storedReal);
        EXPECT_EQ(g_received.integer, c.storedInteger);
        EXPECT_EQ(g_received.flag, c.storedFlag);
        EXPECT_DOUBLE_EQ(g_received.red, c.red);
        EXPECT_DOUBLE_EQ(g_received.green, c.green);
        EXPECT_DOUBLE_EQ(g_received.blue, c.blue);
    }
}

TEST_F(GraphicsCommands, CommandsRunInRecordingOrderAndTheTicksEndStartsTheBlockOver)
{
    uint8_t* start = graphics_->CommandFrames().GetCursor();
    for (int32_t n = 0; n < 20000; ++n) gml::command_push_int_int(&ReceiveOrder, n);
    graphics_->FinishCommandFrame();
    ASSERT_EQ(g_order.size(), 20000u);
    for (int32_t n = 0; n < 20000; ++n) ASSERT_EQ(g_order[static_cast<size_t>(n)], n);
    EXPECT_EQ(graphics_->CommandFrames().GetCursor(), start);
}

// More than the 2 MiB block in one tick: the recorder waits until the
// command thread has run everything in the block and goes on at its start.
// No command's stored arguments are overwritten before it has run, and no
// memory past the block is used (the sanitizers would see it).
TEST_F(GraphicsCommands, ATickThatOutgrowsTheCommandBlockWaitsForItAndContinuesAtItsStart)
{
    constexpr int32_t kCommands = 1200;  // about 4.8 MiB of arguments
    for (int32_t n = 0; n < kCommands; ++n) {
        BulkyPayload payload;
        for (int32_t& w : payload.words) w = n;
        gml::record_frame_command(&ReceiveBulky, payload);
    }
    graphics_->WaitUntilDrained();
    ASSERT_EQ(g_bulkySeen.size(), static_cast<size_t>(kCommands));
    for (int32_t n = 0; n < kCommands; ++n) EXPECT_EQ(g_bulkySeen[static_cast<size_t>(n)], n);
    EXPECT_EQ(g_bulkyDamaged, 0);
    const TxFrameAllocator& frames = graphics_->CommandFrames();
    EXPECT_GE(frames.GetCursor(), frames.GetBlock());
    EXPECT_LE(frames.GetCursor(), frames.GetBlock() + frames.GetSize());
}

// A quit during the loading wait shuts down without a started frame: the
// end of rendering then records nothing.
TEST_F(GraphicsCommands, EndingRenderingThatNeverStartedRecordsNothing)
{
    uint8_t* before = graphics_->CommandFrames().GetCursor();
    graphics_->EndRendering();
    EXPECT_EQ(graphics_->CommandFrames().GetCursor(), before);
    EXPECT_FALSE(graphics_->RenderingStarted());
    graphics_->StartRendering();
    EXPECT_TRUE(graphics_->RenderingStarted());
    graphics_->EndRendering();
    EXPECT_FALSE(graphics_->RenderingStarted());
}

// A text argument is recorded as its string form, copied into the command:
// a number becomes its text instead of being read as a string, and a string
// released before the command runs is still drawn as it was.
TEST_F(GraphicsCommands, TextArgumentsAreRecordedAsTheirStringForm)
{
    struct Case {
        const char* what;
        const char* text;  // null: the number
        double number;
        const char* recorded;
    };
    const Case cases[] = {
        {"a string", "Score", 0.0, "Score"},
        {"an empty string", "", 0.0, ""},
        {"a string of digits", "007", 0.0, "007"},
        {"a whole number", nullptr, 3.0, "3"},
        {"a fraction", nullptr, 2.5, "2.5"},
        {"a negative number", nullptr, -12.0, "-12"},
        {"zero", nullptr, 0.0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rendertest::Gate gate;
        g_gate = &gate;
        gml::command_push_int_int(&WaitAtGate, 0);
        GMLValue text;
        if (c.text != nullptr) gml::value_init_string(&text, TxString(c.text));
        else gml::value_init_real(&text, c.number);
        gml::record_frame_command(&ReceiveText, gml::recorded_text(&text));
        // The draw built-in records the same conversion.
        const GMLValue x = CommandReal(1.0), y = CommandReal(2.0);
        gml::draw_text(&x, &y, &text);
        gml::value_destroy(&text);
        gate.Open();
        graphics_->WaitUntilDrained();
        EXPECT_EQ(g_text, TxString(c.recorded));
    }
    g_gate = nullptr;
}

// The render side's overflow blocks (what did not fit a slice) live as long
// as the slice's lists may read them: they are freed when that slice is
// entered again, three slices on.
TEST_F(GraphicsCommands, ASlicesOverflowBlocksAreFreedWhenTheSliceIsUsedAgain)
{
    TxForwardAllocator* allocator = graphics_->RenderAllocator();
    TxFrameAllocator& frames = graphics_->RenderFrames();
    const size_t slice = gml::RunekilnGraphics::kRenderBlockBytes / gml::RunekilnGraphics::kRenderSlices;
    struct Step {
        std::vector<size_t> allocations;  // in the current slice, then the slice moves on
        uint32_t sliceAfter;
        size_t blocksBefore, blocksAfter;  // before and after moving on
    };
    const Step steps[] = {
        {{slice, 64, 2 * slice}, 1, 2, 2},  // the slice runs full: two overflow blocks
        {{slice + 8}, 2, 3, 3},             // larger than a slice on its own
        {{}, 0, 3, 1},                      // slice 0 again: its two blocks go
        {{16, 32}, 1, 1, 0},                // fits; slice 1 again: its block goes
        {{}, 2, 0, 0},
    };
    ASSERT_EQ(frames.GetSliceIndex(), 0u);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "slice " << frames.GetSliceIndex());
        for (size_t size : step.allocations) {
            auto* bytes = static_cast<uint8_t*>(allocator->Allocate(size));
            ASSERT_NE(bytes, nullptr);
            // Every byte handed out can be written (the sanitizers watch).
            std::memset(bytes, 0x5A, size);
            const bool inSlice = bytes >= frames.GetBlock() && bytes < frames.GetBlock() + frames.GetSize();
            if (inSlice) {
                EXPECT_GE(bytes, frames.GetBlock() + frames.GetSliceIndex() * slice);
                EXPECT_LE(bytes + size, frames.GetBlock() + (frames.GetSliceIndex() + 1) * slice);
            }
        }
        EXPECT_EQ(graphics_->OverflowBlockCount(), step.blocksBefore);
        graphics_->NextRenderSlice();
        EXPECT_EQ(frames.GetSliceIndex(), step.sliceAfter);
        EXPECT_EQ(graphics_->OverflowBlockCount(), step.blocksAfter);
    }
}

TEST_F(GraphicsCommands, DisplayModeSizesOutsideTheTableAreZero)
{
    GMLValue count;
    gml::display_mode_count(&count);
    ASSERT_GE(count.payload.real, 1.0);
    const gml::DisplayModeEntry first = graphics_->DisplayModes()[0];
    struct Case {
        double index;
        double width, height;
    };
    const Case cases[] = {
        {0.0, static_cast<double>(first.width), static_cast<double>(first.height)},
        {0.9, static_cast<double>(first.width), static_cast<double>(first.height)},
        {-1.0, 0.0, 0.0},
        {count.payload.real, 0.0, 0.0},
        {1e12, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const GMLValue index = CommandReal(c.index);
        GMLValue width, height;
        gml::display_mode_width(&width, &index);
        gml::display_mode_height(&height, &index);
        EXPECT_EQ(width.payload.real, c.width);
        EXPECT_EQ(height.payload.real, c.height);
    }
}

TEST_F(GraphicsCommands, DrawColourIsBlackUntilSetAndTheGameSideChangesAtOnce)
{
    ASSERT_TRUE(gml::PrimitiveRenderer::Create());
    GMLValue colour;
    gml::draw_get_colour(&colour);
    EXPECT_EQ(colour.payload.real, 0.0);
    // The render side starts white, apart from the game side.
    const gml::PrimitiveColour render = gml::PrimitiveRenderer::Instance()->GetRenderColour();
    EXPECT_EQ(render.red + render.green + render.blue + render.alpha, 4.0f);

    const GMLValue orange = CommandReal(0x0080FF);
    gml::draw_set_colour(&orange);
    gml::draw_get_colour(&colour);
    EXPECT_EQ(colour.payload.real, static_cast<double>(0x0080FF));
    graphics_->WaitUntilDrained();
    EXPECT_FLOAT_EQ(gml::PrimitiveRenderer::Instance()->GetRenderColour().green, 128.0f / 255.0f);
    gml::PrimitiveRenderer::Destroy();
}

// --- textured primitives ------------------------------------------------------------

// The texture of draw_primitive_begin_texture is resolved on the command
// thread from the record's contents as they were at the call: changing or
// freeing the record afterwards (surface_free deletes it) changes nothing.
// The command thread fetches the slot of the record's sprite, which shows
// which sprite it drew with.
class TexturedPrimitive : public GraphicsCommands {
protected:
    void SetUp() override
    {
        GraphicsCommands::SetUp();
        gml::ResourceDatabase::Create();
        gml::ResourceDatabase::Instance()->SetSprites({{1, 8, 8}, {1, 8, 8}, {1, 8, 8}});
        gml::HandleRegistry::Create();
        ASSERT_TRUE(gml::PrimitiveRenderer::Create());
        gml::SpriteManager::Create(3);
    }
    void TearDown() override
    {
        gml::SpriteManager::Destroy();
        gml::PrimitiveRenderer::Destroy();
        gml::HandleRegistry::Destroy();
        gml::ResourceDatabase::Destroy();
        GraphicsCommands::TearDown();
    }

    static gml::HandlePool<gml::TextureRecord>& Textures() { return gml::HandleRegistry::Instance()->Textures(); }

    // Whether the command thread fetched the sprite's slot: dropping its
    // only user queues it for unloading.
    static bool SlotFetched(int32_t sprite)
    {
        gml::SpriteManager::Instance()->ReleaseSprite(sprite);
        const std::vector<int32_t> queue = gml::SpriteManager::Instance()->PendingReleases();
        return std::find(queue.begin(), queue.end(), sprite) != queue.end();
    }
};

TEST_F(TexturedPrimitive, TheRecordIsTakenAsItWasAtTheCall)
{
    struct Case {
        const char* what;
        void (*after)(gml::TextureRecord& record);
    };
    const Case cases[] = {
        {"the record changes", [](gml::TextureRecord& record) { record.source = 2; }},
        {"the record is freed", [](gml::TextureRecord& record) { Textures().Free(record.id); }},
        {"the record is freed and its id made again",
         [](gml::TextureRecord& record) {
             const int32_t id = record.id;
             Textures().Free(id);
             gml::TextureRecord* again = Textures().Create();
             ASSERT_EQ(again->id, id);
             again->kind = gml::TextureRecord::kSpriteFrame;
             again->source = 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::TextureRecord* record = Textures().Create();
        ASSERT_NE(record, nullptr);
        record->kind = gml::TextureRecord::kSpriteFrame;
        record->source = 1;
        rendertest::Gate gate;
        g_gate = &gate;
        gml::command_push_int_int(&WaitAtGate, 0);
        const GMLValue fan = CommandReal(3.0), texture = CommandReal(record->id);
        gml::draw_primitive_begin_texture(&fan, &texture);
        c.after(*record);
        gate.Open();
        graphics_->WaitUntilDrained();
        EXPECT_TRUE(SlotFetched(1));
        EXPECT_FALSE(SlotFetched(2));
        Textures().Clear();
        gml::SpriteManager::Destroy();
        gml::SpriteManager::Create(3);
    }
    g_gate = nullptr;
}

// --- the state stacks on the renderer ----------------------------------------------

class StateStacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        renderer_ = gml::BrasswingRenderer::Instance();
    }
    void TearDown() override { gml::BrasswingRenderer::Destroy(); }

    size_t Count(uint32_t type) const
    {
        size_t n = 0;
        for (const TxRenderCommand& c : renderer_->GetRenderList()->GetData().commands) n += c.type == type ? 1 : 0;
        return n;
    }

    rendertest::FakeBackEndScope backEnd_;
    gml::BrasswingRenderer* renderer_ = nullptr;
    gml::GraphicsStateStacks stacks_;
};

TEST_F(StateStacks, MatrixPopsApplyTheNewTopOrTheIdentity)
{
    float scale[16];
    std::memcpy(scale, gml::kIdentityMatrix, sizeof scale);
    scale[0] = 2.0f;
    float shift[16];
    std::memcpy(shift, gml::kIdentityMatrix, sizeof shift);
    shift[12] = 5.0f;

    stacks_.PushProjection(scale);
    stacks_.PushProjection(shift);
    EXPECT_EQ(renderer_->GetProjectionMatrix()[12], 5.0f);
    stacks_.PopProjection();
    EXPECT_EQ(renderer_->GetProjectionMatrix()[0], 2.0f);
    stacks_.PopProjection();
    EXPECT_EQ(std::memcmp(renderer_->GetProjectionMatrix(), gml::kIdentityMatrix, sizeof scale), 0);
    // Popping an empty stack applies the identity again.
    stacks_.SetTopProjection(scale);
    EXPECT_EQ(stacks_.ProjectionDepth(), 0u);
    stacks_.PopProjection();
    EXPECT_EQ(std::memcmp(renderer_->GetProjectionMatrix(), gml::kIdentityMatrix, sizeof scale), 0);

    stacks_.PushTransform(shift);
    stacks_.SetTopTransform(scale);
    EXPECT_EQ(renderer_->GetTransformMatrix()[0], 2.0f);
    EXPECT_EQ(stacks_.TopTransform()[0], 2.0f);
    stacks_.PopTransform();
    EXPECT_EQ(std::memcmp(renderer_->GetTransformMatrix(), gml::kIdentityMatrix, sizeof scale), 0);
}

TEST_F(StateStacks, ViewportsRecordViewportAndScissorAndTheLastPopRecordsNothing)
{
    stacks_.PushViewport(0, 0, 64, 32);
    stacks_.PushViewport(8, 8, 16, 16);
    EXPECT_EQ(Count(kTxRenderViewport), 2u);
    EXPECT_EQ(Count(kTxRenderScissorRect), 2u);
    stacks_.PopViewport();
    EXPECT_EQ(Count(kTxRenderViewport), 3u);
    EXPECT_EQ(Count(kTxRenderScissorRect), 3u);
    stacks_.PopViewport();
    stacks_.PopViewport();
    EXPECT_EQ(Count(kTxRenderViewport), 3u);
    EXPECT_EQ(Count(kTxRenderScissorRect), 3u);
    EXPECT_EQ(stacks_.ViewportDepth(), 0u);
}

TEST_F(StateStacks, TargetsAreRequestedAndBoundOnlyByAClear)
{
    TxPointer<TxTexture2d> surface = renderer_->CreateRenderTarget(16, 8);
    stacks_.PushTarget(surface);
    EXPECT_EQ(renderer_->GetRequestedTarget().Get(), surface.Get());
    EXPECT_EQ(Count(kTxRenderSetRenderTarget), 0u);
    renderer_->Clear(1, TxVector4{0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Count(kTxRenderSetRenderTarget), 1u);
    stacks_.PopTarget();
    // Nothing is left to go back to: the surface stays requested.
    EXPECT_EQ(renderer_->GetRequestedTarget().Get(), surface.Get());
    EXPECT_FALSE(stacks_.TopTarget());
}

// A list whose side tables near their limit is handed over before it could
// run full; the drawing goes on in a new list.
TEST_F(StateStacks, TheRendererHandsTheListOverBeforeASideTableRunsFull)
{
    TxPointer<TxRenderList> first = renderer_->GetRenderList();
    for (int i = 0; i < 70000; ++i) renderer_->List().AddCallback(nullptr, nullptr, 0, 0);
    EXPECT_NE(renderer_->GetRenderList().Get(), first.Get());
    EXPECT_LT(first->GetData().callbacks.size(), TxRenderListData::kMaxTableEntries);
    EXPECT_LT(renderer_->GetRenderList()->GetData().callbacks.size(), TxRenderListData::kMaxTableEntries);
}

}  // namespace
