// The second group of instance creation code: route markers, frames,
// angles, directions and sprites of props, random tilts, dialogue counts,
// one-way barriers, an id handed to another object, panel corners, a table
// of thirteen rectangles, and level exits (to a fixed or neighbouring room,
// chosen by the difficulty mode, stretched to the right).
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// These functions are declared in the global namespace and share one signature, which lets the
// table below hold them all as one kind of pointer. A definition with other parameter types would
// be a separate overload, and the function named in the table would then fail to link.
void icc_75_139890(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_139892(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_139889(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_139885(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_139887(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_139886(gml::GMLInstance* self, gml::GMLInstance* other);
// Turn and state are both 0 here, yet both are still written.
void icc_75_139893(gml::GMLInstance* self, gml::GMLInstance* other);
// An angle of -90 looks the same as the 270 of icc_247_136761, but the number handed over differs,
// which matters to code that compares image_angle instead of drawing with it.
void icc_75_108773(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_293_139580(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_58_105792(gml::GMLInstance* self, gml::GMLInstance* other);
// The props of this run have their angles set by hand, such as 300, 350, 5 and 93, so they follow
// no step that could be computed.
void icc_295_139067(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139071(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139072(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139073(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139063(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139064(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139065(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_247_136761(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_293_139581(gml::GMLInstance* self, gml::GMLInstance* other);
// An angle of 185 is an upside-down prop leaning 5 degrees past the half turn.
void icc_295_139437(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_296_139558(gml::GMLInstance* self, gml::GMLInstance* other);
// Sets only the angle; the frame is not touched, unlike in the bodies that set both.
void icc_295_139436(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_128_123218(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_296_139561(gml::GMLInstance* self, gml::GMLInstance* other);
// A direction of -45 points the same way as 315, down and to the right in GameMaker, where angles
// run counterclockwise. The 45 of icc_296_139561 points up and to the right.
void icc_128_123229(gml::GMLInstance* self, gml::GMLInstance* other);
// Only the sprite is replaced by this body and the three after it.
void icc_75_140032(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_296_139575(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_95_141142(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_88_109837(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139547(gml::GMLInstance* self, gml::GMLInstance* other);
// Uses the same sprite as icc_296_139564 but faces 270, down, where that one faces 90, up.
void icc_295_139546(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_296_139564(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_130_124085(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_108808(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_108762(gml::GMLInstance* self, gml::GMLInstance* other);
// The drawn value is negated, so the tilt lies above -40 and goes up to 0: a draw of 12.5 gives
// -12.5. The prop therefore leans to one side only.
void icc_295_139041(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_296_139352(gml::GMLInstance* self, gml::GMLInstance* other);
// Draws from the same range as icc_296_139352 but leaves the frame as it is.
void icc_194_130121(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_297_139640(gml::GMLInstance* self, gml::GMLInstance* other);
// Gives the count 8 where icc_255_137105 gives 4; the two bodies are otherwise the same.
void icc_251_137100(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_255_137105(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_14_102040(gml::GMLInstance* self, gml::GMLInstance* other);
// A pursuer has to exist by the time this runs, since the id is handed over once and nothing here
// repeats the write for one created later.
void icc_289_137625(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_251_137093(gml::GMLInstance* self, gml::GMLInstance* other);
// This body and the two after it differ only in their corner. The last two share 424 as first
// value, and their second values, 160 and 424, lie 264 apart.
void icc_134_123949(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_134_123950(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_134_123951(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_135_123947(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_112_114472(gml::GMLInstance* self, gml::GMLInstance* other);
// The shift has a part across the walk as well: the step is along x only, yet y moves by 144 to
// meet the entrance of the other room.
void icc_289_138228(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_291_138226(gml::GMLInstance* self, gml::GMLInstance* other);
// Walks down by 1 with a y shift of -640 and leaves x unshifted.
void icc_292_139609(gml::GMLInstance* self, gml::GMLInstance* other);
// The rooms 368 to 371 form a closed loop: 368 leads right to 369, that down to 370, that left to
// 371, and that up to 368, with an exit back for each link. The rooms 293 to 296 form the same
// loop with the same shifts and steps, each room number 75 lower. A change to one loop has to be
// repeated in the other to keep them alike.
void icc_368_139397(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_368_139399(gml::GMLInstance* self, gml::GMLInstance* other);
// This exit leaves the loop for room 292 and has no twin in the other set here. It is also the one
// shift-first exit that shifts both x and y.
void icc_293_139407(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_293_139397(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_293_139399(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_369_139401(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_369_139402(gml::GMLInstance* self, gml::GMLInstance* other);
// The downward link from 294 shifts by -494, while the one from 293 to 296 shifts by -484, so the
// two vertical links are not interchangeable.
void icc_294_139401(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_294_139402(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_370_139403(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_370_139404(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139403(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_295_139404(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_371_139398(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_371_139405(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_296_139398(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_296_139405(gml::GMLInstance* self, gml::GMLInstance* other);
// The one entrance to both loops in this group; the difficulty mode decides between 293 and 368.
void icc_292_139396(gml::GMLInstance* self, gml::GMLInstance* other);
// Goes to the next room, while icc_135_123879 goes to the previous one. Neither names a room
// number, so the destination depends on the room the exit is in.
void icc_134_122538(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_135_123879(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_251_137074(gml::GMLInstance* self, gml::GMLInstance* other);
// The four stretching exits combine a next or previous room with a step of 2 or -2, and each
// combination occurs once.
void icc_127_122536(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_128_122537(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_88_122539(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_130_122540(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

// Each row pairs an identifier with the function of the same name. All the functions have the same
// type, so the compiler would accept a row that pairs the wrong two. A new body needs its
// identifier in CreationCodeBody, a declaration above, a definition and a row here; without the
// row it is not reachable through this table. Being inline, the array is one object shared by all
// sources that include the header. The names on the right are found in the global namespace, so
// the declarations must stay above this point.
inline constexpr BodyCode kSecondGroupBodies[] = {
    {CreationCodeBody::icc_75_139890, icc_75_139890},   {CreationCodeBody::icc_75_139892, icc_75_139892},
    {CreationCodeBody::icc_75_139889, icc_75_139889},   {CreationCodeBody::icc_75_139885, icc_75_139885},
    {CreationCodeBody::icc_75_139887, icc_75_139887},   {CreationCodeBody::icc_75_139886, icc_75_139886},
    {CreationCodeBody::icc_75_139893, icc_75_139893},   {CreationCodeBody::icc_75_108773, icc_75_108773},
    {CreationCodeBody::icc_293_139580, icc_293_139580}, {CreationCodeBody::icc_58_105792, icc_58_105792},
    {CreationCodeBody::icc_295_139067, icc_295_139067}, {CreationCodeBody::icc_295_139071, icc_295_139071},
    {CreationCodeBody::icc_295_139072, icc_295_139072}, {CreationCodeBody::icc_295_139073, icc_295_139073},
    {CreationCodeBody::icc_295_139063, icc_295_139063}, {CreationCodeBody::icc_295_139064, icc_295_139064},
    {CreationCodeBody::icc_295_139065, icc_295_139065}, {CreationCodeBody::icc_247_136761, icc_247_136761},
    {CreationCodeBody::icc_293_139581, icc_293_139581}, {CreationCodeBody::icc_295_139437, icc_295_139437},
    {CreationCodeBody::icc_296_139558, icc_296_139558}, {CreationCodeBody::icc_295_139436, icc_295_139436},
    {CreationCodeBody::icc_128_123218, icc_128_123218}, {CreationCodeBody::icc_296_139561, icc_296_139561},
    {CreationCodeBody::icc_128_123229, icc_128_123229}, {CreationCodeBody::icc_75_140032, icc_75_140032},
    {CreationCodeBody::icc_296_139575, icc_296_139575}, {CreationCodeBody::icc_95_141142, icc_95_141142},
    {CreationCodeBody::icc_88_109837, icc_88_109837},   {CreationCodeBody::icc_295_139547, icc_295_139547},
    {CreationCodeBody::icc_295_139546, icc_295_139546}, {CreationCodeBody::icc_296_139564, icc_296_139564},
    {CreationCodeBody::icc_130_124085, icc_130_124085}, {CreationCodeBody::icc_75_108808, icc_75_108808},
    {CreationCodeBody::icc_75_108762, icc_75_108762},   {CreationCodeBody::icc_295_139041, icc_295_139041},
    {CreationCodeBody::icc_296_139352, icc_296_139352}, {CreationCodeBody::icc_194_130121, icc_194_130121},
    {CreationCodeBody::icc_297_139640, icc_297_139640}, {CreationCodeBody::icc_251_137100, icc_251_137100},
    {CreationCodeBody::icc_255_137105, icc_255_137105}, {CreationCodeBody::icc_14_102040, icc_14_102040},
    {CreationCodeBody::icc_289_137625, icc_289_137625}, {CreationCodeBody::icc_251_137093, icc_251_137093},
    {CreationCodeBody::icc_134_123949, icc_134_123949}, {CreationCodeBody::icc_134_123950, icc_134_123950},
    {CreationCodeBody::icc_134_123951, icc_134_123951}, {CreationCodeBody::icc_135_123947, icc_135_123947},
    {CreationCodeBody::icc_112_114472, icc_112_114472}, {CreationCodeBody::icc_289_138228, icc_289_138228},
    {CreationCodeBody::icc_291_138226, icc_291_138226}, {CreationCodeBody::icc_292_139609, icc_292_139609},
    {CreationCodeBody::icc_368_139397, icc_368_139397}, {CreationCodeBody::icc_368_139399, icc_368_139399},
    {CreationCodeBody::icc_293_139407, icc_293_139407}, {CreationCodeBody::icc_293_139397, icc_293_139397},
    {CreationCodeBody::icc_293_139399, icc_293_139399}, {CreationCodeBody::icc_369_139401, icc_369_139401},
    {CreationCodeBody::icc_369_139402, icc_369_139402}, {CreationCodeBody::icc_294_139401, icc_294_139401},
    {CreationCodeBody::icc_294_139402, icc_294_139402}, {CreationCodeBody::icc_370_139403, icc_370_139403},
    {CreationCodeBody::icc_370_139404, icc_370_139404}, {CreationCodeBody::icc_295_139403, icc_295_139403},
    {CreationCodeBody::icc_295_139404, icc_295_139404}, {CreationCodeBody::icc_371_139398, icc_371_139398},
    {CreationCodeBody::icc_371_139405, icc_371_139405}, {CreationCodeBody::icc_296_139398, icc_296_139398},
    {CreationCodeBody::icc_296_139405, icc_296_139405}, {CreationCodeBody::icc_292_139396, icc_292_139396},
    {CreationCodeBody::icc_134_122538, icc_134_122538}, {CreationCodeBody::icc_135_123879, icc_135_123879},
    {CreationCodeBody::icc_251_137074, icc_251_137074}, {CreationCodeBody::icc_127_122536, icc_127_122536},
    {CreationCodeBody::icc_128_122537, icc_128_122537}, {CreationCodeBody::icc_88_122539, icc_88_122539},
    {CreationCodeBody::icc_130_122540, icc_130_122540},
};

}  // namespace qwv2::creation_code
