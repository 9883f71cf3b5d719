// What the tape transition's pictures share: the frame head's clear, the
// static lines and their re-roll, and one white noise piece.
#pragma once

#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"

namespace qwv2::tape_frame {

// The white speck the static lines, bands and bar edges are made of.
inline constexpr double kSpeck = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprGlitchSpeck);

double room_w();
double room_h();
// Clears the target to the colour at base + random(0.02).
void frame_head(double colour, double alphaBase);
// One in about 60 calls: a new set of floor(random(4)) + countBase static
// lines, written from loop_index on.
void reroll_static_lines(gml::GMLInstance* self, double countBase);
// Each static line: 20 faint white specks scattered about its height.
void draw_static_lines(gml::GMLInstance* self);
// A white piece of the sprite at full size.
void piece(double sprite, double frame, double x, double y, double alpha, double xscale = 1, double yscale = 1);

}  // namespace qwv2::tape_frame
