// The main menu's title surface holds its title and its rows apart; drawn
// outlined under a turned projection, as the menu draws it, each part is
// shaded only over its own pixels. Through the real shaders of both
// back-ends the picture is the same as the one drawn from a surface with
// the same texts whose drawn parts are unknown (a draw that changes nothing
// but is not accounted for), which is shaded whole.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <vector>

#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::ToIndex;
using script::Value;

constexpr int32_t kTitleSize = 96;

class TitleSurfaceParts : public backendpixels::BackEndScriptPixels {
protected:
    TitleSurfaceParts() : BackEndScriptPixels(50, true) {}

    // A surface with a title above and a row below, far apart; with
    // `unknown`, also a transparent rectangle not accounted for.
    static double TitleSurface(bool unknown)
    {
        Value side(kTitleSize), made;
        gml::surface_create(made.out(), side.get(), side.get());
        gml::surface_set_target(made.get());
        Value black(script::kBlack), clear(0), opaque(1), white(script::kWhite);
        gml::draw_clear_alpha(black.get(), clear.get());
        gml::draw_set_alpha(opaque.get());
        gml::draw_set_colour(white.get());
        gml::draw_set_font(Value(ToIndex(FontId::font_19)).get());
        const struct {
            double x, y;
            const char* text;
        } texts[] = {{14, 8, "QUILL"}, {30, 62, "NEW"}};
        for (const auto& t : texts) {
            Value x(t.x), y(t.y), words(t.text);
            gml::draw_text(x.get(), y.get(), words.get());
        }
        if (unknown) {
            gml::draw_set_alpha(clear.get());
            gml::draw_rectangle(clear.get(), clear.get(), opaque.get(), opaque.get(), clear.get());
            gml::draw_set_alpha(opaque.get());
        }
        gml::surface_reset_target();
        return made.Number();
    }
    std::vector<pixeltest::Rgb> Read(double surface, double turn)
    {
        DrawAndRead(kTitleSize, 0x402010, [surface, turn] {
            Value zero(0), side(kTitleSize), angle(turn), one(1), s(surface), white(script::kWhite),
                black(script::kBlack);
            gml::d3d_set_projection_ortho(zero.get(), zero.get(), side.get(), side.get(), angle.get());
            gml::draw_surface_outlined(s.get(), zero.get(), zero.get(), one.get(), one.get(), zero.get(), white.get(),
                                       one.get(), black.get(), zero.get(), one.get());
            gml::d3d_set_projection_ortho(zero.get(), zero.get(), side.get(), side.get(), zero.get());
        });
        std::vector<pixeltest::Rgb> pixels;
        for (int y = 0; y < kTitleSize; ++y)
            for (int x = 0; x < kTitleSize; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
};

TEST_P(TitleSurfaceParts, ATurnedTitleDrawnByItsPartsShowsTheSamePixelsAsDrawnWhole)
{
    gml::RunekilnGraphics::Instance()->StartRendering();
    const double parted = TitleSurface(false);
    const double whole = TitleSurface(true);
    for (const double turn : {0.0, 0.7, 2.0, -1.3}) {
        SCOPED_TRACE(turn);
        const std::vector<pixeltest::Rgb> byParts = Read(parted, turn);
        const std::vector<pixeltest::Rgb> drawnWhole = Read(whole, turn);
        ASSERT_EQ(byParts.size(), drawnWhole.size());
        int differing = 0, ink = 0;
        for (size_t i = 0; i < byParts.size(); ++i) {
            differing +=
                byParts[i].r != drawnWhole[i].r || byParts[i].g != drawnWhole[i].g || byParts[i].b != drawnWhole[i].b
                    ? 1
                    : 0;
            ink += byParts[i].r != byParts[0].r || byParts[i].g != byParts[0].g || byParts[i].b != byParts[0].b ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(ink, 100) << "the texts show";
    }
    gml::SurfaceDrawnAreas::Area parts[gml::SurfaceDrawnAreas::kParts];
    const gml::SurfaceTable* table = gml::SurfaceTable::Instance();
    EXPECT_EQ(table->DrawnAreas().Parts(table->SlotOf(static_cast<int32_t>(parted)), parts), 2) << "two parts";
    EXPECT_EQ(table->DrawnAreas().Parts(table->SlotOf(static_cast<int32_t>(whole)), parts), 0) << "drawn whole";
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TitleSurfaceParts, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
