// objDemoGameOver, the demo's game-over screen: it plays "\Ashfall.mp3" and
// shows "GAME OVER" and "PRESS R TO RESTART DEMO" in wobbling,
// colour-cycling text over film grain and a flickering vignette; it fades
// in from black, and after R fades out and restarts the whole game. Its R
// key is the shared set_flag_handler.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Start values and the screen's track.
void objDemoGameOver_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Texts, grain, vignette and the fade in or out.
void objDemoGameOver_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Once faded out after R: stops the music and restarts the game.
void objDemoGameOver_Step(gml::GMLInstance* self, gml::GMLInstance* other);
