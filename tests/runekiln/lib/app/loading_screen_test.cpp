// The loading screen and the saving indicator: the splash fitted whole into
// the window with the icon below its centre, the icon's frames stepping ten
// times a second, and a splash or icon page that cannot be shown drawing
// nothing. They run over the real file system (a data archive in a fresh
// content folder), the fake render back-end and a render context whose
// processor records what it is asked to do.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/archive/ArchiveBytes.h"
#include "engine/files/savedata/TxVirtualMount.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTestDoubles.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "runekiln/lib/app/LoadingScreen.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/app/SavingIcon.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace {

// Seconds the test sets.
class StepClock : public TxClock {
public:
    double Now() override { return now; }
    double now = 0.0;
};

std::string AsString(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string Png(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7);
    return AsString(rendertest::MakePng(width, height, rgba));
}

// An icon page of 64 x 32 with one sprite of `frames` frames, each 33 x 21.
std::string IconMeta(int frames)
{
    std::vector<rk_test::FrameBytes> list;
    for (int f = 0; f < frames; ++f)
        list.push_back({33, 21, static_cast<uint32_t>(f % 2) * 33, static_cast<uint32_t>(f / 2) * 21, 0, 0, 0, 0});
    std::vector<rk_test::EntryBytes> entries;
    if (frames > 0) entries.push_back({"sprSavingIcon", list});
    return AsString(rk_test::meta_bytes(64, 64, entries).data);
}

class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest()
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) saved_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder_.Path().c_str()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem::Instance()->CreateMount(kTxMountContent);
    }
    ~LoadingScreenTest() override
    {
        TxRenderContext::ClearCurrent();
        context_.Release();
        TxFileSystem::Destroy();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved_[kind], true);
    }

    // The data archive with these entries, mounted as "archive".
    void MountArchive(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        filetest::WriteFile(folder_ / "data.wad", archivetest::Archive(entries));
        TxFileSystem* files = TxFileSystem::Instance();
        TxPointer<TxMount> archive =
            files->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxString("content:data.wad"));
        ASSERT_TRUE(archive);
        files->RegisterMount(archive);
    }

    // The render context lists are handed to: its processor logs them.
    void MakeCurrentContext()
    {
        context_ = TxPointer<TxRenderContext>(
            new TxRenderContext(1, TxPointer<TxRenderListProcessor>(new rendertest::RecordingProcessor()), true));
        context_->MakeCurrent();
    }

    // The draws the render thread has run since the last call.
    std::vector<std::string> Draws()
    {
        context_->WaitIdle();
        std::vector<std::string> draws;
        for (const std::string& entry : rendertest::Log::Get().Take())
            if (entry.rfind("DrawArrays", 0) == 0) draws.push_back(entry);
        return draws;
    }

    filetest::TempFolder folder_;
    TxString saved_[kTxMountKindCount];
    rendertest::FakeBackEndScope backEnd_{true};
    TxPointer<TxRenderContext> context_;
};

TEST(AspectFit, TheWholePictureFitsTheFrame)
{
    struct Case {
        float frameWidth, frameHeight, width, height, scale;
    };
    const Case cases[] = {
        {1280, 720, 1920, 1080, 2.0f / 3.0f}, {1440, 900, 1920, 1080, 0.75f},  // narrower than 16:9: the width decides
        {2560, 1080, 1920, 1080, 1.0f},                                        // wider: the height decides
        {1920, 1080, 1920, 1080, 1.0f},       {0, 720, 1920, 1080, 0.0f},     {1280, 720, 1920, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.frameWidth << " x " << c.frameHeight << " for " << c.width << " x " << c.height);
        EXPECT_FLOAT_EQ(gml::aspect_fit_scale(c.frameWidth, c.frameHeight, c.width, c.height), c.scale);
    }
}

// The splash is centred and scaled by k to fit whole; the icon sits 328
// splash pixels (328 x k window pixels) below the centre.
TEST(LoadingLayout, TheSplashIsLetterBoxedAndTheIconBelowItsCentre)
{
    struct Case {
        int32_t windowWidth, windowHeight, width, height;
        float k, iconY;
    };
    const Case cases[] = {
        {1440, 900, 1920, 1080, 0.75f, 450.0f + 246.0f},
        {1280, 720, 1920, 1080, 2.0f / 3.0f, 360.0f + 328.0f * 2.0f / 3.0f},
        {1920, 1200, 1920, 1080, 1.0f, 600.0f + 328.0f},
        {800, 1000, 400, 400, 2.0f, 500.0f + 656.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << " x " << c.height << " in " << c.windowWidth << " x " << c.windowHeight);
        gml::LoadingLayout layout;
        ASSERT_TRUE(gml::LoadingScreen::Layout(c.windowWidth, c.windowHeight, c.width, c.height, 328.0f, layout));
        EXPECT_FLOAT_EQ(layout.splash.scaleX, c.k);
        EXPECT_FLOAT_EQ(layout.splash.scaleY, c.k);
        EXPECT_FLOAT_EQ(layout.splash.x, c.windowWidth / 2.0f);
        EXPECT_FLOAT_EQ(layout.splash.y, c.windowHeight / 2.0f);
        EXPECT_FLOAT_EQ(layout.splash.originX, c.width / 2.0f);
        EXPECT_FLOAT_EQ(layout.splash.originY, c.height / 2.0f);
        EXPECT_EQ(layout.splash.width, c.width);
        EXPECT_EQ(layout.splash.height, c.height);
        EXPECT_FLOAT_EQ(layout.iconX, c.windowWidth / 2.0f);
        EXPECT_NEAR(layout.iconY, c.iconY, 1e-3f);
    }
    gml::LoadingLayout untouched;
    for (const std::array<int32_t, 4>& size :
         {std::array<int32_t, 4>{0, 0, 10, 10}, std::array<int32_t, 4>{10, 10, 0, 10}}) {
        EXPECT_FALSE(gml::LoadingScreen::Layout(size[0], size[1], size[2], size[3], 328.0f, untouched));
    }
}

