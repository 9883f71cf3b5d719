// The third group of instance creation code: exits that stretch across
// their opening and stair exits, instances kept or destroyed by the chosen
// style, the roofs' rectangles, scaled pieces with their overlay sprite,
// overlay rectangles, turned and hidden props, and numbers for the
// instances' own events.
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// These functions sit in the global namespace, and CreationCodeBody has enumerators with the same
// names. In the table below, the qualified name is therefore the key and the bare name the
// function. All take self and other, even where the body ignores other, because the table needs
// one function type.
void icc_112_114432(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_114_114434(gml::GMLInstance* self, gml::GMLInstance* other);
// From here to icc_372_122531 the exits name a fixed room and form pairs that lead back to each
// other: room_125 with room_126 and room_129, and room_372 with room_374 and room_373. A change to
// one exit's target or shift usually needs the matching change in its partner.
void icc_126_122533(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_374_122533(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_125_122530(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_372_122530(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_129_122534(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_373_122534(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_125_122531(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_372_122531(gml::GMLInstance* self, gml::GMLInstance* other);
// The four stair exits take their room from the next or previous target and differ only in that
// and in the sign of a vertical shift of 320.
void icc_106_112872(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_283_112872(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_284_112872(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_109_112872(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_217_133406(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_218_133415(gml::GMLInstance* self, gml::GMLInstance* other);
// From here to icc_114_114296 the bodies set image_yscale, some also image_angle, and all but
// icc_112_114031 set saved_sprite and overlay_frame too.
void icc_112_114024(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114025(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114027(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114028(gml::GMLInstance* self, gml::GMLInstance* other);
// Shares its last number with icc_112_114028 but isn't the same body: the scale is 4 here and 3
// there. The 114439 pair (16 and 15) and the 114295 pair (13 and 12) differ in the same way, so
// none of them can stand in for its partner.
void icc_339_114028(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114029(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114030(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114031(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114032(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114435(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114436(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114437(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114438(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114439(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_339_114439(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114471(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_114_114295(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_340_114295(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_114_114296(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_126_123324(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_126_123325(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_129_123436(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_125_120760(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100214(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_12_101153(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_19_105142(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_164_112852(gml::GMLInstance* self, gml::GMLInstance* other);
// Adds to y instead of assigning it, so it must run once per instance.
void icc_166_136530(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_217_133379(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_280_137351(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_280_137355(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_283_112838(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_126_123326(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_126_123334(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_102038(gml::GMLInstance* self, gml::GMLInstance* other);
// This body and the next two may destroy self, depending on the style, so code that runs after
// them can't count on the instance staying alive.
void icc_126_123347(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_126_141093(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_374_141094(gml::GMLInstance* self, gml::GMLInstance* other);
// Fills four arrays and their count on the instance; code that reads the arrays should take its
// limit from spawn_block_count.
void icc_114_114473(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

// Pairs each body's key with its function. The 55 rows match the 55 declarations above, in the
// same order; a function declared without a row here compiles but can't be found through this
// table. Being inline, the table is one object however many source files include the header, and
// being constexpr, it is ready before any code runs. A row with the key of one body and the
// function of another would also compile, so both halves of a row need checking when one is
// copied.
inline constexpr BodyCode kThirdGroupBodies[] = {
    {CreationCodeBody::icc_112_114432, icc_112_114432}, {CreationCodeBody::icc_114_114434, icc_114_114434},
    {CreationCodeBody::icc_126_122533, icc_126_122533}, {CreationCodeBody::icc_374_122533, icc_374_122533},
    {CreationCodeBody::icc_125_122530, icc_125_122530}, {CreationCodeBody::icc_372_122530, icc_372_122530},
    {CreationCodeBody::icc_129_122534, icc_129_122534}, {CreationCodeBody::icc_373_122534, icc_373_122534},
    {CreationCodeBody::icc_125_122531, icc_125_122531}, {CreationCodeBody::icc_372_122531, icc_372_122531},
    {CreationCodeBody::icc_106_112872, icc_106_112872}, {CreationCodeBody::icc_283_112872, icc_283_112872},
    {CreationCodeBody::icc_284_112872, icc_284_112872}, {CreationCodeBody::icc_109_112872, icc_109_112872},
    {CreationCodeBody::icc_217_133406, icc_217_133406}, {CreationCodeBody::icc_218_133415, icc_218_133415},
    {CreationCodeBody::icc_112_114024, icc_112_114024}, {CreationCodeBody::icc_112_114025, icc_112_114025},
    {CreationCodeBody::icc_112_114027, icc_112_114027}, {CreationCodeBody::icc_112_114028, icc_112_114028},
    {CreationCodeBody::icc_339_114028, icc_339_114028}, {CreationCodeBody::icc_112_114029, icc_112_114029},
    {CreationCodeBody::icc_112_114030, icc_112_114030}, {CreationCodeBody::icc_112_114031, icc_112_114031},
    {CreationCodeBody::icc_112_114032, icc_112_114032}, {CreationCodeBody::icc_112_114435, icc_112_114435},
    {CreationCodeBody::icc_112_114436, icc_112_114436}, {CreationCodeBody::icc_112_114437, icc_112_114437},
    {CreationCodeBody::icc_112_114438, icc_112_114438}, {CreationCodeBody::icc_112_114439, icc_112_114439},
    {CreationCodeBody::icc_339_114439, icc_339_114439}, {CreationCodeBody::icc_112_114471, icc_112_114471},
    {CreationCodeBody::icc_114_114295, icc_114_114295}, {CreationCodeBody::icc_340_114295, icc_340_114295},
    {CreationCodeBody::icc_114_114296, icc_114_114296}, {CreationCodeBody::icc_126_123324, icc_126_123324},
    {CreationCodeBody::icc_126_123325, icc_126_123325}, {CreationCodeBody::icc_129_123436, icc_129_123436},
    {CreationCodeBody::icc_125_120760, icc_125_120760}, {CreationCodeBody::icc_2_100214, icc_2_100214},
    {CreationCodeBody::icc_12_101153, icc_12_101153},   {CreationCodeBody::icc_19_105142, icc_19_105142},
    {CreationCodeBody::icc_164_112852, icc_164_112852}, {CreationCodeBody::icc_166_136530, icc_166_136530},
    {CreationCodeBody::icc_217_133379, icc_217_133379}, {CreationCodeBody::icc_280_137351, icc_280_137351},
    {CreationCodeBody::icc_280_137355, icc_280_137355}, {CreationCodeBody::icc_283_112838, icc_283_112838},
    {CreationCodeBody::icc_126_123326, icc_126_123326}, {CreationCodeBody::icc_126_123334, icc_126_123334},
    {CreationCodeBody::icc_2_102038, icc_2_102038},     {CreationCodeBody::icc_126_123347, icc_126_123347},
    {CreationCodeBody::icc_126_141093, icc_126_141093}, {CreationCodeBody::icc_374_141094, icc_374_141094},
    {CreationCodeBody::icc_114_114473, icc_114_114473},
};

}  // namespace qwv2::creation_code
