// The level controller's fade, once clear, is not drawn: through the real
// shaders of both back-ends, a picture with the clear fade drawn over it as
// the fade draws (a rectangle past the view's edges, subtract blended, all
// four corners black) has exactly the colours of the picture alone, while
// the fade's first frames (a grey, a grey with a black lead) do change it.
#include "tests/Software/Code/ClearPassPixels.h"

#include <vector>

namespace {

namespace script = gml::script;
using clearpixels::kClearPixelsSize;

class ClearFadePixels : public clearpixels::ClearPassPixels {
protected:
    // The fade as the controller draws it, over the view and 10 past it.
    static void Fade(double colour, double lead)
    {
        Blend(gml::bm_subtract);
        Rectangle(-10, -10, kClearPixelsSize + 10, kClearPixelsSize + 10, colour, lead, lead, colour);
        Blend(gml::bm_normal);
    }
};

TEST_P(ClearFadePixels, AClearFadeChangesNoPixelAndAFadingOneDoes)
{
    const std::vector<pixeltest::Rgb> alone = Read(Picture);
    ASSERT_EQ(alone.size(), static_cast<size_t>(kClearPixelsSize * kClearPixelsSize));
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
        EXPECT_GT(Differing(alone, faded), kClearPixelsSize * kClearPixelsSize / 4) << f.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ClearFadePixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
