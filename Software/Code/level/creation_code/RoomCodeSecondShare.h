// Room creation code of the second share: level starts (level state,
// timer, restart level, grid, objective flag), the links of rooms to their
// neighbours, hidden barriers, re-skinned walls, props and walls moved in
// depth, the camera on a marker, the unlock announcement and a scene's
// title texts.
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// The bodies are declared in the global namespace while their table sits in qwv2::creation_code,
// so the bare name in a table row is found by ordinary outward lookup. A definition has to keep
// exactly this pair of GMLInstance pointers: with other parameters it would be a separate
// overload, this declaration would stay undefined, and the address taken in the table would fail
// at link time.
void rcc_62(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_69(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_226(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_298(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_196(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_191(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_194(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_197(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_201(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_127(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_253(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_258(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_88(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_266(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_112(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_86(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_125(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_170(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_217(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_78(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_122(gml::GMLInstance* self, gml::GMLInstance* other);
// The numbers do not ascend: rcc_0 stands between rcc_122 and rcc_72. The table below lists the
// bodies in this same sequence, so the two lists can be checked side by side as long as a new body
// takes the same place in both.
void rcc_0(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_72(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_116(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_15(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_225(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_157(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_58(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_290(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_318(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_76(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_291(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_292(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_294(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_295(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_296(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_289(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_93(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_305(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

// Each row ties an enumerator to the function of the same name. The compiler cannot check that
// pairing, because the functions all share one type: {CreationCodeBody::rcc_62, rcc_69} would
// compile and run the wrong body for rcc_62. A new body needs an enumerator, a declaration and a
// row; without the row it still builds but cannot be reached through this table. Being constexpr,
// the table is ready before any start-up code runs, and inline makes it one object for all the
// sources that include it.
inline constexpr BodyCode kRoomCodeSecondShare[] = {
    {CreationCodeBody::rcc_62, rcc_62},   {CreationCodeBody::rcc_69, rcc_69},   {CreationCodeBody::rcc_226, rcc_226},
    {CreationCodeBody::rcc_298, rcc_298}, {CreationCodeBody::rcc_196, rcc_196}, {CreationCodeBody::rcc_191, rcc_191},
    {CreationCodeBody::rcc_194, rcc_194}, {CreationCodeBody::rcc_197, rcc_197}, {CreationCodeBody::rcc_201, rcc_201},
    {CreationCodeBody::rcc_127, rcc_127}, {CreationCodeBody::rcc_253, rcc_253}, {CreationCodeBody::rcc_258, rcc_258},
    {CreationCodeBody::rcc_88, rcc_88},   {CreationCodeBody::rcc_266, rcc_266}, {CreationCodeBody::rcc_112, rcc_112},
    {CreationCodeBody::rcc_86, rcc_86},   {CreationCodeBody::rcc_125, rcc_125}, {CreationCodeBody::rcc_170, rcc_170},
    {CreationCodeBody::rcc_217, rcc_217}, {CreationCodeBody::rcc_78, rcc_78},   {CreationCodeBody::rcc_122, rcc_122},
    {CreationCodeBody::rcc_0, rcc_0},     {CreationCodeBody::rcc_72, rcc_72},   {CreationCodeBody::rcc_116, rcc_116},
    {CreationCodeBody::rcc_15, rcc_15},   {CreationCodeBody::rcc_225, rcc_225}, {CreationCodeBody::rcc_157, rcc_157},
    {CreationCodeBody::rcc_58, rcc_58},   {CreationCodeBody::rcc_290, rcc_290}, {CreationCodeBody::rcc_318, rcc_318},
    {CreationCodeBody::rcc_76, rcc_76},   {CreationCodeBody::rcc_291, rcc_291}, {CreationCodeBody::rcc_292, rcc_292},
    {CreationCodeBody::rcc_294, rcc_294}, {CreationCodeBody::rcc_295, rcc_295}, {CreationCodeBody::rcc_296, rcc_296},
    {CreationCodeBody::rcc_289, rcc_289}, {CreationCodeBody::rcc_93, rcc_93},   {CreationCodeBody::rcc_305, rcc_305},
};

}  // namespace qwv2::creation_code
