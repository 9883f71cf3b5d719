// Two characters drawn as a body over legs sprite 1236, sharing that draw.
// The pacing shooter (objScenePacingShooter, object 1473) talks (dialogues 0
// to 2) with the camera between it and the room's player character (1469),
// walks left to x 96, waits, walks right to x 464, turns up, talks again (3
// and 4), fires one enemy bullet straight up and asks the game controller
// for the closing fade into room 182, naming the next level (298, or 299
// with object 1474 present). The approach talker (objSceneApproachTalker,
// object 1638) holds a player within 80 pixels, walks up to within 48,
// runs dialogues 0 to 15, hands control back and opens the level exit.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void legs_under_body_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objScenePacingShooter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objScenePacingShooter_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneApproachTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