// Ten frames a second over a four-frame sprite: 0, 1, 2, 3 and back to 0.
// The icon is drawn at four times the UI scale about its frame's centre
// (whole-pixel halves).
TEST_F(LoadingScreenTest, TheIconStepsItsFramesTenTimesASecond)
{
    MountArchive(
        {{"Atlases/Sprites/sprSavingIcon.png", Png(64, 64)}, {"Atlases/Sprites/sprSavingIcon.meta", IconMeta(4)}});
    StepClock clock;
    auto page = std::make_unique<gml::AtlasPage>();
    ASSERT_TRUE(page->Load(TxString("archive:Atlases/Sprites/sprSavingIcon.png"),
                           TxString("archive:Atlases/Sprites/sprSavingIcon.meta")));
    const float uiScale = gml::aspect_fit_scale(1280, 720, 1920, 1080);
    gml::SavingIcon icon(std::move(page), uiScale, &clock);

    icon.Update();  // the timer's first tick only takes its start
    EXPECT_EQ(icon.FrameIndex(), 0);
    clock.now += 0.05;
    icon.Update();
    EXPECT_EQ(icon.FrameIndex(), 0) << "half a frame's time";
    std::vector<int32_t> frames;
    for (int step = 0; step < 5; ++step) {
        clock.now += 0.1;
        icon.Update();
        frames.push_back(icon.FrameIndex());
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 0, 1}));
    EXPECT_NEAR(icon.LastDelta(), 0.1, 1e-9);

    gml::VertexBatchQuad quad;
    ASSERT_TRUE(icon.CurrentQuad(64.0f, 64.0f, quad));
    EXPECT_FLOAT_EQ(quad.x, 64.0f);
    EXPECT_FLOAT_EQ(quad.y, 64.0f);
    EXPECT_EQ(quad.sourceX, 33);  // frame 1
    EXPECT_EQ(quad.sourceY, 0);
    EXPECT_EQ(quad.width, 33);
    EXPECT_EQ(quad.height, 21);
    EXPECT_FLOAT_EQ(quad.originX, 16.0f);
    EXPECT_FLOAT_EQ(quad.originY, 10.0f);
    EXPECT_NEAR(quad.scaleX, 2.6667f, 1e-3f);
    EXPECT_NEAR(quad.scaleY, 2.6667f, 1e-3f);
}

