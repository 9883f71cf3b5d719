// The main menu leaves out its fade overlay and its flash circle while both
// of their colours are black: through the real shaders of both back-ends, a
// picture with the black overlay drawn over it as the menu draws it (a
// rectangle past the view's edges, subtract blended) or the black circle
// (a circle past the view's corners, additive) has exactly the colours of
// the picture alone, while a grey overlay or circle does change it.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <functional>
#include <vector>

#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

namespace script = gml::script;
using script::Value;

constexpr int32_t kMenuPixelsSize = 32;

class ClearMenuPasses : public backendpixels::BackEndScriptPixels {
protected:
    ClearMenuPasses() : BackEndScriptPixels(50) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::room_array_set(gml::kViewWView, 0, kMenuPixelsSize);
        gml::room_array_set(gml::kViewHView, 0, kMenuPixelsSize);
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    static void Blend(double mode)
    {
        Value v(mode);
        gml::draw_set_blend_mode(v.get());
    }
    static void Rectangle(double x0, double y0, double x1, double y1, double c1, double c2, double c3, double c4)
    {
        Value l(x0), t(y0), r(x1), b(y1), tl(c1), tr(c2), br(c3), bl(c4), filled(0);
        gml::draw_rectangle_colour(l.get(), t.get(), r.get(), b.get(), tl.get(), tr.get(), br.get(), bl.get(),
                                   filled.get());
    }
    // A picture with every channel at many levels: a four-colour gradient
    // with a half-transparent square over it.
    static void Picture()
    {
        Rectangle(0, 0, kMenuPixelsSize, kMenuPixelsSize, script::kRed, script::kAqua, script::kWhite, script::kNavy);
        Value half(0.5), opaque(1);
        gml::draw_set_alpha(half.get());
        Rectangle(6, 9, 22, 27, script::kYellow, script::kYellow, script::kFuchsia, script::kFuchsia);
        gml::draw_set_alpha(opaque.get());
    }
    // The overlay as the menu draws it: left edge one colour, right edge
    // the other, above and below the view.
    static void Overlay(double left, double right)
    {
        Blend(gml::bm_subtract);
        Rectangle(0, -20, kMenuPixelsSize, kMenuPixelsSize + 20, left, right, right, left);
        Blend(gml::bm_normal);
    }
    // The flash circle as the menu draws it: centred, its radius 0.74 of
    // the width, so past the corners.
    static void Circle(double centre, double rim)
    {
        Blend(gml::bm_add);
        Value x(kMenuPixelsSize / 2.0), y(kMenuPixelsSize / 2.0), r(0.74 * kMenuPixelsSize), c(centre), e(rim),
            filled(0);
        gml::draw_circle_colour(x.get(), y.get(), r.get(), c.get(), e.get(), filled.get());
        Blend(gml::bm_normal);
    }
    std::vector<pixeltest::Rgb> Read(const std::function<void()>& draw)
    {
        DrawAndRead(kMenuPixelsSize, script::kBlack, draw);
        std::vector<pixeltest::Rgb> pixels;
        for (int y = 0; y < kMenuPixelsSize; ++y)
            for (int x = 0; x < kMenuPixelsSize; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
    static int Differing(const std::vector<pixeltest::Rgb>& a, const std::vector<pixeltest::Rgb>& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b ? 1 : 0;
        return n;
    }
};

TEST_P(ClearMenuPasses, BlackOverlayAndCircleChangeNoPixelAndGreyOnesDo)
{
    const std::vector<pixeltest::Rgb> alone = Read(Picture);
    ASSERT_EQ(alone.size(), static_cast<size_t>(kMenuPixelsSize * kMenuPixelsSize));
    const struct {
        const char* name;
        std::function<void(double, double)> pass;
        double first, second;
        bool changes;
    } cases[] = {
        {"black overlay", Overlay, script::kBlack, script::kBlack, false},
        {"black circle", Circle, script::kBlack, script::kBlack, false},
        {"grey overlay", Overlay, script::kGray, script::kGray, true},
        {"grey overlay, black right edge", Overlay, script::kGray, script::kBlack, true},
        {"grey circle", Circle, script::kGray, script::kGray, true},
        {"black centre, grey rim", Circle, script::kBlack, script::kGray, true},
    };
    for (const auto& c : cases) {
        const std::vector<pixeltest::Rgb> drawn = Read([&c] {
            Picture();
            c.pass(c.first, c.second);
        });
        if (c.changes) EXPECT_GT(Differing(alone, drawn), kMenuPixelsSize * kMenuPixelsSize / 8) << c.name;
        else EXPECT_EQ(Differing(alone, drawn), 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ClearMenuPasses, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
