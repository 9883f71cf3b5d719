// The walk-in dialogue scene (objWalkInDialogueScene): walks the frozen
// player up to y 242, steered into the band x 383 to 385, plays dialogues 0
// to 4 with the camera on whoever speaks in dialogues 0 to 3, gives control
// back and fades the music out; its room end starts "\Chasm.mp3" unless the
// pause screen is taking the game away. Its draw is the shared shadowed
// draw-self.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objWalkInDialogueScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objWalkInDialogueScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objWalkInDialogueScene_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
