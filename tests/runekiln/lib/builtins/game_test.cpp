#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BuiltinTestValues.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {
namespace {

using test::Result;
using test::Val;

// Remembers each capture it was asked to record and the blend factors in
// force at that moment.
class RecordingGraphics : public RunekilnGraphics {
public:
    struct Capture {
        int32_t sprite, width, height;
        std::array<int32_t, 4> blend;
    };
    std::vector<Capture> captures;
    void RecordSpriteFromScreen(int32_t sprite, int32_t width, int32_t height) override
    {
        Capture c{sprite, width, height, {}};
        GetBlendFactors(c.blend.data());
        captures.push_back(c);
    }
};

class GameBuiltins : public ::testing::Test {
protected:
    static constexpr int32_t kSpriteCount = 100;
    // The recording graphics stand for the back-end the runtime would make.
    void SetUp() override
    {
        RunekilnGraphics::Create<RecordingGraphics>();
        ASSERT_TRUE(runtime_.Start(
            {.resourceCounts = ResourceCounts{.sprites = kSpriteCount}, .sprites = true, .handles = true}));
        Graphics().SetBlendFactors(1, 0, 1, 0);
    }
    void TearDown() override
    {
        runtime_.Stop();
        RunekilnGraphics::Destroy();
    }
    RecordingGraphics& Graphics() { return *static_cast<RecordingGraphics*>(RunekilnGraphics::Instance()); }
    std::array<int32_t, 4> Blend()
    {
        std::array<int32_t, 4> b{};
        Graphics().GetBlendFactors(b.data());
        return b;
    }
    double Capture(const char* name)
    {
        Val n(name);
        Result r;
        sprite_create_from_screen(r.out(), n.get());
        return r.Number();
    }

    HeadlessRuntime runtime_;
};

TEST_F(GameBuiltins, SpriteFromScreenRecordsTheCaptureUnderCaptureBlending)
{
    EXPECT_EQ(Capture("shot"), 100.0);
    ASSERT_EQ(Graphics().captures.size(), 1u);
    const auto& c = Graphics().captures[0];
    EXPECT_EQ(c.sprite, 100);
    EXPECT_EQ(c.width, 1440);
    EXPECT_EQ(c.height, 768);
    EXPECT_EQ(c.blend, (std::array<int32_t, 4>{5, 4, 4, 5}));
    EXPECT_EQ(Blend(), (std::array<int32_t, 4>{1, 0, 1, 0}));  // restored
    ASSERT_NE(HandleRegistry::Instance()->Sprites().Get(100), nullptr);
    EXPECT_EQ(HandleRegistry::Instance()->Sprites().Get(100)->id, 100);

    // The same name again: a new sprite, the name moves to it.
    EXPECT_EQ(Capture("shot"), 101.0);
    EXPECT_EQ(SpriteManager::Instance()->FindNamedSprite(TxString("shot")), 101);
    SpriteManager::Instance()->ProcessPendingReleases();
    EXPECT_FALSE(SpriteManager::Instance()->DynamicSpriteExists(100));
    EXPECT_TRUE(SpriteManager::Instance()->DynamicSpriteExists(101));
}

TEST_F(GameBuiltins, SpriteFromScreenWithoutASlotRestoresBlendingAndReturnsMinusOne)
{
    for (int i = 0; i < SpriteManager::kDynamicSprites; ++i)
        ASSERT_GE(SpriteManager::Instance()->CreateDynamicSprite(4, 4, 0), 0);
    EXPECT_EQ(Capture("full"), -1.0);  // not 0, which names a sprite
    EXPECT_EQ(Blend(), (std::array<int32_t, 4>{1, 0, 1, 0}));
    EXPECT_TRUE(Graphics().captures.empty());
    EXPECT_EQ(SpriteManager::Instance()->FindNamedSprite(TxString("full")), -1);

    // No sprite manager at all: the same answer. The blend changes recorded
    // above flush the sprite batch on the command thread, so it runs them
    // out before the manager goes.
    Graphics().WaitUntilDrained();
    SpriteManager::Destroy();
    EXPECT_EQ(Capture("none"), -1.0);
    EXPECT_EQ(Blend(), (std::array<int32_t, 4>{1, 0, 1, 0}));
    SpriteManager::Create(kSpriteCount);
}

TEST_F(GameBuiltins, EndAndRestartRequests)
{
    value_set_real(&end_request_global(), 0);
    value_set_real(&restart_request_global(), 0);
    Result r;
    game_end(r.out());
    EXPECT_EQ(value_number(&end_request_global()), 1.0);

    EXPECT_TRUE(Graphics().DrawEnabled());
    game_restart(r.out());
    EXPECT_FALSE(Graphics().DrawEnabled());
    EXPECT_EQ(value_number(&restart_request_global()), 1.0);

    // A global that holds an array gets its element 0 replaced.
    value_set_real(value_element(&end_request_global(), 1), 9);
    value_set_real(value_element(&end_request_global(), 0), 0);
    game_end(r.out());
    EXPECT_EQ(value_tag(&end_request_global()), ValueTag::Array);
    EXPECT_EQ(value_number(&end_request_global()), 1.0);
    EXPECT_EQ(value_number(value_element(&end_request_global(), 1)), 9.0);
    value_destroy(&end_request_global());
    value_init_zero(&end_request_global());
}

TEST_F(GameBuiltins, SmallBuiltins)
{
    Result r;
    return_undefined(r.out());
    EXPECT_EQ(r.Tag(), ValueTag::Undefined);
    // Zero and negative durations return at once (a negative count must not
    // become a wait of days).
    for (double ms : {0.0, -1.0, -2147483648.0, 1.0}) {
        Val duration(ms);
        sleep(r.out(), duration.get());
        EXPECT_EQ(r.Number(), 0.0);
    }
    Val text("hello");
    show_message(r.out(), text.get());
    EXPECT_EQ(r.Number(), 0.0);
}

// show_message hands its text, a number as `string` writes it, to the
// application's message operation; without an application it goes nowhere.
TEST_F(GameBuiltins, ShowMessageReachesTheApplicationsMessageHook)
{
    struct Messages : RunekilnApplication {
        Messages() : RunekilnApplication(TxString("test"), 0) {}
        bool ShowMessage(const TxString& text) override
        {
            seen.emplace_back(text.CStr());
            return false;
        }
        std::vector<std::string> seen;
    } program;
    Result r;
    Val early("before");
    show_message(r.out(), early.get());
    RunekilnApplication::SetInstance(&program);
    Val text("THERE ARE 2 PLAYER OBJECTS!"), number(2.5);
    show_message(r.out(), text.get());
    show_message(r.out(), number.get());
    RunekilnApplication::SetInstance(nullptr);
    EXPECT_EQ(program.seen, (std::vector<std::string>{"THERE ARE 2 PLAYER OBJECTS!", "2.5"}));
}

}  // namespace
}  // namespace gml
