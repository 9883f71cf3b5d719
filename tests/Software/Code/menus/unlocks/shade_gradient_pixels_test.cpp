// The shade gradient through the real shaders of both back-ends, drawn over
// a white view of 32 x 32 and read back: with a black tint nothing changes;
// otherwise the left edge keeps the picture and the right edge loses the
// tint (white blacks it out, grey halves it).
#include "tests/Software/Code/BackEndScriptPixels.h"

#include "Software/Code/menus/unlocks/ViewGradients.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int32_t kShadePixelsSize = 32;

class ShadeGradientPixels : public backendpixels::BackEndScriptPixels {
protected:
    ShadeGradientPixels() : BackEndScriptPixels(50) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::room_array_set(gml::kViewWView, 0, kShadePixelsSize);
        gml::room_array_set(gml::kViewHView, 0, kShadePixelsSize);
        gml::RunekilnGraphics::Instance()->StartRendering();
        gradient_ = script::instance_of(script::create(0, 0, ObjectId::objSceneShadeGradient));
    }

    gml::GMLInstance* gradient_ = nullptr;
};

TEST_P(ShadeGradientPixels, TheRightEdgeLosesTheTintAndTheLeftKeepsThePicture)
{
    struct Case {
        const char* name;
        double tint;
        int right;  // the right column's level
    } const cases[] = {
        {"black", script::kBlack, 255},
        {"grey", script::kGray, 127},
        {"white", script::kWhite, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script::set(gradient_, VariableId::tint, c.tint);
        DrawAndRead(kShadePixelsSize, script::kWhite, [this] { objSceneShadeGradient_Draw(gradient_, gradient_); });
        for (int y : {2, 16, 30}) {
            const pixeltest::Rgb left = At(0, y);
            EXPECT_GE(left.r, 245);
            EXPECT_GE(left.g, 245);
            EXPECT_GE(left.b, 245);
            const pixeltest::Rgb right = At(kShadePixelsSize - 1, y);
            EXPECT_NEAR(right.r, c.right, 12);
            EXPECT_NEAR(right.g, c.right, 12);
            EXPECT_NEAR(right.b, c.right, 12);
            const pixeltest::Rgb middle = At(kShadePixelsSize / 2, y);
            EXPECT_NEAR(middle.g, 255 - (255 - c.right) / 2, 14) << "halfway across, half the loss";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ShadeGradientPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
