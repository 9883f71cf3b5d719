// The unlock announcements of room 305: the mask and character screens
// (objects 2240 and 2242, one box of sprite layers), the weapon and style
// screens (2241 and 2243, one pile of layers with a lid). Each drops its
// box in, lifts and throws off the lid, grows the unlocked item's picture,
// flashes and names it, and 300 steps after it opened fades out, starts the
// track the results screen handed over and goes on to the room it handed
// over. The four share their events; a kind record says what differs.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::unlock_screens {

using catalogue::VariableId;

// The variables a screen keeps its state in: the style screen names most
// of them differently from the other three.
struct ScreenVariables {
    VariableId drop;        // offset of the box, -200 eased to -2
    VariableId lidRise;     // layers the lid has risen, 0 to 12
    VariableId lidLift;     // offset of the flying lid, 0 to about -225
    VariableId growth;      // growth of the revealed picture, 0 to 87.5
    VariableId stage;       // 1 once the item is named
    VariableId flash;       // the white flash of the reveal
    VariableId item;        // the unlocked item's index
    VariableId names;       // the display names
    VariableId picture;     // the pictures' sprite
    VariableId depthBase;   // a caption's extrusion depth
    VariableId depth;       // the depth plus 2: how many layers it gets
    VariableId upperLayer;  // counter of the pile's upper layers
    VariableId face;        // backdrop colour, then the fade's first colour
    VariableId shade;       // backdrop colour, then the fade's second colour
};

// A scrolling strip of the backdrop: three tiles 240 apart.
struct BackdropStrip {
    double frame;
    VariableId offset;
    double stepLeft;
    double start;  // the offset at creation
    double mix;    // its colour: merge(face, shade, mix); 1 is the shade
};

enum class StackShape : uint8_t {
    Box,   // 33 layers, the lid a block of 8 layers and a top
    Pile,  // 25 layers with four upper layers, the lid one sprite
};

struct ScreenKind {
    catalogue::ObjectId object;
    const ScreenVariables* variables;
    const char* title;
    std::span<const char* const> names;
    catalogue::SpriteId picture;
    StackShape shape;
    double faceTop, faceTopTo;  // the caption face: merge(faceTop, faceTopTo, a) above
    double faceLow, faceLowTo;  // and merge(faceLow, faceLowTo, a) below
    double nameTilt;            // the name's tilt: the title's (1) or its opposite (-1)
    double band;                // height of the letterbox bars
    double glowRadius;
    catalogue::SpriteId stripSprite;
    std::span<const BackdropStrip> strips;
    bool groundPiece;  // frame 0 of the strip sprite under the strips
    // The achievement check run at the reveal, with the screen as caller.
    gml::GMLValue* (*check)(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
};

// The kind of an unlock screen object, null for any other object.
const ScreenKind* screen_kind(int32_t object);
const ScreenKind* screen_kind(const gml::GMLInstance* self);
std::span<const ScreenKind> screen_kinds();

// The display name's index, or -1 when the item is not in the table: such
// a screen shows no picture and no name.
int32_t shown_item(gml::GMLInstance* self, const ScreenKind& kind);

// The step: the surface picture, then the sequence.
void draw_screen_picture(gml::GMLInstance* self, const ScreenKind& kind);
void advance_sequence(gml::GMLInstance* self, gml::GMLInstance* other, const ScreenKind& kind);

// Steps of the sequence and of the fade, for the tests.
inline constexpr int kOpenSteps = 300;
inline constexpr double kFadeStep = 5;

}  // namespace qwv2::unlock_screens

// The events the four screens share.
void unlock_screen_create(gml::GMLInstance* self, gml::GMLInstance* other);
void unlock_screen_step(gml::GMLInstance* self, gml::GMLInstance* other);
void unlock_screen_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Room end and destroy: the screen's surface is freed (one per unlock
// would otherwise be lost).
void unlock_screen_release(gml::GMLInstance* self, gml::GMLInstance* other);
