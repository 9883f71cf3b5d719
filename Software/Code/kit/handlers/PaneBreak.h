// The pane break that every projectile and a fast weapon pickup run when
// they meet a breakable pane: an intact pane (frame 0) breaks with a sound,
// takes the striker's direction and id and bursts into shards; a broken one
// lets the striker pass without effect. The striker flies on.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Collision of a striker (self) with objSolidObstacle or one of its
// children (other).
void projectile_pane_break(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision of a striker (self) with objSolidObstacleAlt (other).
void projectile_long_pane_break(gml::GMLInstance* self, gml::GMLInstance* other);
