// The first group of instance creation code: sprites, angles and frames of
// props, markers that face an object or a point, an enemy's sprite and
// ammunition, panel corners, rectangle tables, and level exits (to a fixed
// or neighbouring room, scaled, stretched to the wall, chosen by the
// difficulty mode).
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// All the bodies share this signature, whether or not they use other, so that each fits the
// function pointer in a BodyCode row. They stand in the global namespace, outside
// qwv2::creation_code, and the table below finds them there by their plain names.
void icc_58_106021(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_79_108955(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_58_105981(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_20_102200(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_62_106289(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_195_130471(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_197_130656(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_79_108966(gml::GMLInstance* self, gml::GMLInstance* other);
// This one and the next set both an angle and a sprite, but the sprites differ: 1550 at 270
// degrees and 1687 at 90.
void icc_79_108967(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_79_108968(gml::GMLInstance* self, gml::GMLInstance* other);
// From here two bodies set the heading of movement along with a sprite, leaving the drawn angle
// alone.
void icc_315_140446(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_71_107541(gml::GMLInstance* self, gml::GMLInstance* other);
// Four bodies that give a frame and an angle; 108631 and 108648 share frame 3 and differ only in
// the angle, 180 against -90.
void icc_74_108631(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_74_108648(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_74_108632(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_74_108633(gml::GMLInstance* self, gml::GMLInstance* other);
// The same two settings given angle first; the three icc_75 bodies all turn by 180 and show frames
// 4, 5 and 1.
void icc_197_130657(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_108755(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_108756(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_108758(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_203_130958(gml::GMLInstance* self, gml::GMLInstance* other);
// Moves its instance as well as turning it, so the final position is one pixel above the placed
// one. icc_96_124051 moves up by 8 and changes nothing else.
void icc_231_135688(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_96_124051(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_229_135347(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_201_130893(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_229_135350(gml::GMLInstance* self, gml::GMLInstance* other);
// Depends on the global caller_sprite at the moment it runs, the one body here whose own code
// reads a global.
void icc_19_105811(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_225_135229(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_225_135230(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_225_135231(gml::GMLInstance* self, gml::GMLInstance* other);
// Three bodies that store rectangle tables of two, two and one rows on the instance; they leave
// other unused.
void icc_80_109123(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_74_108818(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_108819(gml::GMLInstance* self, gml::GMLInstance* other);
// Exits with neither shift nor walk step: 313 and 314 lead to each other, and so do 58 and 62.
void icc_313_106284(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_58_106284(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_314_106285(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_62_106285(gml::GMLInstance* self, gml::GMLInstance* other);
// Shares its target order and shift of 460 with icc_69_106881; only the rooms differ, 316 against
// 70, so a change to one most likely belongs in both.
void icc_315_106881(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_69_106881(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_197_130635(gml::GMLInstance* self, gml::GMLInstance* other);
// These four also change the exit's sprite before the exit is set. They come in pairs with equal
// shifts, 160 for the first two and -604 for the last two.
void icc_316_107596(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_70_107596(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_317_107593(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_71_107593(gml::GMLInstance* self, gml::GMLInstance* other);
// The first exit here that leads to a neighbouring room instead of a numbered one; it shifts the
// player 384 to the right and leaves the height unchanged.
void icc_226_134654(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_194_129602(gml::GMLInstance* self, gml::GMLInstance* other);
// Same second number as icc_194_129602 but the opposite way: this one leads to the previous room.
void icc_363_129602(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_195_130663(gml::GMLInstance* self, gml::GMLInstance* other);
// Four exits enlarged four times along one axis, the first two in height and the last two in
// width. The first two shift the player sideways only, the others on both axes.
void icc_227_135223(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_230_135223(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_383_135606(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_230_135606(gml::GMLInstance* self, gml::GMLInstance* other);
// Leads to the next room, enlarged twice in width, with an upward walk step of 2.
void icc_198_130857(gml::GMLInstance* self, gml::GMLInstance* other);
// Leads to room 190 with a leftward step of 1; it sets no scale and names no shift.
void icc_298_139836(gml::GMLInstance* self, gml::GMLInstance* other);
// Three exits that grow toward the wall above, so their final height depends on the room around
// them and not on a constant.
void icc_76_108812(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_74_108813(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_74_108815(gml::GMLInstance* self, gml::GMLInstance* other);
// This and the next exit lead to a different room in the hard mode, 383 and 382; the other exits
// here have one target for every mode.
void icc_231_135741(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_229_135339(gml::GMLInstance* self, gml::GMLInstance* other);
// Moves and turns its own instance before it sets the exit to the previous room.
void icc_198_130811(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

// Pairs each enumerator with the function of the same name, in the order of the declarations
// above. A new body needs a declaration, a definition, an enumerator and a row here; without the
// row it still compiles, but this table does not lead to it. The two names in a row are not
// checked against each other, so a mismatched pair would run the wrong body without an error.
// Being inline and constexpr, the table is one object however many sources include it.
inline constexpr BodyCode kFirstGroupBodies[] = {
    {CreationCodeBody::icc_58_106021, icc_58_106021},   {CreationCodeBody::icc_79_108955, icc_79_108955},
    {CreationCodeBody::icc_58_105981, icc_58_105981},   {CreationCodeBody::icc_20_102200, icc_20_102200},
    {CreationCodeBody::icc_62_106289, icc_62_106289},   {CreationCodeBody::icc_195_130471, icc_195_130471},
    {CreationCodeBody::icc_197_130656, icc_197_130656}, {CreationCodeBody::icc_79_108966, icc_79_108966},
    {CreationCodeBody::icc_79_108967, icc_79_108967},   {CreationCodeBody::icc_79_108968, icc_79_108968},
    {CreationCodeBody::icc_315_140446, icc_315_140446}, {CreationCodeBody::icc_71_107541, icc_71_107541},
    {CreationCodeBody::icc_74_108631, icc_74_108631},   {CreationCodeBody::icc_74_108648, icc_74_108648},
    {CreationCodeBody::icc_74_108632, icc_74_108632},   {CreationCodeBody::icc_74_108633, icc_74_108633},
    {CreationCodeBody::icc_197_130657, icc_197_130657}, {CreationCodeBody::icc_75_108755, icc_75_108755},
    {CreationCodeBody::icc_75_108756, icc_75_108756},   {CreationCodeBody::icc_75_108758, icc_75_108758},
    {CreationCodeBody::icc_203_130958, icc_203_130958}, {CreationCodeBody::icc_231_135688, icc_231_135688},
    {CreationCodeBody::icc_96_124051, icc_96_124051},   {CreationCodeBody::icc_229_135347, icc_229_135347},
    {CreationCodeBody::icc_201_130893, icc_201_130893}, {CreationCodeBody::icc_229_135350, icc_229_135350},
    {CreationCodeBody::icc_19_105811, icc_19_105811},   {CreationCodeBody::icc_225_135229, icc_225_135229},
    {CreationCodeBody::icc_225_135230, icc_225_135230}, {CreationCodeBody::icc_225_135231, icc_225_135231},
    {CreationCodeBody::icc_80_109123, icc_80_109123},   {CreationCodeBody::icc_74_108818, icc_74_108818},
    {CreationCodeBody::icc_75_108819, icc_75_108819},   {CreationCodeBody::icc_313_106284, icc_313_106284},
    {CreationCodeBody::icc_58_106284, icc_58_106284},   {CreationCodeBody::icc_314_106285, icc_314_106285},
    {CreationCodeBody::icc_62_106285, icc_62_106285},   {CreationCodeBody::icc_315_106881, icc_315_106881},
    {CreationCodeBody::icc_69_106881, icc_69_106881},   {CreationCodeBody::icc_197_130635, icc_197_130635},
    {CreationCodeBody::icc_316_107596, icc_316_107596}, {CreationCodeBody::icc_70_107596, icc_70_107596},
    {CreationCodeBody::icc_317_107593, icc_317_107593}, {CreationCodeBody::icc_71_107593, icc_71_107593},
    {CreationCodeBody::icc_226_134654, icc_226_134654}, {CreationCodeBody::icc_194_129602, icc_194_129602},
    {CreationCodeBody::icc_363_129602, icc_363_129602}, {CreationCodeBody::icc_195_130663, icc_195_130663},
    {CreationCodeBody::icc_227_135223, icc_227_135223}, {CreationCodeBody::icc_230_135223, icc_230_135223},
    {CreationCodeBody::icc_383_135606, icc_383_135606}, {CreationCodeBody::icc_230_135606, icc_230_135606},
    {CreationCodeBody::icc_198_130857, icc_198_130857}, {CreationCodeBody::icc_298_139836, icc_298_139836},
    {CreationCodeBody::icc_76_108812, icc_76_108812},   {CreationCodeBody::icc_74_108813, icc_74_108813},
    {CreationCodeBody::icc_74_108815, icc_74_108815},   {CreationCodeBody::icc_231_135741, icc_231_135741},
    {CreationCodeBody::icc_229_135339, icc_229_135339}, {CreationCodeBody::icc_198_130811, icc_198_130811},
};

}  // namespace qwv2::creation_code
