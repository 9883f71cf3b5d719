/*
 * Spawns a one-off burst of gore at creation, then draws a slowly pulsing stack of the splat's
 * sub-images. The two handlers share `base_angle`: the create uses it as scratch for each piece's
 * direction, so the angle of the last piece becomes the phase the draw starts from. The loop
 * counter and the scatter distance are also kept as instance variables rather than locals.
 */
#include "Software/Code/world/emitters/GoreBurst.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;

constexpr int kBurstPieces = 4;
constexpr double kPhaseStep = 2.0;

}  // namespace

void gore_splat_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::base_angle, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of(
            {qwv2::catalogue::ToIndex(SpriteId::sprite_3253), qwv2::catalogue::ToIndex(SpriteId::sprite_3254),
             qwv2::catalogue::ToIndex(SpriteId::sprite_3255), qwv2::catalogue::ToIndex(SpriteId::sprite_3256),
             qwv2::catalogue::ToIndex(SpriteId::sprite_3257)}));
    set(self, Builtin::image_angle, gml::random_real(360.0));
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    spawn_hit_particles(x, y, self);
    spawn_hit_particles(x, y, self);
    for (int i = 0; i < kBurstPieces; ++i) {
        set(self, VariableId::base_angle, gml::random_real(360.0));
        set(self, VariableId::scatter_dist, gml::random_real(16.0) + 5.0);
        const double angle = get(self, VariableId::base_angle), dist = get(self, VariableId::scatter_dist);
        create(x + gml::lengthdir_x(dist, angle), y + gml::lengthdir_y(dist, angle), ObjectId::objGorePiece);
    }
}

void gore_splat_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::i, 0.0);
    // `i` and the sprite's frame count are read afresh on each pass. A sprite with no frames
    // leaves the loop before the division by `frames` below.
    for (;;) {
        const double frames = qwv2::props::sprite_frames(get(self, Builtin::sprite_index));
        const double i = get(self, VariableId::i);
        if (i >= frames) break;
        qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
        draw.frame = i;
        // lengthdir_x(0.5, a) is 0.5 * cos(a), so adding 0.5 keeps alpha between 0 and 1. With 4
        // frames and a base angle of 0 the alphas are 1, 0.5, 0 and 0.5; a full cycle takes 180
        // draws.
        draw.alpha = gml::lengthdir_x(0.5, get(self, VariableId::base_angle) + i * (360.0 / frames)) + 0.5;
        qwv2::props::draw_sprite_with(draw);
        set(self, VariableId::i, i + 1.0);
    }
    set(self, VariableId::base_angle, get(self, VariableId::base_angle) + kPhaseStep);
}
