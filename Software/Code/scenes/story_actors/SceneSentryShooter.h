// The scene sentry shooter (objSceneSentryShooter, object 2173). While the
// level exit is shut (level_exit_open, global 77, not 1) it stands guard:
// every 15 to 30 steps it picks the nearest bullet target (object 2172) or,
// with none left, the player, and when that is nearer than 320 pixels with a
// clear line it turns to it and, its weapon ready, fires two enemy bullets
// along one line (an impact effect instead when a wall is at the muzzle).
// Once the exit is open it talks instead: the player within 64 pixels is
// held and turned to it for dialogue 0, then handed back.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneSentryShooter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneSentryShooter_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneSentryShooter_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
