// The player's secondary shot (objPlayerSecondaryShot, 2237), the nail
// gun's: drawn with a shadow, it keeps the shooting bonuses as the bullet
// does and shares the bullet's door handlers. Where it strikes a wall it
// leaves a copy of itself stuck there (objSecondaryShotStuck, 2238, drawn by
// the default draw): 1 pixel short of its own position at objWall, exactly
// at it at objWallSecondary.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPlayerSecondaryShot_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerSecondaryShot_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerSecondaryShot_Collision_objWall(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerSecondaryShot_Collision_objWallSecondary(gml::GMLInstance* self, gml::GMLInstance* other);
