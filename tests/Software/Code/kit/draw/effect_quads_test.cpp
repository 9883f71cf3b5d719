// The repeating-texture quad's corners: one sprite pixel per target pixel
// from the texture offset, a whole sprite's offset repeating the picture,
// negative offsets shifting the other way.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/kit/draw/EffectQuads.h"

namespace effectquadstest {
namespace {

using qwv2::effects::effect_quad_corners;
using qwv2::effects::EffectQuad;

TEST(EffectQuadCorners, TexelsRunOnePerPixelFromTheOffset)
{
    struct Case {
        const char* name;
        double x, y, w, h, u, v;
        double u0, v0, u1, v1;
    } const cases[] = {
        {"a prop's 14 x 40 pane", -7, -20, 14, 40, 0, 0, 0, 0, 0.4375, 1.25},
        {"offset by one sprite height", 0, 0, 14, 40, 0, 32, 0, 1, 0.4375, 2.25},
        {"negative offsets", 5, 5, 22, 46, -8, -16, -0.25, -0.5, 0.4375, 0.9375},
        {"offset of 31", 0, 0, 32, 32, 0, 31, 0, 0.96875, 1, 1.96875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EffectQuad quad{1923, c.x, c.y, c.w, c.h, c.u, c.v, 0xFFFFFF};
        const auto corners = effect_quad_corners(quad, 32, 32);
        const double xs[] = {c.x, c.x + c.w, c.x, c.x + c.w};
        const double ys[] = {c.y, c.y, c.y + c.h, c.y + c.h};
        const double us[] = {c.u0, c.u1, c.u0, c.u1};
        const double vs[] = {c.v0, c.v0, c.v1, c.v1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(corners[i].x, xs[i]) << i;
            EXPECT_EQ(corners[i].y, ys[i]) << i;
            EXPECT_DOUBLE_EQ(corners[i].u, us[i]) << i;
            EXPECT_DOUBLE_EQ(corners[i].v, vs[i]) << i;
        }
        // A whole sprite's offset shows the same texels, one repeat on.
        const auto shifted = effect_quad_corners({1923, c.x, c.y, c.w, c.h, c.u + 32, c.v - 32, 0}, 32, 32);
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(shifted[i].u - corners[i].u, 1) << i;
            EXPECT_DOUBLE_EQ(shifted[i].v - corners[i].v, -1) << i;
        }
    }
}

}  // namespace
}  // namespace effectquadstest
