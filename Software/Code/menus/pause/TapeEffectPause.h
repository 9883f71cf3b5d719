// The paused-tape picture of the pause screen, drawn into the pause
// screen's work surface every step. A least form: the kept picture of the
// level over black, as strong as the screen's picture_fade; the tape's
// bands and distortion are not drawn.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result. Self is the pause screen (`paused_picture_surface`,
// `picture_fade`); the target is its work surface.
gml::GMLValue* tape_effect_pause(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
