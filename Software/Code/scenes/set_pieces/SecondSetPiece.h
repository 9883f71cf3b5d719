// The second fight: one armed actor in four forms. The talker
// (objSetPieceTalker, 2205) waits 30 steps, writes the checkpoint, holds the
// player through dialogue 1, then turns and walks down to y 416 and becomes
// the walker (objSetPieceWalker, 2200), which follows the floor markers
// (objSetPieceWaypoint, 2199) and their movement modes and looks for the
// player every 15 steps. Seen, it becomes the gunman (objSetPieceGunman,
// 2204), which chases along the motion grid while the player is hidden and
// stands and fires bullets in pairs while it sees him. A player bullet or a
// melee strike downs it (objSetPieceDowned, 2203): it slides away, gets up
// as a gunman again, or is finished with Space by the set-piece finisher.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSetPieceTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceTalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceWalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceWalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceWalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceWalker_MeetsWaypoint(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceGunman_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceGunman_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceGunman_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The walker's and the gunman's collision with a player bullet: downed,
// the bullet flies on.
void set_piece_armed_shot(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceDowned_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceDowned_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceDowned_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceDowned_SpacePressed(gml::GMLInstance* self, gml::GMLInstance* other);
