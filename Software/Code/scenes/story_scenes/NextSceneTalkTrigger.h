// objNextSceneTalkTrigger (object 772): a character that ends its scene when
// the player walks into it: the player is frozen and turned toward it,
// dialogue 0 runs and, once it has been closed, the music stops, the next
// scene's title ("DOWN THE HOLE", "11TH SCENE", room 163) is filled in and
// the game goes to the title card's room. Until then a marker sways on it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The touch (its mask moved 12 pixels left), then the room change once the
// dialogue has gone.
void objNextSceneTalkTrigger_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow, sprite and, until triggered, the swaying marker.
void objNextSceneTalkTrigger_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
