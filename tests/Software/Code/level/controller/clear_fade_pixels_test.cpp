// The level controller's fade, once clear, is not drawn: through the real
// shaders of both back-ends, a picture with the clear fade drawn over it as
// the fade draws (a rectangle past the view's edges, subtract blended, all
// four corners black) has exactly the colours of the picture alone, while
// the fade's first frames (a grey, a grey with a black lead) do change it.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <vector>

#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

namespace script = gml::script;
using script::Value;

constexpr int32_t kFadePixelsSize = 32;

class ClearFadePixels : public backendpixels::BackEndScriptPixels {
protected:
    ClearFadePixels() : BackEndScriptPixels(50) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::room_array_set(gml::kViewWView, 0, kFadePixelsSize);
        gml::room_array_set(gml::kViewHView, 0, kFadePixelsSize);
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
        Rectangle(0, 0, kFadePixelsSize, kFadePixelsSize, script::kRed, script::kAqua, script::kWhite, script::kNavy);
        Value half(0.5), opaque(1);
        gml::draw_set_alpha(half.get());
        Rectangle(6, 9, 22, 27, script::kYellow, script::kYellow, script::kFuchsia, script::kFuchsia);
        gml::draw_set_alpha(opaque.get());
    }
    // The fade as the controller draws it, over the view and 10 past it.
    static void Fade(double colour, double lead)
    {
        Blend(gml::bm_subtract);
        Rectangle(-10, -10, kFadePixelsSize + 10, kFadePixelsSize + 10, colour, lead, lead, colour);
        Blend(gml::bm_normal);
    }
    std::vector<pixeltest::Rgb> Read(const std::function<void()>& draw)
    {
        DrawAndRead(kFadePixelsSize, script::kBlack, draw);
        std::vector<pixeltest::Rgb> pixels;
        for (int y = 0; y < kFadePixelsSize; ++y)
            for (int x = 0; x < kFadePixelsSize; ++x) pixels.push_back(At(x, y));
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

TEST_P(ClearFadePixels, AClearFadeChangesNoPixelAndAFadingOneDoes)
{
    const std::vector<pixeltest::Rgb> alone = Read(Picture);
    ASSERT_EQ(alone.size(), static_cast<size_t>(kFadePixelsSize * kFadePixelsSize));
    const std::vector<pixeltest::Rgb> cleared = Read([] {
        Picture();
        Fade(script::kBlack, script::kBlack);
    });
    EXPECT_EQ(Differing(alone, cleared), 0) << "the clear fade left every colour";
    const struct {
        const char* name;
        double colour, lead;
    } fading[] = {{"grey", script::kGray, script::kGray}, {"grey with a black lead", script::kGray, script::kBlack}};
    for (const auto& f : fading) {
        const std::vector<pixeltest::Rgb> faded = Read([&f] {
            Picture();
            Fade(f.colour, f.lead);
        });
        EXPECT_GT(Differing(alone, faded), kFadePixelsSize * kFadePixelsSize / 4) << f.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ClearFadePixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
