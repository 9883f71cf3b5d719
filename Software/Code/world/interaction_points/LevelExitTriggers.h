// The level-exit triggers: objLevelExitTrigger (124), which carries the
// player on into the next room at a per-exit shift, and its twin (2181),
// which hands the room change over without the player. Both are invisible
// strips at a room's edge: a barrier while anyone is left to fight (never
// against a player already in or beyond it), then an open way marked by an
// arrow held at the view's edge, and a room change once the player touches
// it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Both: the arrow's orientation from the walk-out step, no animation.
void level_exit_trigger_create(gml::GMLInstance* self, gml::GMLInstance* other);

void objLevelExitTrigger_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelExitTrigger_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelExitTrigger_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelExitTrigger_PlayerTouch(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelExitTrigger_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);

void objLevelExitTriggerTwin_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelExitTriggerTwin_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelExitTriggerTwin_PlayerTouch(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelExitTriggerTwin_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelExitTriggerTwin_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
