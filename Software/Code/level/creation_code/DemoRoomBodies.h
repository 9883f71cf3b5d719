// The creation code of the demo content's rooms: the linked stain strips of
// the decor room 304 take their own sprite for their last segment, at its
// last frame; the exit vehicle and the folding-gate exit of the level-exits
// room 265 lead on to room 300, each handing the player its own arrival
// point there; the light wall of room 3 takes its rectangle over the gap
// of the room's exit doors; the ambush room's gunner and the demo level's
// two gunners nearest the start carry empty guns; the final-scene trigger of room 247 stands at
// its active frame 1; the results screen of room 67 continues to the level
// select; the first fight's room 351 turns its second walk-in piece to walk
// left.
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

void icc_304_218305(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_265_165197(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_265_165198(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_3_155003(gml::GMLInstance* self, gml::GMLInstance* other);
// The ending room's light wall: the same rectangle as room 3's.
void icc_209_209003(gml::GMLInstance* self, gml::GMLInstance* other);
// The spark room's smoke streaks at their natural length (stretch 1) and
// its glint area's rectangle.
void icc_38_138010(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_38_138012(gml::GMLInstance* self, gml::GMLInstance* other);
// The animated decor room's rain controllers: two roof rectangles.
void icc_39_139024(gml::GMLInstance* self, gml::GMLInstance* other);
// The lounges' conversation partners: three parts each.
void icc_251_151901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_252_152901(gml::GMLInstance* self, gml::GMLInstance* other);
// The ambush room's gunner and the demo level's two gunners nearest the
// start, with empty guns.
void icc_75_160005(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_179_101222(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_160006(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_247_168203(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_67_170000(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_351_185010(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

inline constexpr BodyCode kDemoRoomBodies[] = {
    {CreationCodeBody::icc_304_218305, icc_304_218305}, {CreationCodeBody::icc_265_165197, icc_265_165197},
    {CreationCodeBody::icc_265_165198, icc_265_165198}, {CreationCodeBody::icc_3_155003, icc_3_155003},
    {CreationCodeBody::icc_75_160006, icc_75_160006},   {CreationCodeBody::icc_247_168203, icc_247_168203},
    {CreationCodeBody::icc_67_170000, icc_67_170000},   {CreationCodeBody::icc_209_209003, icc_209_209003},
    {CreationCodeBody::icc_38_138010, icc_38_138010},   {CreationCodeBody::icc_38_138012, icc_38_138012},
    {CreationCodeBody::icc_351_185010, icc_351_185010}, {CreationCodeBody::icc_39_139024, icc_39_139024},
    {CreationCodeBody::icc_251_151901, icc_251_151901}, {CreationCodeBody::icc_252_152901, icc_252_152901},
    {CreationCodeBody::icc_75_160005, icc_75_160005},   {CreationCodeBody::icc_179_101222, icc_179_101222},
};

}  // namespace qwv2::creation_code
