// The window built-ins: the display-mode switch between its two presents,
// and the window settings file "config:window.dat".
#include "engine/render/RenderTestDoubles.h"

#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/WindowBuiltins.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using gml::GMLValue;

GMLValue WindowReal(double n)
{
    GMLValue v;
    gml::value_init_real(&v, n);
    return v;
}

// Logs the presents and the display-mode requests of each list it runs, in
// the order the render thread meets them.
class DisplayModeProcessor : public rendertest::RecordingProcessor {
public:
    void RunList(const TxPointer<TxRenderContext>& context, const TxPointer<TxRenderList>& list) override
    {
        if (list) {
            for (const TxRenderCommand& c : list->GetData().commands) {
                if (c.type == kTxRenderSetDisplayMode)
                    rendertest::Log::Get().Add("display mode " + std::to_string(c.w1) + "x" + std::to_string(c.w2) +
                                               " mode " + std::to_string(c.w3) + " flag " + std::to_string(c.w4));
                if (c.type == kTxRenderDrawArrays) rendertest::Log::Get().Add("present");
            }
        }
        TxRenderListProcessor::RunList(context, list);
    }
};

// The renderer hands its lists to a render context of its own; the
// graphics context has none (it would present through the window).
class WindowSetMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gml::BrasswingRenderer::Create(context_));
        ASSERT_TRUE(gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>()));
    }
    void TearDown() override
    {
        gml::RunekilnGraphics::Destroy();
        gml::BrasswingRenderer::Destroy();
        context_->WaitIdle();
    }

    // What the render thread met, presents and display modes only.
    std::vector<std::string> Seen()
    {
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        context_->WaitIdle();
        std::vector<std::string> seen;
        for (std::string& entry : rendertest::Log::Get().Take())
            if (entry == "present" || entry.rfind("display mode", 0) == 0) seen.push_back(std::move(entry));
        return seen;
    }

    rendertest::FakeBackEndScope backEnd_;
    TxPointer<TxRenderListProcessor> processor_{new DisplayModeProcessor()};
    TxPointer<TxRenderContext> context_{new TxRenderContext(1, processor_)};
};

// Mode 2 needs both settings, mode 1 only the first; the flag is c > 0;
// sizes truncate toward zero. The mode switch sits between two presents.
TEST_F(WindowSetMode, AppliesTheModeOfItsSettingsBetweenTwoPresents)
{
    struct Case {
        double width, height, a, b, c;
        const char* applied;
    };
    const Case cases[] = {
        {1920, 1080, 1, 0, 0, "display mode 1920x1080 mode 1 flag 0"},
        {1920, 1080, 1, 1, 0, "display mode 1920x1080 mode 2 flag 0"},
        {1920, 1080, 0, 1, 0, "display mode 1920x1080 mode 0 flag 0"},
        {1920, 1080, 0, 0, 1, "display mode 1920x1080 mode 0 flag 1"},
        {1280, 720, 0.5, 3, 0.2, "display mode 1280x720 mode 2 flag 1"},
        {1280, 720, -1, 1, -1, "display mode 1280x720 mode 0 flag 0"},
        {1366.9, 768.99, 2, 0, 0, "display mode 1366x768 mode 1 flag 0"},
    };
    Seen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.applied);
        const GMLValue width = WindowReal(c.width), height = WindowReal(c.height), a = WindowReal(c.a),
                       b = WindowReal(c.b), flag = WindowReal(c.c);
        gml::window_set_mode(&width, &height, &a, &b, &flag);
        EXPECT_EQ(Seen(), (std::vector<std::string>{"present", c.applied, "present"}));
    }
}

// --- "config:window.dat" -------------------------------------------------------------

std::string WindowWords(std::initializer_list<int32_t> values)
{
    std::string bytes;
    for (int32_t value : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<uint32_t>(value) >> (8 * i)));
    return bytes;
}

// The config mount lives under HOME/Documents/My Games/<root>, here in a
// temporary folder; the process-wide root table is put back afterwards.
class WindowSettingsSave : public ::testing::Test {
protected:
    WindowSettingsSave()
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) saved_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountConfig, TxString("Quillwave2"), true);
    }
    ~WindowSettingsSave() override
    {
        TxFileSystem::Destroy();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved_[kind], true);
    }

    void StartFileSystem(bool withConfigMount)
    {
        TxFileSystem::Create<TxPCFileSystem>();
        if (withConfigMount) {
            ASSERT_TRUE(TxFileSystem::Instance()->CreateMount(kTxMountConfig));
        }
    }

    std::string FilePath() const { return folder_ / "Documents/My Games/Quillwave2/window.dat"; }

    void Save(double a, double b, double width, double height, double third)
    {
        const GMLValue va = WindowReal(a), vb = WindowReal(b), vw = WindowReal(width), vh = WindowReal(height),
                       vt = WindowReal(third);
        gml::window_settings_save(&va, &vb, &vw, &vh, &vt);
    }

    filetest::TempFolder folder_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride home_{"HOME", folder_.Path()};
    TxString saved_[kTxMountKindCount];
};

TEST_F(WindowSettingsSave, WritesSizeThirdSettingAndWindowModeAsFourLittleEndianWords)
{
    struct Case {
        double a, b, width, height, third;
        std::initializer_list<int32_t> words;
    };
    const Case cases[] = {
        {1, 1, 1920, 1080, 0, {1920, 1080, 0, 2}},   {1, 0, 1920, 1080, 0, {1920, 1080, 0, 1}},
        {0, 1, 1920, 1080, 0, {1920, 1080, 0, 0}},   {0, 0, 1366.9, 768.5, 1, {1366, 768, 1, 0}},
        {0.5, 2, 800, 600, -1.7, {800, 600, -1, 2}}, {-1, -1, 70000, 1, 3, {70000, 1, 3, 0}},
    };
    StartFileSystem(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.width << ", " << c.height << ", "
                                        << c.third);
        Save(c.a, c.b, c.width, c.height, c.third);
        EXPECT_EQ(filetest::ReadFile(FilePath()).value_or("(no file)"), WindowWords(c.words));
    }
}

// Without a file system, or without its config mount, nothing is written
// and nothing fails.
TEST_F(WindowSettingsSave, DoesNothingWhenTheFileCannotBeOpened)
{
    Save(1, 1, 1920, 1080, 0);
    EXPECT_FALSE(filetest::ReadFile(FilePath()).has_value());
    StartFileSystem(false);
    Save(1, 1, 1920, 1080, 0);
    EXPECT_FALSE(filetest::ReadFile(FilePath()).has_value());
}

}  // namespace
