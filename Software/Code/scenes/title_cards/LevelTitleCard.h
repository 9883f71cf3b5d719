// The level-name card (object 19): the level's title and scene number over a
// night scene of skylines, ground rows, light posts and sparks, with drips
// smeared into two surfaces for six titles; it fades in, holds 240 steps,
// fades out and goes on to the level's own room (room 0 when the chapter
// tables named no room).
#pragma once

#include "Software/Code/kit/draw/TitleCardParts.h"
#include "catalogue/InstanceVariables.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The colours of a level-name card's title, each pair mixed by an amount:
// the tints of the layers below title_ramp 1 ([0]) and from 1 on ([1]), the
// scene number's shadow and face, the title face's top and its bottom.
struct TitleCardPalette {
    double tintA[2][2];
    double tintB[2][2];
    double numberShadow[2];
    double numberFace[2];
    double faceTop;
    double faceBottom[2];
};

void objLevelTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The level cards' room end: frees the two drip surfaces and the title
// surface.
void objLevelTitleCard_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);

// The room the card goes on to: current_level_room when it names a room,
// else room 0.
double level_title_card_next_room();

// The title painting of every step, into title_surface (the step has made
// it the render target; the painting resets it).
void level_title_card_paint_title(gml::GMLInstance* self, const TitleCardPalette& palette);
// The end of every step: title_ramp 0.1 further (up to 2), the tints from
// it, then the texts painted into title_surface.
void level_title_card_paint(gml::GMLInstance* self, const TitleCardPalette& palette);
// Makes the surface again at its size, cleared, when it no longer exists.
void level_title_card_keep_surface(gml::GMLInstance* self, qwv2::catalogue::VariableId id, double width, double height);
// The drips of a step: every live drip stamped into both drip surfaces
// (drip_surface_b made again when lost); after drip_delay the rate grows by
// 0.1 while below the cap, and a drip is created for each whole number
// below it.
void level_title_card_drips(gml::GMLInstance* self, double cap);

// The draw's shared layers: the three drip smears; wave_phase's advance,
// the camera's sway and the title surface with its outline; the fade in or
// out with the room change at the end. The grain, the vignette, the parts,
// the boxes and the fade box are the kit's (TitleCardParts.h).
void level_title_card_drip_smears(gml::GMLInstance* self);
void level_title_card_sway_and_title(gml::GMLInstance* self);
void level_title_card_fades(gml::GMLInstance* self);
// The wipe colours from fade_angle into tint_a and tint_b.
void title_card_fade_colours(gml::GMLInstance* self);
