// The main menu leaves out its fade overlay and its flash circle while both
// of their colours are black: through the real shaders of both back-ends, a
// picture with the black overlay drawn over it as the menu draws it (a
// rectangle past the view's edges, subtract blended) or the black circle
// (a circle past the view's corners, additive) has exactly the colours of
// the picture alone, while a grey overlay or circle does change it.
#include "tests/Software/Code/ClearPassPixels.h"

#include <functional>
#include <vector>

namespace {

namespace script = gml::script;
using clearpixels::kClearPixelsSize;
using script::Value;

class ClearMenuPasses : public clearpixels::ClearPassPixels {
protected:
    // The overlay as the menu draws it: left edge one colour, right edge
    // the other, above and below the view.
    static void Overlay(double left, double right)
    {
        Blend(gml::bm_subtract);
        Rectangle(0, -20, kClearPixelsSize, kClearPixelsSize + 20, left, right, right, left);
        Blend(gml::bm_normal);
    }
    // The flash circle as the menu draws it: centred, its radius 0.74 of
    // the width, so past the corners.
    static void Circle(double centre, double rim)
    {
        Blend(gml::bm_add);
        Value x(kClearPixelsSize / 2.0), y(kClearPixelsSize / 2.0), r(0.74 * kClearPixelsSize), c(centre), e(rim),
            filled(0);
        gml::draw_circle_colour(x.get(), y.get(), r.get(), c.get(), e.get(), filled.get());
        Blend(gml::bm_normal);
    }
};

TEST_P(ClearMenuPasses, BlackOverlayAndCircleChangeNoPixelAndGreyOnesDo)
{
    const std::vector<pixeltest::Rgb> alone = Read(Picture);
    ASSERT_EQ(alone.size(), static_cast<size_t>(kClearPixelsSize * kClearPixelsSize));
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
        if (c.changes) EXPECT_GT(Differing(alone, drawn), kClearPixelsSize * kClearPixelsSize / 8) << c.name;
        else EXPECT_EQ(Differing(alone, drawn), 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ClearMenuPasses, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
