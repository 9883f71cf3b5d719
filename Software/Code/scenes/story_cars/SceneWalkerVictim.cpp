/*
 * Bursts a struck figure into particles and gore pieces when its alarm fires, and draws it in
 * layers while it is shown. The alarm makes two sprays and then two sets of pieces through one
 * helper. The draw builds each layer as a copy of the figure's own sprite settings, so legs, body
 * and shadows stay aligned.
 */
#include "Software/Code/scenes/story_cars/SceneWalkerVictim.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_scene_walker_victim {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::props::SpriteDraw;

constexpr int kPieces = 5;

void fling_piece(gml::GMLInstance* self, bool gore_set)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // The piece starts up to 6 pixels to either side and 12 above or below. Its direction runs
    // from the centre through that spot: a piece made 3 pixels to the right flies at angle 0.
    const double piece = create(x - 6 + gml::random_real(12), y - 12 + gml::random_real(24), ObjectId::objGorePiece);
    set(self, VariableId::linked_instance, piece);
    // linked_instance is overwritten by each piece, so after the burst it holds the last one.
    gml::GMLInstance* p = instance_of(piece);
    if (p == nullptr) return;
    // The first five pieces get this sprite; the other five keep the one they were created with.
    if (gore_set) set(p, Builtin::sprite_index, ToIndex(SpriteId::sprite_3980));
    set(p, Builtin::direction, gml::point_direction(x, y, get(p, Builtin::x), get(p, Builtin::y)));
    set(p, Builtin::speed, gml::random_real(3.5));
    // Even the fastest piece, just under 3.5, comes to rest within 24 steps.
    qwv2::props::set_friction(p, 0.15);
}

}  // namespace talk_scene_walker_victim

void objSceneWalkerVictim_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_walker_victim;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    spawn_hit_particles(x, y - 8, self);
    spawn_hit_particles(x, y + 8, self);
    for (int i = 0; i < kPieces; ++i) fling_piece(self, true);
    for (int i = 0; i < kPieces; ++i) fling_piece(self, false);
}

void objSceneWalkerVictim_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_walker_victim;
    const SpriteDraw own = qwv2::props::self_sprite_draw(self);
    SpriteDraw legs = own;
    legs.sprite = ToIndex(SpriteId::sprite_1119);
    legs.frame = get(self, VariableId::step_cycle);
    const bool walking = own.sprite == ToIndex(SpriteId::sprite_3078);
    // Both shadows are drawn before either layer, so the body's shadow never darkens the legs.
    if (walking) qwv2::props::draw_sprite_with(qwv2::props::in_shadow(legs));
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(own));
    if (walking) qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_sprite_with(own);
}
