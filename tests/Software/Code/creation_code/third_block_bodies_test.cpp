// The third block of creation-code bodies entered as the game enters them: every key of every body
// with the modes 0, 1 and 2 (KeyedRooms.h). The rows are the bodies'
// descriptions; random values are checked by their range.
#include <gtest/gtest.h>

#include "Software/Code/creation_code/ThirdBlockBodies.h"
#include "Software/Code/creation_code/KeyedRooms.h"

namespace third_block_bodies_test {

using namespace keyedrooms;
using qwv2::creation_code::kThirdBlockBodies;

// What each key's instance holds after its room's entry.
const std::vector<InstanceRow> kInstanceRows = {
    {"icc_349_127515", {{U(VariableId::target_room), Want::Equal, 350}, {U(VariableId::move_dx), Want::Unset}, {U(VariableId::move_dy), Want::Unset}, {U(VariableId::entry_offset_x), Want::Equal, -224}, {U(VariableId::entry_offset_y), Want::Equal, -256}, {B(Builtin::image_angle), Want::Equal, 180}}},
    {"icc_177_127515", {{U(VariableId::target_room), Want::Equal, 180}, {U(VariableId::move_dx), Want::Unset}, {U(VariableId::move_dy), Want::Unset}, {U(VariableId::entry_offset_x), Want::Equal, -224}, {U(VariableId::entry_offset_y), Want::Equal, -256}, {B(Builtin::image_angle), Want::Equal, 180}}},
    {"icc_241_125831", {{U(VariableId::target_room), Want::Equal, 240}, {U(VariableId::move_dx), Want::Unset}, {U(VariableId::move_dy), Want::Unset}, {U(VariableId::entry_offset_x), Want::Equal, 32}, {U(VariableId::entry_offset_y), Want::Equal, 488}}},
    {"icc_240_136170", {{U(VariableId::target_room), Want::Equal, 241}, {U(VariableId::move_dx), Want::Unset}, {U(VariableId::move_dy), Want::Unset}, {U(VariableId::entry_offset_x), Want::Equal, -32}, {U(VariableId::entry_offset_y), Want::Equal, -488}, {B(Builtin::x), Want::PlacedXPlus, -8}, {B(Builtin::image_angle), Want::Equal, 180}}},
    {"icc_240_136171", {{U(VariableId::target_room), Want::Equal, 241}, {U(VariableId::move_dx), Want::Unset}, {U(VariableId::move_dy), Want::Unset}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, -488}, {B(Builtin::x), Want::PlacedXPlus, -8}, {B(Builtin::image_angle), Want::Equal, 180}}},
    {"icc_180_127558", {{U(VariableId::target_room), Want::Equal, 177}, {U(VariableId::move_dx), Want::Equal, 224}, {U(VariableId::move_dy), Want::Equal, 256}, {U(VariableId::entry_offset_x), Want::Unset}, {U(VariableId::entry_offset_y), Want::Unset}, {B(Builtin::image_angle), Want::Equal, 180}}},
    {"icc_180_127562", {{U(VariableId::target_room), Want::Equal, 179}, {U(VariableId::move_dx), Want::Equal, 2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, -120}, {U(VariableId::entry_offset_y), Want::Equal, 0}, {B(Builtin::image_yscale), Want::Equal, 1}}},
    {"icc_90_111987", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, -2}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, 0}, {B(Builtin::image_xscale), Want::Equal, 1}}},
    {"icc_326_111605", {{U(VariableId::target_room), Want::Equal, 327}, {U(VariableId::move_dx), Want::Equal, -2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 708}, {U(VariableId::entry_offset_y), Want::Equal, 0}}},
    {"icc_326_111606", {{U(VariableId::target_room), Want::Equal, 328}, {U(VariableId::move_dx), Want::Equal, 2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, -708}, {U(VariableId::entry_offset_y), Want::Equal, 0}}},
    {"icc_92_111605", {{U(VariableId::target_room), Want::Equal, 94}, {U(VariableId::move_dx), Want::Equal, -2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 708}, {U(VariableId::entry_offset_y), Want::Equal, 0}}},
    {"icc_92_111606", {{U(VariableId::target_room), Want::Equal, 95}, {U(VariableId::move_dx), Want::Equal, 2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, -708}, {U(VariableId::entry_offset_y), Want::Equal, 0}}},
    {"icc_327_111607", {{U(VariableId::target_room), Want::Equal, 326}, {U(VariableId::move_dx), Want::Equal, 2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, -708}, {U(VariableId::entry_offset_y), Want::Equal, 0}}},
    {"icc_94_111607", {{U(VariableId::target_room), Want::Equal, 92}, {U(VariableId::move_dx), Want::Equal, 2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, -708}, {U(VariableId::entry_offset_y), Want::Equal, 0}}},
    {"icc_328_111608", {{U(VariableId::target_room), Want::Equal, 326}, {U(VariableId::move_dx), Want::Equal, -2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 708}, {U(VariableId::entry_offset_y), Want::Equal, 0}}},
    {"icc_95_111608", {{U(VariableId::target_room), Want::Equal, 92}, {U(VariableId::move_dx), Want::Equal, -2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 708}, {U(VariableId::entry_offset_y), Want::Equal, 0}}},
    {"icc_120_122233", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, 2}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::NegatedY}, {B(Builtin::image_xscale), Want::Equal, 1}}},
    {"icc_120_122234", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, -32}, {U(VariableId::move_dy), Want::Equal, 2}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::NegatedY}, {B(Builtin::image_xscale), Want::Equal, 1}}},
    {"icc_120_122232", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, 2}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, 0}, {B(Builtin::image_xscale), Want::Equal, 1}}},
    {"icc_120_125054", {{U(VariableId::target_room), Want::Equal, 161}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, -2}, {U(VariableId::entry_offset_x), Want::Equal, -192}, {U(VariableId::entry_offset_y), Want::Equal, 448}, {B(Builtin::image_xscale), Want::Equal, 6}}},
    {"icc_119_122528", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, -2}, {U(VariableId::entry_offset_x), Want::Equal, 32}, {U(VariableId::entry_offset_y), Want::Equal, 680}, {B(Builtin::image_xscale), Want::Equal, 1}}},
    {"icc_119_122527", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, -2}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, 680}, {B(Builtin::image_xscale), Want::Equal, 1}}},
    {"icc_121_122231", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, -2}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, 0}, {B(Builtin::image_xscale), Want::Equal, 1}}},
    {"icc_213_132008", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, 1}, {U(VariableId::entry_offset_x), Want::Equal, -64}, {U(VariableId::entry_offset_y), Want::Equal, -584}}},
    {"icc_213_132009", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, 1}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, -500}, {U(VariableId::entry_offset_y), Want::Equal, 128}}},
    {"icc_215_132021", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, -1}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 576}, {U(VariableId::entry_offset_y), Want::Equal, -384}}},
    {"icc_215_132022", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, -1}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 1250}, {U(VariableId::entry_offset_y), Want::Equal, -64}}},
    {"icc_216_132208", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, -1}, {U(VariableId::entry_offset_x), Want::Equal, 256}, {U(VariableId::entry_offset_y), Want::Equal, 736}}},
    {"icc_211_132066", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, 1}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, -512}, {U(VariableId::entry_offset_y), Want::Equal, -384}}},
    {"icc_212_132007", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, 0}, {U(VariableId::move_dy), Want::Equal, -1}, {U(VariableId::entry_offset_x), Want::Equal, 64}, {U(VariableId::entry_offset_y), Want::Equal, 584}}},
    {"icc_131_122268", {{U(VariableId::target_room), Want::Next}, {U(VariableId::move_dx), Want::Equal, 2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, 0}, {B(Builtin::image_yscale), Want::Equal, 1}}},
    {"icc_359_122269", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, -2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, 0}, {B(Builtin::image_yscale), Want::Equal, 0.1}}},
    {"icc_132_122269", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, -2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, 0}, {B(Builtin::image_yscale), Want::Equal, 0.1}, {B(Builtin::image_xscale), Want::Equal, 2}}},
    {"icc_133_122274", {{U(VariableId::target_room), Want::Previous}, {U(VariableId::move_dx), Want::Equal, -2}, {U(VariableId::move_dy), Want::Equal, 0}, {U(VariableId::entry_offset_x), Want::Equal, 0}, {U(VariableId::entry_offset_y), Want::Equal, 0}, {B(Builtin::image_yscale), Want::Equal, 1}}},
    {"icc_54_105355", {{B(Builtin::image_angle), Want::Range, -5, 5}}},
    {"icc_20_102201", {{B(Builtin::image_angle), Want::Equal, 15}}},
    {"icc_66_127609", {{B(Builtin::image_angle), Want::Equal, 275}}},
    {"icc_2_100288", {{B(Builtin::image_angle), Want::Equal, -10}}},
    {"icc_240_136141", {{B(Builtin::image_angle), Want::Equal, 180}, {B(Builtin::image_yscale), Want::Equal, -1}}},
    {"icc_94_112316", {{B(Builtin::image_angle), Want::Equal, 14}}},
    {"icc_94_111054", {{B(Builtin::image_angle), Want::Equal, -110}}},
    {"icc_161_125066", {{B(Builtin::image_index), Want::Equal, 1}, {B(Builtin::image_angle), Want::Equal, -30}}},
    {"icc_79_108960", {{B(Builtin::image_angle), Want::Equal, 250}}},
    {"icc_79_108959", {{B(Builtin::image_angle), Want::Equal, 290}}},
    {"icc_49_104498", {{B(Builtin::image_angle), Want::Range, 170, 190}}},
    {"icc_49_104496", {{B(Builtin::image_angle), Want::Range, -10, 10}}},
    {"icc_212_132089", {{B(Builtin::image_angle), Want::TowardObject, 1867}}},
    {"icc_133_121488", {{B(Builtin::image_angle), Want::Equal, 90}, {B(Builtin::image_yscale), Want::Equal, -1}}},
    {"icc_174_126167", {{B(Builtin::sprite_index), Want::Equal, 68}}},
    {"icc_111_113760", {{B(Builtin::sprite_index), Want::Equal, 69}, {B(Builtin::direction), Want::Equal, 90}}},
    {"icc_174_126171", {{B(Builtin::sprite_index), Want::Equal, 1500}, {B(Builtin::direction), Want::Equal, 270}}},
    {"icc_240_136163", {{B(Builtin::sprite_index), Want::Equal, 312}, {B(Builtin::image_index), Want::Equal, 3}, {B(Builtin::image_angle), Want::Range, 0, 360}}},
    {"icc_240_136164", {{B(Builtin::sprite_index), Want::Equal, 312}, {B(Builtin::image_index), Want::Equal, 2}, {B(Builtin::image_angle), Want::Range, 0, 360}}},
    {"icc_213_132234", {{B(Builtin::image_angle), Want::Equal, 270}, {B(Builtin::sprite_index), Want::Equal, 1462}, {B(Builtin::image_index), Want::Equal, 5}}},
    {"icc_213_132048", {{B(Builtin::direction), Want::Equal, 90}, {B(Builtin::sprite_index), Want::Equal, 3231}}},
    {"icc_213_132049", {{B(Builtin::sprite_index), Want::Equal, 3231}, {B(Builtin::direction), Want::Equal, 180}}},
    {"icc_213_131997", {{B(Builtin::sprite_index), Want::Equal, 3217}}},
    {"icc_114_114942", {{B(Builtin::direction), Want::Equal, 90}}},
    {"icc_94_111526", {{B(Builtin::direction), Want::Equal, 270}}},
    {"icc_2_100142", {{B(Builtin::direction), Want::Equal, 180}}},
    {"icc_2_100133", {{B(Builtin::solid), Want::Equal, 1}}},
    {"icc_19_105034", {{U(VariableId::spawn_block_count), Want::Equal, 0}, {U(VariableId::spawn_block_left), Want::Unset}, {U(VariableId::spawn_block_right), Want::Unset}, {U(VariableId::spawn_block_top), Want::Unset}, {U(VariableId::spawn_block_bottom), Want::Unset}}},
    {"icc_49_104370", {{U(VariableId::spawn_block_count), Want::Equal, 2}, {U(VariableId::spawn_block_left), Want::Elements, 2, 0, {128, 128}}, {U(VariableId::spawn_block_right), Want::Elements, 2, 0, {360, 552}}, {U(VariableId::spawn_block_top), Want::Elements, 2, 0, {96, 160}}, {U(VariableId::spawn_block_bottom), Want::Elements, 2, 0, {160, 392}}}},
    {"icc_47_104917", {{U(VariableId::spawn_block_count), Want::Equal, 4}, {U(VariableId::spawn_block_left), Want::Elements, 4, 0, {96, 96, 448, 384}}, {U(VariableId::spawn_block_right), Want::Elements, 4, 0, {264, 360, 616, 616}}, {U(VariableId::spawn_block_top), Want::Elements, 4, 0, {64, 160, 192, 320}}, {U(VariableId::spawn_block_bottom), Want::Elements, 4, 0, {160, 264, 320, 456}}}},
    {"icc_50_104926", {{U(VariableId::spawn_block_count), Want::Equal, 3}, {U(VariableId::spawn_block_left), Want::Elements, 3, 0, {64, 416, 64}}, {U(VariableId::spawn_block_right), Want::Elements, 3, 0, {232, 584, 584}}, {U(VariableId::spawn_block_top), Want::Elements, 3, 0, {64, 64, 256}}, {U(VariableId::spawn_block_bottom), Want::Elements, 3, 0, {256, 256, 456}}}},
    {"icc_209_131339", {{U(VariableId::x1), Want::PlacedX}, {U(VariableId::y1), Want::PlacedY}, {U(VariableId::y2), Want::Equal, 672}}},
};

