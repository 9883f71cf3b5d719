// Two figures outside the enemy family that react to the player's bullets
// without giving points. objAlertFigure (914) comes up while the player
// stands in one spot of its room (y above 200, x strictly between 384 and
// 416), goes back down when he leaves, and is spoiled by a bullet while it
// is up. objShootableSceneFigure (1969) is replaced by a corpse sliding
// along the bullet's path.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objAlertFigure_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objAlertFigure_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objAlertFigure_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objAlertFigure_Shot(gml::GMLInstance* self, gml::GMLInstance* other);
void objShootableSceneFigure_Shot(gml::GMLInstance* self, gml::GMLInstance* other);
