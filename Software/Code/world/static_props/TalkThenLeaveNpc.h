// The talk-then-leave character (objTalkThenLeaveNpc, 1146): hidden until
// the level's scene trigger fires, then idling now and then; when the player
// walks into the room's top strip it faces the player, holds it and plays
// six dialogue parts, then lets go, turns toward 70 degrees and walks off.
// Every step it opens the level's second swing doors once no enemy is
// left. Without a player the talk waits.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void talk_leave_create(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_leave_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_leave_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_leave_step(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_leave_draw(gml::GMLInstance* self, gml::GMLInstance* other);