// What each room body leaves.
const std::vector<RoomRow> kRoomRows = {
    {175, {175, 346}, {}, kTimer, 0},
    {152, {152, 240}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}}, kReset | kGrid, 0},
    {179, {179, 180, 350, 351}, {}, kGrid, 0},
    {92, {92, 326}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::loadout_choice, Kind::Number, 0}, GlobalWant{GlobalSlot::loadout_set, Kind::Number, 1}, GlobalWant{GlobalSlot::intro_pose_done, Kind::Number, 0}, GlobalWant{GlobalSlot::east_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::north_exit_open, Kind::Number, 0}}, kReset | kTimer | kJump, 0},
    {94, {94, 138, 327, 376}, {GlobalWant{GlobalSlot::east_exit_open, Kind::Number, 1}}, 0, 0},
    {162, {162}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::loadout_choice, Kind::Number, 0}, GlobalWant{GlobalSlot::loadout_set, Kind::Number, 1}}, kReset, 0},
    {119, {119, 355}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::east_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::north_exit_open, Kind::Number, 0}}, kReset, 0},
    {95, {95, 121, 137, 328, 357, 377}, {GlobalWant{GlobalSlot::north_exit_open, Kind::Number, 1}}, 0, 0},
    {117, {117}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 1}}, kReset | kGrid, 0},
    {212, {212}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::hud_enabled, Kind::Number, 1}}, kReset | kJump, 0},
    {120, {120, 356}, {GlobalWant{GlobalSlot::east_exit_open, Kind::Number, 1}}, 0, kScatter},
    {131, {131, 358}, {GlobalWant{GlobalSlot::loadout_set, Kind::Number, 1}, GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}}, kReset | kEnding | kJump, 0},
    {56, {56, 206, 207, 209, 211, 214, 215, 216}, {}, kCameraPlayer, 0},
    {277, {277}, {}, 0, kSkinWalls},
    {19, {19}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, 49}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}}, kReset | kCheckpoint | kTimer | kJump | kRevisit, 0},
    {331, {331}, {GlobalWant{GlobalSlot::level_exit_open, Kind::Number, 0}, GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, 332}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}}, kReset | kCheckpoint | kTimer | kJump | kRevisit, 0},
    {49, {49}, {GlobalWant{GlobalSlot::room_west, Kind::Number, 19}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Number, 51}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}}, 0, kHide7 | kHide8},
    {332, {332}, {GlobalWant{GlobalSlot::room_west, Kind::Number, 331}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Number, 333}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}}, 0, kHide7 | kHide8},
    {51, {51}, {GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, 47}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, 49}}, kRevisit, 0},
    {333, {333}, {GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, 334}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, 332}}, kRevisit, 0},
    {47, {47}, {GlobalWant{GlobalSlot::room_west, Kind::Number, 51}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Number, 52}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}}, 0, kHide7 | kHide8},
    {334, {334}, {GlobalWant{GlobalSlot::room_west, Kind::Number, 333}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Number, 335}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}}, 0, kHide7 | kHide8},
    {52, {52}, {GlobalWant{GlobalSlot::room_west, Kind::Number, 53}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, 47}}, kRevisit, 0},
    {335, {335}, {GlobalWant{GlobalSlot::room_west, Kind::Number, 336}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, 334}}, kRevisit, 0},
    {53, {53}, {GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, 52}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, 50}}, kRevisit, 0},
    {336, {336}, {GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, 335}, GlobalWant{GlobalSlot::room_north, Kind::Number, -1}, GlobalWant{GlobalSlot::room_south, Kind::Number, 337}}, kRevisit, 0},
    {50, {50, 337}, {GlobalWant{GlobalSlot::room_west, Kind::Number, -1}, GlobalWant{GlobalSlot::room_east, Kind::Number, -1}, GlobalWant{GlobalSlot::room_north, Kind::Number, 67}, GlobalWant{GlobalSlot::room_south, Kind::Number, -1}}, 0, kHide7},
};

