// objExecutionSetPiece (2201), the execution a set-piece actor hands the
// player to: it steps a quarter frame from 0 to 33 over its victim's body
// (sprite 3766, drawn at its own frame over a shadow of both), drops a
// pickup two steps after it is made (pushed out of a wall away from its
// facing), sprays six spurts as its frame reaches 10, flings two pieces at
// 32, and at 33 brings the character back before it leaves the corpse.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objExecutionSetPiece_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionSetPiece_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionSetPiece_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionSetPiece_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
