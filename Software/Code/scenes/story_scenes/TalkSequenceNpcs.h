// The talk-sequence NPCs: objTalkSequenceNpc (object 2042) waits to be
// addressed by the player beside it, then plays its chain of dialogues and
// asks for a faded change to room 252 with "\Orbit.mp3";
// objAutoTalkSequenceNpc (object 2043) plays its six dialogues from the
// room's start, keeps the player facing the point behind it, shows its
// talking or silent sprite by the line's portrait and leaves for room 253.
// The press handler of the auto NPC is also objSpeakingTalkSequenceNpc's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// selection 0 (1 in room 252), wave 0, active 0, frames at 0.15.
void objTalkSequenceNpc_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// With the mask four times as large: a touching player is frozen and turned
// toward the NPC, and the chain starts.
void objTalkSequenceNpc_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
// The chain, then the exit request once and the slowed fade.
void objTalkSequenceNpc_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// selection 0, wave 0, active 1, frames at 0.1, six dialogues.
void objAutoTalkSequenceNpc_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// With the mask 2.5 by 4 times as large: a touching player is frozen and
// turned toward the point 16 pixels behind the NPC, and the chain starts.
void talk_sequence_press_behind(gml::GMLInstance* self, gml::GMLInstance* other);
// The player kept facing the point behind, the chain to room 253, and the
// talking or silent sprite while a dialogue runs.
void objAutoTalkSequenceNpc_Step(gml::GMLInstance* self, gml::GMLInstance* other);
