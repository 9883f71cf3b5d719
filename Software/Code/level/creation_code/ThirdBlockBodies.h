// The third block of creation-code bodies: exits between rooms (ten that
// stretch until they meet a wall), the turn, mirror, sprite, frame,
// direction and solidity of placed props and characters, spawners'
// exclusion rectangles and an overlay's area, and the room code of level
// starts, exit gates, the edge links of a group of connected floors, the
// hidden or re-skinned walls, scattered props and the camera on the player.
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// The exit bodies begin here. Like all bodies in this header they share one signature, self first
// and other second, because the table at the end stores them as one function type.
void icc_349_127515(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_177_127515(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_241_125831(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_240_136170(gml::GMLInstance* self, gml::GMLInstance* other);
// Differs from icc_240_136170 only in leaving the horizontal entry offset at the row's default.
void icc_240_136171(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_180_127558(gml::GMLInstance* self, gml::GMLInstance* other);
// Names its target outright, while some exits use the previous room or leave the target at the
// row's default. Only the fixed targets have to be edited when a room is replaced.
void icc_180_127562(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_90_111987(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_326_111605(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_326_111606(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_92_111605(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_92_111606(gml::GMLInstance* self, gml::GMLInstance* other);
// Return exit of icc_326_111605: it moves by 2 where that one moves by -2, and its offset is -708
// instead of 708.
void icc_327_111607(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_94_111607(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_328_111608(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_95_111608(gml::GMLInstance* self, gml::GMLInstance* other);
// Looks up the previous room when it runs, so the target follows the room order instead of a fixed
// room.
void icc_120_122233(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_120_122234(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_120_122232(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_120_125054(gml::GMLInstance* self, gml::GMLInstance* other);
// Shares its row with icc_119_122527 apart from a horizontal entry offset of 32.
void icc_119_122528(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_119_122527(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_121_122231(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_213_132008(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_213_132009(gml::GMLInstance* self, gml::GMLInstance* other);
// One of two exits from this room that both move by -1 along x; they differ in target and in entry
// offset, (576, -384) here and (1250, -64) in the other.
void icc_215_132021(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_215_132022(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_216_132208(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_211_132066(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_212_132007(gml::GMLInstance* self, gml::GMLInstance* other);
// Moves sideways and probes along y. In each stretching exit whose row names both a move and a
// probe on one axis, the two axes differ.
void icc_131_122268(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_359_122269(gml::GMLInstance* self, gml::GMLInstance* other);
// Same exit as icc_359_122269, but twice as wide.
void icc_132_122269(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_133_122274(gml::GMLInstance* self, gml::GMLInstance* other);
// Tilts by a random amount from -5 to just under 5 degrees, drawn anew on each run, so nothing may
// rely on the exact angle.
void icc_54_105355(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_20_102201(gml::GMLInstance* self, gml::GMLInstance* other);
// Angles run counterclockwise in degrees, so 275 looks the same as -85.
void icc_66_127609(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100288(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_240_136141(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_94_112316(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_94_111054(gml::GMLInstance* self, gml::GMLInstance* other);
// Sets a frame as well as an angle, unlike the plain angle bodies around it.
void icc_161_125066(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_79_108960(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_79_108959(gml::GMLInstance* self, gml::GMLInstance* other);
// Counterpart of icc_49_104496: both vary by ten degrees either way, this one around 180 and the
// other around 0.
void icc_49_104498(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_49_104496(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_212_132089(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_133_121488(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_174_126167(gml::GMLInstance* self, gml::GMLInstance* other);
// A direction of 90 points up the screen, 0 being right and angles growing counterclockwise. It
// steers movement and does not turn the sprite, which image_angle does.
void icc_111_113760(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_174_126171(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_240_136163(gml::GMLInstance* self, gml::GMLInstance* other);
// Twin of icc_240_136163 with frame 2 in place of 3.
void icc_240_136164(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_213_132234(gml::GMLInstance* self, gml::GMLInstance* other);
// Shares its sprite with icc_213_132049; this one faces up, the other left.
void icc_213_132048(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_213_132049(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_213_131997(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_114_114942(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_94_111526(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100142(gml::GMLInstance* self, gml::GMLInstance* other);
// Sets the solid flag, which matters to the built-in collision handling and to the checks that
// look for solid instances.
void icc_2_100133(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_19_105034(gml::GMLInstance* self, gml::GMLInstance* other);
// The three bodies that pass rectangles use the left, right, top, bottom write order, which is
// also the field order of SpawnRectangle. In a row, the second number is therefore the right edge
// and not the top.
void icc_49_104370(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_47_104917(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_50_104926(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_209_131339(gml::GMLInstance* self, gml::GMLInstance* other);
// The room bodies begin here. Several ignore both arguments because they touch only globals or
// loop over other instances.
void rcc_175(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_152(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_179(gml::GMLInstance* self, gml::GMLInstance* other);
// Sets up a level start: state reset, loadout globals, closed gates, then the timer and the jump
// request. The gates are reopened by other rooms' code.
void rcc_92(gml::GMLInstance* self, gml::GMLInstance* other);
// Opens the east gate just by running. It checks no condition, so reaching this code is what
// counts.
void rcc_94(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_162(gml::GMLInstance* self, gml::GMLInstance* other);
// Besides opening the gate it scatters two kinds of props, up to 10 degrees of tilt for one and up
// to 4 for the other.
void rcc_120(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_119(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_95(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_117(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_212(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_131(gml::GMLInstance* self, gml::GMLInstance* other);
// Reads the player's position when it runs, so it centres the camera once and does not follow the
// player afterwards.
void rcc_56(gml::GMLInstance* self, gml::GMLInstance* other);
// Changes the sprite of every instance of two wall objects, where the floor bodies hide the same
// objects instead.
void rcc_277(gml::GMLInstance* self, gml::GMLInstance* other);
// First floor of the chain 19, 49, 51, 47, 52, 53, 50. Its code does the work of a level start,
// which the later floors do not repeat, so the state carries on between them.
void rcc_19(gml::GMLInstance* self, gml::GMLInstance* other);
// First floor of the parallel chain 331 to 337. Each body here matches one of the other chain, 331
// with 19, 332 with 49 and so on, and an edit to one usually belongs in its twin.
void rcc_331(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_49(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_332(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_51(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_333(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_47(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_334(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_52(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_335(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_53(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_336(gml::GMLInstance* self, gml::GMLInstance* other);
// Stores its links without calling the revisit check or the state reset.
void rcc_50(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

// Pairs each identifier with the function that carries it out, so code holding an identifier can
// find the body to call. A new body needs an enumerator, a declaration, a definition and a row
// here; without the row it compiles but cannot be found through this table. The enumerator and the
// function share a name, and a row that mixes two names would still compile, since all functions
// have the same type. Being inline, the table is one object however many sources include the
// header.
inline constexpr BodyCode kThirdBlockBodies[] = {
    {CreationCodeBody::icc_349_127515, icc_349_127515},
    {CreationCodeBody::icc_177_127515, icc_177_127515},
    {CreationCodeBody::icc_241_125831, icc_241_125831},
    {CreationCodeBody::icc_240_136170, icc_240_136170},
    {CreationCodeBody::icc_240_136171, icc_240_136171},
    {CreationCodeBody::icc_180_127558, icc_180_127558},
    {CreationCodeBody::icc_180_127562, icc_180_127562},
    {CreationCodeBody::icc_90_111987, icc_90_111987},
    {CreationCodeBody::icc_326_111605, icc_326_111605},
    {CreationCodeBody::icc_326_111606, icc_326_111606},
    {CreationCodeBody::icc_92_111605, icc_92_111605},
    {CreationCodeBody::icc_92_111606, icc_92_111606},
    {CreationCodeBody::icc_327_111607, icc_327_111607},
    {CreationCodeBody::icc_94_111607, icc_94_111607},
    {CreationCodeBody::icc_328_111608, icc_328_111608},
    {CreationCodeBody::icc_95_111608, icc_95_111608},
    {CreationCodeBody::icc_120_122233, icc_120_122233},
    {CreationCodeBody::icc_120_122234, icc_120_122234},
    {CreationCodeBody::icc_120_122232, icc_120_122232},
    {CreationCodeBody::icc_120_125054, icc_120_125054},
    {CreationCodeBody::icc_119_122528, icc_119_122528},
    {CreationCodeBody::icc_119_122527, icc_119_122527},
    {CreationCodeBody::icc_121_122231, icc_121_122231},
    {CreationCodeBody::icc_213_132008, icc_213_132008},
    {CreationCodeBody::icc_213_132009, icc_213_132009},
    {CreationCodeBody::icc_215_132021, icc_215_132021},
    {CreationCodeBody::icc_215_132022, icc_215_132022},
    {CreationCodeBody::icc_216_132208, icc_216_132208},
    {CreationCodeBody::icc_211_132066, icc_211_132066},
    {CreationCodeBody::icc_212_132007, icc_212_132007},
    {CreationCodeBody::icc_131_122268, icc_131_122268},
    {CreationCodeBody::icc_359_122269, icc_359_122269},
    {CreationCodeBody::icc_132_122269, icc_132_122269},
    {CreationCodeBody::icc_133_122274, icc_133_122274},
    {CreationCodeBody::icc_54_105355, icc_54_105355},
    {CreationCodeBody::icc_20_102201, icc_20_102201},
    {CreationCodeBody::icc_66_127609, icc_66_127609},
    {CreationCodeBody::icc_2_100288, icc_2_100288},
    {CreationCodeBody::icc_240_136141, icc_240_136141},
    {CreationCodeBody::icc_94_112316, icc_94_112316},
    {CreationCodeBody::icc_94_111054, icc_94_111054},
    {CreationCodeBody::icc_161_125066, icc_161_125066},
    {CreationCodeBody::icc_79_108960, icc_79_108960},
    {CreationCodeBody::icc_79_108959, icc_79_108959},
    {CreationCodeBody::icc_49_104498, icc_49_104498},
    {CreationCodeBody::icc_49_104496, icc_49_104496},
    {CreationCodeBody::icc_212_132089, icc_212_132089},
    {CreationCodeBody::icc_133_121488, icc_133_121488},
    {CreationCodeBody::icc_174_126167, icc_174_126167},
    {CreationCodeBody::icc_111_113760, icc_111_113760},
    {CreationCodeBody::icc_174_126171, icc_174_126171},
    {CreationCodeBody::icc_240_136163, icc_240_136163},
    {CreationCodeBody::icc_240_136164, icc_240_136164},
    {CreationCodeBody::icc_213_132234, icc_213_132234},
    {CreationCodeBody::icc_213_132048, icc_213_132048},
    {CreationCodeBody::icc_213_132049, icc_213_132049},
    {CreationCodeBody::icc_213_131997, icc_213_131997},
    {CreationCodeBody::icc_114_114942, icc_114_114942},
    {CreationCodeBody::icc_94_111526, icc_94_111526},
    {CreationCodeBody::icc_2_100142, icc_2_100142},
    {CreationCodeBody::icc_2_100133, icc_2_100133},
    {CreationCodeBody::icc_19_105034, icc_19_105034},
    {CreationCodeBody::icc_49_104370, icc_49_104370},
    {CreationCodeBody::icc_47_104917, icc_47_104917},
    {CreationCodeBody::icc_50_104926, icc_50_104926},
    {CreationCodeBody::icc_209_131339, icc_209_131339},
    {CreationCodeBody::rcc_175, rcc_175},
    {CreationCodeBody::rcc_152, rcc_152},
    {CreationCodeBody::rcc_179, rcc_179},
    {CreationCodeBody::rcc_92, rcc_92},
    {CreationCodeBody::rcc_94, rcc_94},
    {CreationCodeBody::rcc_162, rcc_162},
    {CreationCodeBody::rcc_120, rcc_120},
    {CreationCodeBody::rcc_119, rcc_119},
    {CreationCodeBody::rcc_95, rcc_95},
    {CreationCodeBody::rcc_117, rcc_117},
    {CreationCodeBody::rcc_212, rcc_212},
    {CreationCodeBody::rcc_131, rcc_131},
    {CreationCodeBody::rcc_56, rcc_56},
    {CreationCodeBody::rcc_277, rcc_277},
    {CreationCodeBody::rcc_19, rcc_19},
    {CreationCodeBody::rcc_331, rcc_331},
    {CreationCodeBody::rcc_49, rcc_49},
    {CreationCodeBody::rcc_332, rcc_332},
    {CreationCodeBody::rcc_51, rcc_51},
    {CreationCodeBody::rcc_333, rcc_333},
    {CreationCodeBody::rcc_47, rcc_47},
    {CreationCodeBody::rcc_334, rcc_334},
    {CreationCodeBody::rcc_52, rcc_52},
    {CreationCodeBody::rcc_335, rcc_335},
    {CreationCodeBody::rcc_53, rcc_53},
    {CreationCodeBody::rcc_336, rcc_336},
    {CreationCodeBody::rcc_50, rcc_50},
};

}  // namespace qwv2::creation_code
