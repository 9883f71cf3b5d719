// The fourth group of instance creation code: exits in their own orders of
// statements (one by the difficulty mode, four stretching), the points and
// facings of room 224's figures, sprites, angles, frames and motion,
// markers turned toward another object, numbers for the instances' own
// events, and the debris of room 214.
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// The bodies are declared in the global namespace, while the table at the end sits in
// qwv2::creation_code and finds them from there. They share one signature, so that a pointer to
// any of them fits a BodyCode row. Results go to self; these first exits hand other on, but none
// of their steps uses it.
void icc_379_133448(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_218_133448(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_380_134294(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_223_134294(gml::GMLInstance* self, gml::GMLInstance* other);
// One of the exits that lead back to the previous room, so its room has to keep its place in the
// room order for the target to stay right.
void icc_223_134298(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_206_131404(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100429(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_93_132232(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_250_137073(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_214_132023(gml::GMLInstance* self, gml::GMLInstance* other);
// The four stretching exits are the ones whose steps do use other, as the stretch loop takes both
// instances. Their final scale depends on the solids around them at that moment, so these must
// already stand in the room when the body runs.
void icc_122_120789(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_123_120875(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_123_120965(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_124_120966(gml::GMLInstance* self, gml::GMLInstance* other);
// The bodies from here to icc_224_134878 each draw one random number for the facing. The facing
// therefore differs from one entry of the room to the next, while the goal point stays the same.
void icc_224_134869(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_224_134870(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_224_134871(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_224_134872(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_224_134874(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_224_134875(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_224_134876(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_224_134877(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_224_134878(gml::GMLInstance* self, gml::GMLInstance* other);
// Changes the sprite and nothing else, so position, angle and frame stay as the instance has them.
void icc_183_128731(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_217_133365(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_122_120853(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_185_128677(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_72_107707(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100289(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_20_102312(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_273_137218(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_247_140050(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_72_107712(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_12_101048(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_144_122246(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_20_102313(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_246_136785(gml::GMLInstance* self, gml::GMLInstance* other);
// Sets no direction, unlike icc_206_131015, so the direction must come from elsewhere for the
// motion to go the right way.
void icc_206_131014(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_206_131015(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_116_115216(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_9_100535(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_9_100536(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_9_100537(gml::GMLInstance* self, gml::GMLInstance* other);
// From here to icc_207_131330 a body leaves a single number on its instance for the instance's own
// events to read; the body itself does not act on it.
void icc_93_112606(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_207_131327(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_207_131330(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_287_137516(gml::GMLInstance* self, gml::GMLInstance* other);
// Reads the difficulty mode while it runs, so the mode has to be set before the room's instances
// are created; changing it later does not move the target.
void icc_224_134296(gml::GMLInstance* self, gml::GMLInstance* other);
// Takes the other object's position once, at the time it runs. If that object moves afterwards,
// the stored facing does not follow.
void icc_224_134879(gml::GMLInstance* self, gml::GMLInstance* other);
// Acts beyond its own instance, as it also spawns particles in the room, so running it a second
// time would add more of them.
void icc_214_132282(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_214_132289(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

// Joins each body's identifier to its function, with one row for each of the 51 declarations
// above. A new body needs its declaration, its definition and a row here. Since the functions all
// have the same type, a row that pairs an identifier with the wrong function still compiles, so
// both names in a row must be checked to match. Being inline, the table is one object however many
// sources include it.
inline constexpr BodyCode kFourthGroupBodies[] = {
    {CreationCodeBody::icc_379_133448, icc_379_133448}, {CreationCodeBody::icc_218_133448, icc_218_133448},
    {CreationCodeBody::icc_380_134294, icc_380_134294}, {CreationCodeBody::icc_223_134294, icc_223_134294},
    {CreationCodeBody::icc_223_134298, icc_223_134298}, {CreationCodeBody::icc_206_131404, icc_206_131404},
    {CreationCodeBody::icc_2_100429, icc_2_100429},     {CreationCodeBody::icc_93_132232, icc_93_132232},
    {CreationCodeBody::icc_250_137073, icc_250_137073}, {CreationCodeBody::icc_214_132023, icc_214_132023},
    {CreationCodeBody::icc_122_120789, icc_122_120789}, {CreationCodeBody::icc_123_120875, icc_123_120875},
    {CreationCodeBody::icc_123_120965, icc_123_120965}, {CreationCodeBody::icc_124_120966, icc_124_120966},
    {CreationCodeBody::icc_224_134869, icc_224_134869}, {CreationCodeBody::icc_224_134870, icc_224_134870},
    {CreationCodeBody::icc_224_134871, icc_224_134871}, {CreationCodeBody::icc_224_134872, icc_224_134872},
    {CreationCodeBody::icc_224_134874, icc_224_134874}, {CreationCodeBody::icc_224_134875, icc_224_134875},
    {CreationCodeBody::icc_224_134876, icc_224_134876}, {CreationCodeBody::icc_224_134877, icc_224_134877},
    {CreationCodeBody::icc_224_134878, icc_224_134878}, {CreationCodeBody::icc_183_128731, icc_183_128731},
    {CreationCodeBody::icc_217_133365, icc_217_133365}, {CreationCodeBody::icc_122_120853, icc_122_120853},
    {CreationCodeBody::icc_185_128677, icc_185_128677}, {CreationCodeBody::icc_72_107707, icc_72_107707},
    {CreationCodeBody::icc_2_100289, icc_2_100289},     {CreationCodeBody::icc_20_102312, icc_20_102312},
    {CreationCodeBody::icc_273_137218, icc_273_137218}, {CreationCodeBody::icc_247_140050, icc_247_140050},
    {CreationCodeBody::icc_72_107712, icc_72_107712},   {CreationCodeBody::icc_12_101048, icc_12_101048},
    {CreationCodeBody::icc_144_122246, icc_144_122246}, {CreationCodeBody::icc_20_102313, icc_20_102313},
    {CreationCodeBody::icc_246_136785, icc_246_136785}, {CreationCodeBody::icc_206_131014, icc_206_131014},
    {CreationCodeBody::icc_206_131015, icc_206_131015}, {CreationCodeBody::icc_116_115216, icc_116_115216},
    {CreationCodeBody::icc_9_100535, icc_9_100535},     {CreationCodeBody::icc_9_100536, icc_9_100536},
    {CreationCodeBody::icc_9_100537, icc_9_100537},     {CreationCodeBody::icc_93_112606, icc_93_112606},
    {CreationCodeBody::icc_207_131327, icc_207_131327}, {CreationCodeBody::icc_207_131330, icc_207_131330},
    {CreationCodeBody::icc_287_137516, icc_287_137516}, {CreationCodeBody::icc_224_134296, icc_224_134296},
    {CreationCodeBody::icc_224_134879, icc_224_134879}, {CreationCodeBody::icc_214_132282, icc_214_132282},
    {CreationCodeBody::icc_214_132289, icc_214_132289},
};

}  // namespace qwv2::creation_code
