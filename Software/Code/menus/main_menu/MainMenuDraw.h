// The main menu's draw event: composes the screen from the two surfaces the
// step paints (the backdrop laid darkening over a gradient with four
// cycling corner tints, the title swaying with a black outline), then a
// white radial flash, the fade from and to black, film grain and a
// vignette. Once a row is chosen the flash rises to full (0.01 a frame),
// the screen fades to black (0.02 a frame; the music with it for NEW GAME,
// NORMAL and QUIT GAME), and in the frame after the fade is complete the
// row's action runs: a new game is set up and its first room asked for,
// the continue or options room is asked for, or the game ends.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMainMenu_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