// The empty subclass gives these tests a suite name of their own and takes all its set-up from the
// base. GoogleTest builds a new fixture object for each test, so neither test may count on fixture
// state left by the other. What the two share is the body table and the expectation rows above,
// which are const and are filled before any test runs.
class ThirdBlockBodies : public KeyedRooms {};

// Rows go by the whole body name, since the last number alone is not unique: icc_326_111605 wants
// target_room 327 while icc_92_111605 wants 94, with the same offset of 708. Want::Unset is a
// different demand from Want::Equal with 0: icc_349_127515 wants move_dx unset, icc_90_111987
// wants it to be 0. In the rows with spawn blocks the count, the element total and the list
// lengths must change together: icc_49_104370 has count 2 and two values for each of left, right,
// top and bottom, so its first block spans 128 to 360 across and 96 to 160 down.
TEST_F(ThirdBlockBodies, EachKeyShowsItsBodysEffect) { CheckInstanceBodies(kThirdBlockBodies, kInstanceRows); }

// Each row starts with the body's number, which is also the first in its list of rooms; the row
// for 92 therefore stands for rooms 92 and 326 with one set of six globals. The last two columns
// are separate sets of flags joined with |, where 0 means none, so a flag put in the wrong column
// changes what is expected. Neighbour rooms are written out per row, and a changed link usually
// touches two rows: 19 has 49 to the east and 49 has 19 to the west. Not every link is mirrored:
// 53 has 50 to the south, but the row for 50 has 67 to the north.
TEST_F(ThirdBlockBodies, EachRoomBodyLeavesItsGlobalsCallsAndWithEffects) { CheckRoomBodies(kThirdBlockBodies, kRoomRows); }

}  // namespace third_block_bodies_test
