/*
 * Draws the obstacles in two passes from one layer instance. The first lays down each obstacle's
 * shadow and then its sprite; the second changes the blend mode once and adds the streaks over the
 * finished sprites. Both passes walk the same table, so an obstacle kind added there gets the
 * shadow, the sprite and the streak.
 */
#include "Software/Code/world/level_overlays/ObstacleDrawLayer.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/EffectQuads.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kStreakSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_1923);
constexpr double kShadowOffset = 3.0;
constexpr double kShadowAlpha = 0.5;
constexpr double kDarkening = 2.0;

// Where the streak lies on an obstacle, from its origin.
struct Streak {
    ObjectId object;
    double dx, dy, w, h;
};
// The tall obstacle gets an upright streak 2 wide and 30 high, the wide one a flat streak 28 wide
// and 2 high.
constexpr Streak kStreaks[] = {
    {ObjectId::objObstacleTall, 3, 1, 2, 30},
    {ObjectId::objObstacleWide, 2, 3, 28, 2},
};

}  // namespace

double obstacle_streak_offset(double viewTop)
{
    // A view top of 700 gives 70, then 39, then 8. The test is strict, so exactly 31 stays 31.
    double offset = viewTop * 0.1;
    while (offset > 31.0) offset -= 31.0;
    return offset;
}

void obstacle_draw_layer_draw(gml::GMLInstance*, gml::GMLInstance*)
{
    for (const Streak& kind : kStreaks) {
        with_object(kind.object, [](GMLInstance* obstacle) {
            // The shadow is the obstacle's own sprite draw, moved, blackened and made half
            // transparent, so it follows whatever frame and angle that draw carries.
            qwv2::props::SpriteDraw shadow = qwv2::props::self_sprite_draw(obstacle);
            shadow.x += kShadowOffset;
            shadow.y += kShadowOffset;
            shadow.colour = kBlack;
            shadow.alpha = kShadowAlpha;
            qwv2::props::draw_sprite_with(shadow);
            qwv2::props::draw_own_sprite(obstacle);
        });
    }
    qwv2::props::set_blend_mode(kDarkening);
    for (const Streak& kind : kStreaks) {
        with_object(kind.object, [&kind](GMLInstance* obstacle) {
            // Any other frame leaves the obstacle without a streak, and its spot_y is then not
            // updated.
            if (get(obstacle, Builtin::image_index) != 0.0) return;
            set(obstacle, VariableId::spot_y, obstacle_streak_offset(gml::room_array_number(gml::kViewYView, 0)));
            qwv2::effects::draw_effect_quads({kStreakSprite, get(obstacle, Builtin::x) + kind.dx,
                                              get(obstacle, Builtin::y) + kind.dy, kind.w, kind.h, 0.0,
                                              get(obstacle, VariableId::spot_y), kWhite});
        });
    }
    // The blend mode outlasts this event, so it is put back for whatever draws next.
    qwv2::props::set_blend_mode(0.0);
}
