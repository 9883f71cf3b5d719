// A weapon pickup drawn by its own draw handler through the real shaders of
// both back-ends (OpenGL, and Direct3D on the Direct3D-shaped device): the
// additive glow, the half-alpha black shadow and then the sprite, into a
// surface cleared to black and read back. Whatever way the weapon lies
// turned, its sprite's own colour shows whole inside the glow, neither
// darkened by the shadow under it nor lost; the glow lights the floor
// around it and stops at its radius.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <cmath>

#include "Software/Code/kit/handlers/WeaponPickups.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using pixeltest::Rgb;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int32_t kSurface = 64;
constexpr double kX = 32, kY = 32;
// The painted sprite: 8 x 8 of one colour, its origin at its top-left corner.
constexpr int32_t kSprite = 1;
constexpr int32_t kSide = 8;
constexpr Rgb kWeaponColour{40, 200, 120};

bool near(Rgb a, Rgb b, int slack = 3)
{
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

class WeaponGlowPixels : public backendpixels::BackEndScriptPixels {
protected:
    WeaponGlowPixels() : BackEndScriptPixels(50) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(PaintSprites({{kSprite, {kWeaponColour}}}));
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    // A pistol pickup at (kX, kY) in the painted sprite, turned by the angle,
    // at glow phase 0 (its sprite right over its shadow), drawn by its
    // handler.
    void DrawWeapon(double angle)
    {
        gml::GMLInstance* weapon = script::instance_of(script::create(kX, kY, ObjectId::objWeaponPistol));
        ASSERT_NE(weapon, nullptr);
        script::set(weapon, script::Builtin::sprite_index, kSprite);
        script::set(weapon, script::Builtin::image_index, 0);
        script::set(weapon, script::Builtin::image_angle, angle);
        script::set(weapon, VariableId::aim_direction, 0);
        DrawAndRead(kSurface, 0, [weapon] { weapon_draw(weapon, weapon); });
        gml::instance_destroy(weapon);
    }
};

TEST_P(WeaponGlowPixels, TheSpriteIsSeenInsideItsGlowAtAnyAngle)
{
    const double radius = qwv2::weapons::weapon_glow_radius(0);
    for (double angle : {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 330.0}) {
        SCOPED_TRACE(angle);
        ASSERT_NO_FATAL_FAILURE(DrawWeapon(angle));
        // The sprite's middle, turned about its origin (counter-clockwise on
        // the screen, y down).
        const double a = angle * M_PI / 180.0, half = kSide / 2.0;
        const int mx = static_cast<int>(std::floor(kX + half * std::cos(a) + half * std::sin(a)));
        const int my = static_cast<int>(std::floor(kY - half * std::sin(a) + half * std::cos(a)));
        EXPECT_EQ(CountWhere(mx - 1, my - 1, mx + 1, my + 1, [](Rgb c) { return near(c, kWeaponColour); }), 9)
            << "the sprite's own colour around its middle (" << mx << ", " << my << ")";
        int inside = 0, outside = 0;
        for (int y = 0; y < kSurface; ++y)
            for (int x = 0; x < kSurface; ++x) {
                if (!near(At(x, y), kWeaponColour)) continue;
                (std::hypot(x + 0.5 - kX, y + 0.5 - kY) < radius ? inside : outside) += 1;
            }
        EXPECT_GE(inside, kSide * kSide - 2 * kSide) << "about the whole sprite shows";
        EXPECT_LE(inside, kSide * kSide + 2 * kSide);
        EXPECT_EQ(outside, 0) << "all of it inside the glow";
        // The glow lights the floor on the far side of its centre from the
        // sprite, and nothing beyond its radius.
        const int gx = static_cast<int>(std::floor(2 * kX - mx)), gy = static_cast<int>(std::floor(2 * kY - my));
        const Rgb glow = At(gx, gy);
        EXPECT_TRUE(glow.r > 8 && glow.r == glow.g && glow.g == glow.b)
            << "a grey glow at (" << gx << ", " << gy << "): " << int(glow.r) << " " << int(glow.g) << " "
            << int(glow.b);
        const int beyond = static_cast<int>(radius) + 3;
        for (const auto& [x, y] : {std::pair{kX + beyond, kY}, {kX - beyond, kY}, {kX, kY + beyond}, {kX, kY - beyond}})
            EXPECT_TRUE(near(At(static_cast<int>(x), static_cast<int>(y)), {0, 0, 0}, 1))
                << "the floor beyond the glow at (" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, WeaponGlowPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
