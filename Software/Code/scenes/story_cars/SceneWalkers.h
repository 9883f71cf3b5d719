// The scene walkers and the driven figure. A controller plans a route into
// a walker's own path (owned_path, made at create) and starts it; the walker
// turns with its direction and steps its frame by path speed x 0.05. At the
// route's end the vanishing walkers (1689, 1690, 1691) face down on frame 0
// and are destroyed, the staying one (1693) faces up and stays. A walker's
// path is deleted with it: at its destroy, and at a room end it does not
// outlive. The driven figure (1699) is moved by its controller; the first
// enemy bullet that meets it knocks it down (sprite 2923), slides it along
// the shot, bursts hit particles, takes the bullet and flings a piece.
#pragma once

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

void path_walker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void animated_path_walker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void vanishing_path_walker_step(gml::GMLInstance* self, gml::GMLInstance* other);
void path_walker_free_path(gml::GMLInstance* self, gml::GMLInstance* other);
void path_walker_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
// What a walker of walking sprite 468 draws, in order: legs sprite 424 at
// twice the body's frame while it shows that sprite, then the body's shadow
// one pixel down and right and the body.
struct WalkerDraws {
    bool legsDrawn = false;
    qwv2::props::SpriteDraw legs{}, shadow{}, body{};
};
WalkerDraws plain_walker_draws(const gml::GMLInstance* self);
// Those draws (walkers 1689, 1690 and the driven figure).
void plain_walker_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneDrivenFigure_CollisionEnemyBullet(gml::GMLInstance* self, gml::GMLInstance* other);