// An icon page that is missing, or whose description holds no sprite with
// frames, steps and draws nothing (and never divides by its frame count).
TEST_F(LoadingScreenTest, AnIconPageWithoutFramesDrawsNothing)
{
    MountArchive(
        {{"Atlases/Sprites/sprSavingIcon.png", Png(64, 64)}, {"Atlases/Sprites/sprSavingIcon.meta", IconMeta(0)}});
    MakeCurrentContext();
    struct Case {
        const char* what;
        std::unique_ptr<gml::AtlasPage> page;
    };
    std::vector<Case> cases;
    cases.push_back({"no page", nullptr});
    auto empty = std::make_unique<gml::AtlasPage>();
    ASSERT_TRUE(empty->Load(TxString("archive:Atlases/Sprites/sprSavingIcon.png"),
                            TxString("archive:Atlases/Sprites/sprSavingIcon.meta")));
    cases.push_back({"a page without sprites", std::move(empty)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepClock clock;
        gml::SavingIcon icon(std::move(c.page), 1.0f, &clock);
        for (int step = 0; step < 4; ++step) {
            icon.Update();
            clock.now += 0.15;
        }
        EXPECT_EQ(icon.FrameIndex(), 0);
        gml::VertexBatchQuad quad;
        EXPECT_FALSE(icon.CurrentQuad(0.0f, 0.0f, quad));
        TxPointer<TxRenderList> list(new TxRenderList());
        icon.Draw(*list, 10.0f, 10.0f);
        context_->Submit(list);
        EXPECT_TRUE(Draws().empty());
    }
}

// Only a splash that decodes to a picture is shown: a missing, empty or
// foreign file, and every cut of a valid one, leave the screen empty, and
// drawing it then hands the render context nothing.
TEST_F(LoadingScreenTest, OnlyASplashThatDecodesIsDrawn)
{
    const std::string png = Png(6, 4);
    std::vector<std::pair<std::string, std::string>> entries = {
        {"GL/splash_en.png", png},
        {"GL/splash_empty.png", ""},
        {"GL/splash_junk.png", "this is no picture at all"},
        {"Atlases/Sprites/sprSavingIcon.png", Png(64, 64)},
        {"Atlases/Sprites/sprSavingIcon.meta", IconMeta(4)},
    };
    for (size_t n = 1; n < png.size(); ++n)
        entries.push_back({"GL/cut_" + std::to_string(n) + ".png", png.substr(0, n)});
    MountArchive(entries);
    MakeCurrentContext();

    struct Case {
        std::string name;
        bool shown;
    };
    std::vector<Case> cases = {
        {"splash_en.png", true},
        {"splash_missing.png", false},
        {"splash_empty.png", false},
        {"splash_junk.png", false},
        {"", false},
    };
    for (size_t n = 1; n < png.size(); ++n) cases.push_back({"cut_" + std::to_string(n) + ".png", false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepClock clock;
        gml::LoadingScreen screen(TxString(c.name.c_str()), 328.0f, 1280, 720, &clock);
        EXPECT_EQ(screen.HasSplash(), c.shown);
        rendertest::Log::Get().Clear();
        screen.Draw();
        // The splash, then the icon.
        EXPECT_EQ(Draws().size(), c.shown ? 2u : 0u);
        if (c.shown) {
            // 6 x 4 is narrower than the window: the height decides.
            EXPECT_FLOAT_EQ(screen.GetLayout().splash.scaleX, 180.0f);
            EXPECT_FLOAT_EQ(screen.GetLayout().iconY, 360.0f + 328.0f * 180.0f);
        }
    }
}

// Without a render context the screen records nothing at all.
TEST_F(LoadingScreenTest, NothingIsDrawnWithoutARenderContext)
{
    MountArchive({{"GL/splash_en.png", Png(16, 9)}});
    StepClock clock;
    gml::LoadingScreen screen(TxString("splash_en.png"), 328.0f, 1280, 720, &clock);
    EXPECT_TRUE(screen.HasSplash());
    rendertest::Log::Get().Clear();
    screen.Draw();
    EXPECT_TRUE(rendertest::Log::Get().Take().empty());
}

// The saving indicator over a presented frame: shown while writes are
// pending and while the cloud notice is up (2 s after a cloud write), not
// for the save-done time alone; both timers count down by the icon's step.
TEST_F(LoadingScreenTest, TheSavingIndicatorShowsWhileWritesArePendingOrTheCloudNoticeIsUp)
{
    MountArchive(
        {{"Atlases/Sprites/sprSavingIcon.png", Png(64, 64)}, {"Atlases/Sprites/sprSavingIcon.meta", IconMeta(4)}});
    std::vector<TxPointer<TxMount>> mounts;
    for (const char* name : {"savedata", "cloud"}) {
        mounts.emplace_back(new TxVirtualMount(TxString(name), TxPointer<TxUser>()));
        TxFileSystem::Instance()->RegisterMount(mounts.back());
    }
    ASSERT_TRUE(gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>()));
    ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
    gml::BrasswingRenderer* renderer = gml::BrasswingRenderer::Instance();

    StepClock clock;
    gml::RunekilnApplication app(TxString("test"), 1);
    app.CreateSavingIcon(&clock);
    ASSERT_NE(app.GetSavingIcon(), nullptr);
    // Draws recorded into the renderer's list by one presented frame, a
    // quarter second after the one before.
    auto present = [&]() {
        clock.now += 0.25;
        const size_t before = renderer->GetRenderList()->GetData().commands.size();
        app.DrawSaveIndicator();
        size_t draws = 0;
        const auto& commands = renderer->GetRenderList()->GetData().commands;
        for (size_t i = before; i < commands.size(); ++i) draws += commands[i].type == kTxRenderDrawArrays ? 1 : 0;
        return draws;
    };
    TxPointer<TxMount> savedata = mounts[0], cloud = mounts[1];
    present();  // the icon's timer takes its start

    EXPECT_EQ(present(), 0u) << "nothing pending";
    app.OnWriteStarted(&savedata);
    EXPECT_EQ(present(), 1u);
    app.OnWriteFinished(&savedata);
    EXPECT_DOUBLE_EQ(app.SaveDoneTimer(), 1.0);
    EXPECT_EQ(present(), 0u) << "the save-done time alone keeps nothing up";
    EXPECT_DOUBLE_EQ(app.SaveDoneTimer(), 0.75);

    app.OnWriteStarted(&cloud);
    app.OnWriteFinished(&cloud);
    EXPECT_DOUBLE_EQ(app.CloudNoticeTimer(), 2.0);
    std::vector<size_t> shown;
    for (int frame = 0; frame < 9; ++frame) shown.push_back(present());
    // 2 s in quarter seconds: eight frames with the icon, then none.
    EXPECT_EQ(shown, (std::vector<size_t>{1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_LE(app.CloudNoticeTimer(), 0.0);
    EXPECT_LE(app.SaveDoneTimer(), 0.0);
    gml::RunekilnGraphics::Destroy();
}

}  // namespace
