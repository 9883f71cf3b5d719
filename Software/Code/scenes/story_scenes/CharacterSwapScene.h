// The character swap scene (objCharacterSwapScene). Once the room's pickup
// is taken and the player steps into the zone, three actors walk up to the
// player in turn, each moving the player's frame one stage on, and back
// away; dialogues 9 to 16 follow ("\Screenglow.mp3" from dialogue 10); after
// a pause the screen flashes and the playable character changes hands
// (the player becomes a standing figure, the third actor the new player);
// then a closing animation and dialogue, free play up to the room's
// trigger, six more dialogues round the fourth actor, and as the last
// starts the character changes hands again and the level counts as
// cleared. Its alarm 0 (sound 108 every 300 steps) is the title cards'
// sound repeat; its room end, the props' ringing stop.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCharacterSwapScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSwapScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objCharacterSwapScene_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
