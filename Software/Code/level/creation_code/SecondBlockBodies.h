// The second block of creation-code bodies: exits between rooms (six that
// stretch until they meet a wall), the turn, mirror, frame, sprite and
// direction of placed props and characters, the dialogue lines of talking
// characters, spawners' exclusion rectangles and overlays' areas, and the
// per-level set-up of the room code (level state, edge links, scene
// titles, loadout, checkpoint, timer, restart level, grid, an achievement).
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// The exits come first and differ only in the ExitRow they hand to one template, so a change to
// exit_body reaches all of them at once. Some name the previous room or a fixed room as target,
// while the others rely on the default of ExitRow.
void icc_11_101102(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_12_102020(gml::GMLInstance* self, gml::GMLInstance* other);
// The mirror image of icc_12_102020: both aim at the previous room, one with a horizontal movement
// of 2 and this one with -2.
void icc_13_102019(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_14_102018(gml::GMLInstance* self, gml::GMLInstance* other);
// The first of the six stretching exits, which run from here to icc_111_113775. It is the only one
// of them that also sets entryX, and its probe step of -8 is larger than the -2 of the other five.
void icc_84_109567(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_89_110787(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_90_110789(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_91_111988(gml::GMLInstance* self, gml::GMLInstance* other);
// Forms a pair with icc_111_113775: the movements are -2 and 2 and the entry values 152 and -152,
// while both probe with -2. Changing one sign or distance calls for the opposite change in the
// other.
void icc_110_113776(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_111_113775(gml::GMLInstance* self, gml::GMLInstance* other);
// The same set-up as icc_345_125832, with entryY 392 and no movement. Only the target differs,
// room_175 here and room_346 there, so an adjustment of the entry position belongs in both.
void icc_173_125832(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_225_134654(gml::GMLInstance* self, gml::GMLInstance* other);
// This body and icc_236_135877 share entryY -96 and part only in the target: the previous room
// here, the default there. icc_237_135965 and icc_235_135965 form the same kind of pair with 96.
void icc_234_135877(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_235_135965(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_236_135877(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_237_135965(gml::GMLInstance* self, gml::GMLInstance* other);
// Moves by -1 along y, and icc_243_136411 by 1. The other exits that set a movement use steps of 2
// or 3.
void icc_242_136414(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_243_136411(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_345_125832(gml::GMLInstance* self, gml::GMLInstance* other);
// From here on most bodies fix one constant angle in degrees. Values such as 182, 173 or 97 are
// slight departures from a straight turn, so rounding them would visibly straighten the instance.
void icc_2_100141(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100170(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100290(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_140147(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_8_100405(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_11_100863(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_11_100944(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_11_100946(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_12_101032(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_12_101052(gml::GMLInstance* self, gml::GMLInstance* other);
// Together with icc_14_101929 this is one of the bodies with a random angle, so two runs of the
// room need not look alike.
void icc_14_101928(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_14_101929(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_15_101876(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_15_101877(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_15_101878(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_15_101880(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_15_139898(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_15_139902(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_15_141099(gml::GMLInstance* self, gml::GMLInstance* other);
// Sets frame 1 as well as a random tilt of at most 5 degrees either way, which is why it cannot
// use the constant-angle template.
void icc_54_105356(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_54_105373(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_58_106299(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_71_107531(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_72_107708(gml::GMLInstance* self, gml::GMLInstance* other);
// The first of four bodies whose angle depends on the position of the instance. They can be moved
// in the room without editing a number, unlike the instances with a constant angle.
void icc_86_139860(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_139861(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_139862(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_139863(gml::GMLInstance* self, gml::GMLInstance* other);
// Stands among the turned instances but takes an object, object_1005, as its template argument
// instead of an angle.
void icc_86_139875(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_139913(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_141077(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_111_113661(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_114_114924(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_128_123217(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_163_125073(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_173_127506(gml::GMLInstance* self, gml::GMLInstance* other);
// Besides turning by 180 it shifts the instance 2 units to the left, so its final position is not
// the one at which it was placed.
void icc_189_129046(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_194_130128(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_196_130019(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_242_136347(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_242_136349(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_245_136521(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_245_136522(gml::GMLInstance* self, gml::GMLInstance* other);
// Flips top to bottom through image_yscale, whereas icc_47_104647 flips left to right through
// image_xscale. Neither touches image_angle.
void icc_12_101173(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_47_104647(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100181(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100192(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100194(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100195(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_2_100196(gml::GMLInstance* self, gml::GMLInstance* other);
// The bodies that fix a turn and a frame together begin here. They are single calls because an
// instance has one creation body, which has to do everything for it.
void icc_11_100805(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_11_100857(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_11_100862(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_11_100914(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_12_101167(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_12_101169(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_15_101860(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_58_106015(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_108754(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_75_108757(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_84_109357(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_84_109358(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_139873(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_139905(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_139910(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_139911(gml::GMLInstance* self, gml::GMLInstance* other);
// One of two bodies that pick a random frame: this one also mirrors the instance, and
// icc_110_113471 turns it by 270.
void icc_110_113470(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_110_113471(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_242_136341(gml::GMLInstance* self, gml::GMLInstance* other);
// Bodies that replace the sprite go through a helper of their own, set_sprite, and not through a
// plain write of sprite_index. Keep to that helper for a new one, since for an armed character the
// sprite decides its weapon.
void icc_11_100947(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_71_107540(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_86_141080(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_110_113461(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_110_113542(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_111_113759(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_111_113763(gml::GMLInstance* self, gml::GMLInstance* other);
// The only body of this group that also sets an animation speed and an angle.
void icc_163_101862(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_14_101980(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_89_110781(gml::GMLInstance* self, gml::GMLInstance* other);
// The talk_count of 8 comes with a turn of 270; the two characters after it set only their number,
// 9 and 10.
void icc_232_135755(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_242_136340(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_245_136516(gml::GMLInstance* self, gml::GMLInstance* other);
// Excludes two rectangles from spawning, where icc_60_105898 excludes one.
void icc_54_105388(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_60_105898(gml::GMLInstance* self, gml::GMLInstance* other);
// Spans an area from the placed position to the fixed corner (480, 96); icc_245_136495 does the
// same with (392, 392). The instance therefore has to be placed with that corner in mind.
void icc_173_140923(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_245_136495(gml::GMLInstance* self, gml::GMLInstance* other);
// The room bodies begin here. They ignore the appearance of instances and set global slots, so the
// effect of one lasts beyond its room until another body or script writes the same slot.
void rcc_54(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_189(gml::GMLInstance* self, gml::GMLInstance* other);
// Closes three sides and opens north like rcc_189, but does not write transition_destination,
// which keeps its earlier value.
void rcc_190(gml::GMLInstance* self, gml::GMLInstance* other);
// Writes no room links, so those of the room before remain in force. It turns the HUD on after the
// reset.
void rcc_233(gml::GMLInstance* self, gml::GMLInstance* other);
// Leaves the level state alone and only unlocks an achievement chosen by the game mode.
void rcc_267(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_110(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_89(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_60(gml::GMLInstance* self, gml::GMLInstance* other);
// The shortest level start that still asks for level_jump_request; rcc_63 does the same without
// that call.
void rcc_2(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_63(gml::GMLInstance* self, gml::GMLInstance* other);
// Takes the same steps as rcc_345, except that set_persistent_number runs after level_jump_request
// here and before it there. Both build the path grid, so a change to the start of one usually
// concerns the other.
void rcc_173(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_345(gml::GMLInstance* self, gml::GMLInstance* other);
// The entry of a chain of three linked rooms: south to room_159, from there east to room_160, with
// links back the same way. It alone resets the level state and starts the timer; rcc_159 and
// rcc_160 continue what it began.
void rcc_158(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_159(gml::GMLInstance* self, gml::GMLInstance* other);
void rcc_160(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

// Lists the bodies in the order of their declarations, instances first and rooms last. None of its
// rcc bodies is also in kRoomCodeSecondShare, and a body should stay in one table only. Nothing
// here rejects a second row for the same enumerator, so a copied row has to be changed in both of
// its halves.
inline constexpr BodyCode kSecondBlockBodies[] = {
    {CreationCodeBody::icc_11_101102, icc_11_101102},
    {CreationCodeBody::icc_12_102020, icc_12_102020},
    {CreationCodeBody::icc_13_102019, icc_13_102019},
    {CreationCodeBody::icc_14_102018, icc_14_102018},
    {CreationCodeBody::icc_84_109567, icc_84_109567},
    {CreationCodeBody::icc_89_110787, icc_89_110787},
    {CreationCodeBody::icc_90_110789, icc_90_110789},
    {CreationCodeBody::icc_91_111988, icc_91_111988},
    {CreationCodeBody::icc_110_113776, icc_110_113776},
    {CreationCodeBody::icc_111_113775, icc_111_113775},
    {CreationCodeBody::icc_173_125832, icc_173_125832},
    {CreationCodeBody::icc_225_134654, icc_225_134654},
    {CreationCodeBody::icc_234_135877, icc_234_135877},
    {CreationCodeBody::icc_235_135965, icc_235_135965},
    {CreationCodeBody::icc_236_135877, icc_236_135877},
    {CreationCodeBody::icc_237_135965, icc_237_135965},
    {CreationCodeBody::icc_242_136414, icc_242_136414},
    {CreationCodeBody::icc_243_136411, icc_243_136411},
    {CreationCodeBody::icc_345_125832, icc_345_125832},
    {CreationCodeBody::icc_2_100141, icc_2_100141},
    {CreationCodeBody::icc_2_100170, icc_2_100170},
    {CreationCodeBody::icc_2_100290, icc_2_100290},
    {CreationCodeBody::icc_2_140147, icc_2_140147},
    {CreationCodeBody::icc_8_100405, icc_8_100405},
    {CreationCodeBody::icc_11_100863, icc_11_100863},
    {CreationCodeBody::icc_11_100944, icc_11_100944},
    {CreationCodeBody::icc_11_100946, icc_11_100946},
    {CreationCodeBody::icc_12_101032, icc_12_101032},
    {CreationCodeBody::icc_12_101052, icc_12_101052},
    {CreationCodeBody::icc_14_101928, icc_14_101928},
    {CreationCodeBody::icc_14_101929, icc_14_101929},
    {CreationCodeBody::icc_15_101876, icc_15_101876},
    {CreationCodeBody::icc_15_101877, icc_15_101877},
    {CreationCodeBody::icc_15_101878, icc_15_101878},
    {CreationCodeBody::icc_15_101880, icc_15_101880},
    {CreationCodeBody::icc_15_139898, icc_15_139898},
    {CreationCodeBody::icc_15_139902, icc_15_139902},
    {CreationCodeBody::icc_15_141099, icc_15_141099},
    {CreationCodeBody::icc_54_105356, icc_54_105356},
    {CreationCodeBody::icc_54_105373, icc_54_105373},
    {CreationCodeBody::icc_58_106299, icc_58_106299},
    {CreationCodeBody::icc_71_107531, icc_71_107531},
    {CreationCodeBody::icc_72_107708, icc_72_107708},
    {CreationCodeBody::icc_86_139860, icc_86_139860},
    {CreationCodeBody::icc_86_139861, icc_86_139861},
    {CreationCodeBody::icc_86_139862, icc_86_139862},
    {CreationCodeBody::icc_86_139863, icc_86_139863},
    {CreationCodeBody::icc_86_139875, icc_86_139875},
    {CreationCodeBody::icc_86_139913, icc_86_139913},
    {CreationCodeBody::icc_86_141077, icc_86_141077},
    {CreationCodeBody::icc_111_113661, icc_111_113661},
    {CreationCodeBody::icc_114_114924, icc_114_114924},
    {CreationCodeBody::icc_128_123217, icc_128_123217},
    {CreationCodeBody::icc_163_125073, icc_163_125073},
    {CreationCodeBody::icc_173_127506, icc_173_127506},
    {CreationCodeBody::icc_189_129046, icc_189_129046},
    {CreationCodeBody::icc_194_130128, icc_194_130128},
    {CreationCodeBody::icc_196_130019, icc_196_130019},
    {CreationCodeBody::icc_242_136347, icc_242_136347},
    {CreationCodeBody::icc_242_136349, icc_242_136349},
    {CreationCodeBody::icc_245_136521, icc_245_136521},
    {CreationCodeBody::icc_245_136522, icc_245_136522},
    {CreationCodeBody::icc_12_101173, icc_12_101173},
    {CreationCodeBody::icc_47_104647, icc_47_104647},
    {CreationCodeBody::icc_2_100181, icc_2_100181},
    {CreationCodeBody::icc_2_100192, icc_2_100192},
    {CreationCodeBody::icc_2_100194, icc_2_100194},
    {CreationCodeBody::icc_2_100195, icc_2_100195},
    {CreationCodeBody::icc_2_100196, icc_2_100196},
    {CreationCodeBody::icc_11_100805, icc_11_100805},
    {CreationCodeBody::icc_11_100857, icc_11_100857},
    {CreationCodeBody::icc_11_100862, icc_11_100862},
    {CreationCodeBody::icc_11_100914, icc_11_100914},
    {CreationCodeBody::icc_12_101167, icc_12_101167},
    {CreationCodeBody::icc_12_101169, icc_12_101169},
    {CreationCodeBody::icc_15_101860, icc_15_101860},
    {CreationCodeBody::icc_58_106015, icc_58_106015},
    {CreationCodeBody::icc_75_108754, icc_75_108754},
    {CreationCodeBody::icc_75_108757, icc_75_108757},
    {CreationCodeBody::icc_84_109357, icc_84_109357},
    {CreationCodeBody::icc_84_109358, icc_84_109358},
    {CreationCodeBody::icc_86_139873, icc_86_139873},
    {CreationCodeBody::icc_86_139905, icc_86_139905},
    {CreationCodeBody::icc_86_139910, icc_86_139910},
    {CreationCodeBody::icc_86_139911, icc_86_139911},
    {CreationCodeBody::icc_110_113470, icc_110_113470},
    {CreationCodeBody::icc_110_113471, icc_110_113471},
    {CreationCodeBody::icc_242_136341, icc_242_136341},
    {CreationCodeBody::icc_11_100947, icc_11_100947},
    {CreationCodeBody::icc_71_107540, icc_71_107540},
    {CreationCodeBody::icc_86_141080, icc_86_141080},
    {CreationCodeBody::icc_110_113461, icc_110_113461},
    {CreationCodeBody::icc_110_113542, icc_110_113542},
    {CreationCodeBody::icc_111_113759, icc_111_113759},
    {CreationCodeBody::icc_111_113763, icc_111_113763},
    {CreationCodeBody::icc_163_101862, icc_163_101862},
    {CreationCodeBody::icc_14_101980, icc_14_101980},
    {CreationCodeBody::icc_89_110781, icc_89_110781},
    {CreationCodeBody::icc_232_135755, icc_232_135755},
    {CreationCodeBody::icc_242_136340, icc_242_136340},
    {CreationCodeBody::icc_245_136516, icc_245_136516},
    {CreationCodeBody::icc_54_105388, icc_54_105388},
    {CreationCodeBody::icc_60_105898, icc_60_105898},
    {CreationCodeBody::icc_173_140923, icc_173_140923},
    {CreationCodeBody::icc_245_136495, icc_245_136495},
    {CreationCodeBody::rcc_54, rcc_54},
    {CreationCodeBody::rcc_189, rcc_189},
    {CreationCodeBody::rcc_190, rcc_190},
    {CreationCodeBody::rcc_233, rcc_233},
    {CreationCodeBody::rcc_267, rcc_267},
    {CreationCodeBody::rcc_110, rcc_110},
    {CreationCodeBody::rcc_89, rcc_89},
    {CreationCodeBody::rcc_60, rcc_60},
    {CreationCodeBody::rcc_2, rcc_2},
    {CreationCodeBody::rcc_63, rcc_63},
    {CreationCodeBody::rcc_173, rcc_173},
    {CreationCodeBody::rcc_345, rcc_345},
    {CreationCodeBody::rcc_158, rcc_158},
    {CreationCodeBody::rcc_159, rcc_159},
    {CreationCodeBody::rcc_160, rcc_160},
};

}  // namespace qwv2::creation_code
