/*
 * Gives placed instances their own settings through small functions with one shared signature, so
 * that a table can hold them side by side. The exit functions hold no logic themselves: a
 * constexpr helper builds an OrderedExit, which goes to ordered_exit_body as a template argument,
 * so its numbers and step order are fixed at compile time. The other functions write into the
 * instance through the set_* helpers, the third_group_* templates or the shared body templates.
 * The style functions also read the character_variant global when they run, so it has to hold the
 * chosen style by then.
 */
#include "Software/Code/level/creation_code/ThirdGroupBodies.h"

#include "Software/Code/level/creation_code/OrderedExits.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::SpriteId;
using S = ExitStep;

namespace {

// Neither of these targets names a room, unlike the fixed_target(room) that the stretch-first
// exits use.
constexpr ExitTarget kThirdGroupNext = next_target();
constexpr ExitTarget kThirdGroupPrevious = previous_target();

// The exits that set their shift and target first and stretch last.
constexpr std::array<ExitStep, 7> kThirdGroupStretchLast = {S::entry_x, S::entry_y, S::target,
                                                            S::move_dy, S::move_dx, S::stretch};
// The exits that stretch first, then walk, shift and target.
constexpr std::array<ExitStep, 7> kThirdGroupStretchFirst = {S::stretch, S::move_dx, S::move_dy,
                                                             S::entry_x, S::entry_y, S::target};
// The exit of the stairs: target and vertical shift only.
constexpr std::array<ExitStep, 7> kThirdGroupStairs = {S::target, S::entry_x, S::entry_y};
// Shift first, then the vertical walk, no horizontal walk, target last.
constexpr std::array<ExitStep, 7> kThirdGroupWalkUp = {S::entry_x, S::entry_y, S::move_dy, S::move_dx, S::target};

// Only the target, the vertical walk and the vertical shift vary. moveDx, entryX and probeY keep
// OrderedExit's defaults, although the order still contains the steps for the horizontal walk and
// shift. For icc_112_114432 this gives moveDy -2, entryY shift(768) and probeX -2. It has to stay
// constexpr, because its result is used as a template argument.
constexpr OrderedExit third_group_stretch_last(ExitTarget target, double moveDy, double entryY)
{
    return {.order = kThirdGroupStretchLast, .target = target, .moveDy = moveDy, .entryY = shift(entryY), .probeX = -2};
}

// probe (2, 0) stretches image_xscale, (0, 2) image_yscale.
constexpr OrderedExit third_group_stretch_first(RoomId room, double probeX, double probeY, double moveDx, double moveDy,
                                                double entryX, double entryY)
{
    // C++ requires designated initialisers to follow the order in which the members are declared,
    // so an added field must go in at its declared place. entryX is handed over as given, while
    // entryY passes through shift().
    return {.order = kThirdGroupStretchFirst,
            .target = fixed_target(room),
            .moveDx = moveDx,
            .moveDy = moveDy,
            .entryX = entryX,
            .entryY = shift(entryY),
            .probeX = probeX,
            .probeY = probeY};
}

constexpr OrderedExit third_group_stairs(ExitTarget target, double entryY)
{
    // The order array has seven slots and the stairs name three steps; the language fills the
    // other four with ExitStep's zero value. No walk or probe is set, as the order has no step
    // that would use one.
    return {.order = kThirdGroupStairs, .target = target, .entryY = shift(entryY)};
}

// The caller's sign sets the direction of the walk: y grows downward in GameMaker, so 1 goes down
// and -1 goes up. entryX and entryY stay at their defaults even though their steps are in the
// order.
constexpr OrderedExit third_group_walk_up(ExitTarget target, double moveDy)
{
    return {.order = kThirdGroupWalkUp, .target = target, .moveDy = moveDy};
}

// The sprite drawn over the instance and its frame.
void third_group_overlay(GMLInstance* self, SpriteId sprite)
{
    set_variable(self, VariableId::saved_sprite, sprite_constant(sprite));
}
void third_group_own_overlay(GMLInstance* self)
{
    // Taking the sprite from sprite_index instead of naming one lets the same template serve
    // instances with different sprites. A body that changes the sprite as well would have to do so
    // before this call.
    set_variable_from(self, VariableId::saved_sprite, Builtin::sprite_index);
}
void third_group_frame(GMLInstance* self, double frame) { set_variable(self, VariableId::overlay_frame, frame); }
// Only the vertical scale changes. GameMaker scales a sprite before it rotates it, so together
// with an angle of 90 the stretched length lies horizontally.
void third_group_scale(GMLInstance* self, double scale) { set_builtin(self, Builtin::image_yscale, scale); }
void third_group_angle(GMLInstance* self, double angle) { set_builtin(self, Builtin::image_angle, angle); }

// image_yscale = Scale; overlay sprite; overlay frame.
template <int Scale, SpriteId Sprite, int Frame>
void third_group_scaled_overlay(GMLInstance* self, GMLInstance*)
{
    third_group_scale(self, Scale);
    third_group_overlay(self, Sprite);
    third_group_frame(self, Frame);
}

// image_angle and image_yscale (the angle first or second), then an overlay
// sprite and frame.
template <bool AngleFirst, int Angle, int Scale>
void third_group_turn(GMLInstance* self)
{
    // AngleFirst is a template constant, so exactly one of the two angle writes runs, either
    // before or after the scale. With <false, 90, 7> the scale becomes 7 and then the angle 90;
    // with <true, 180, 4> the angle becomes 180 and then the scale 4.
    if (AngleFirst) third_group_angle(self, Angle);
    third_group_scale(self, Scale);
    if (!AngleFirst) third_group_angle(self, Angle);
}
template <bool AngleFirst, int Angle, int Scale, SpriteId Sprite, int Frame>
void third_group_turned_overlay(GMLInstance* self, GMLInstance*)
{
    third_group_turn<AngleFirst, Angle, Scale>(self);
    third_group_overlay(self, Sprite);
    third_group_frame(self, Frame);
}
// The same with the instance's own sprite at frame 0 as the overlay.
template <bool AngleFirst, int Angle, int Scale>
void third_group_turned_own_overlay_at_0(GMLInstance* self, GMLInstance*)
{
    third_group_turn<AngleFirst, Angle, Scale>(self);
    third_group_own_overlay(self);
    third_group_frame(self, 0);
}

// image_yscale = Scale; the instance's own sprite at frame 0 as its overlay.
template <int Scale>
void third_group_scaled_own_overlay(GMLInstance* self, GMLInstance*)
{
    third_group_scale(self, Scale);
    third_group_own_overlay(self);
    third_group_frame(self, 0);
}

// The own sprite and frame as the overlay, turned and stretched last.
template <int Scale>
void third_group_turned_own_overlay(GMLInstance* self, GMLInstance*)
{
    third_group_angle(self, 180);
    third_group_own_overlay(self);
    // Keeps the frame the instance has at this moment, where the other own-sprite templates write
    // frame 0.
    set_variable_from(self, VariableId::overlay_frame, Builtin::image_index);
    third_group_scale(self, Scale);
}

// The own sprite at frame 0 as the overlay, then image_yscale = Scale.
template <int Scale>
void third_group_own_overlay_scaled(GMLInstance* self, GMLInstance*)
{
    third_group_own_overlay(self);
    third_group_frame(self, 0);
    third_group_scale(self, Scale);
}

// The style chosen on the style screen.
bool third_group_style_one() { return global_number(GlobalSlot::character_variant) == 1; }

// The 17 rectangles of the roofs: left, top, right, bottom.
struct ThirdGroupRectangle {
    // Edges, not a position and a size: {288, 40, 584, 136} is 296 wide and 96 high.
    double left, top, right, bottom;
};
// A row's place in this table becomes its element index in the instance's arrays, so reordering
// rows renumbers the rectangles. icc_114_114473 writes the row count as a separate number, which
// has to change together with the table.
constexpr ThirdGroupRectangle kThirdGroupRoofs[] = {
    {0, 0, 40, 800},      {40, 0, 800, 40},     {288, 40, 584, 136},  {288, 192, 424, 369}, {40, 288, 136, 360},
    {192, 288, 288, 360}, {424, 320, 488, 360}, {544, 320, 608, 360}, {608, 320, 680, 800}, {768, 40, 800, 800},
    {384, 360, 424, 424}, {384, 480, 424, 616}, {424, 544, 608, 584}, {40, 544, 72, 800},   {160, 544, 200, 800},
    {200, 672, 424, 800}, {424, 768, 608, 800},
};

}  // namespace

// --- exits that stretch across their opening -----------------------------------------

void icc_112_114432(GMLInstance* s, GMLInstance* o)
{
    // A walk of -2 goes up while the shift is positive, that is downward; icc_114_114434 has both
    // signs the other way round. The sizes of the shifts differ, 768 here and 748 there, so one
    // can't be derived from the other.
    ordered_exit_body<third_group_stretch_last(kThirdGroupNext, -2, 768)>(s, o);
}
void icc_114_114434(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stretch_last(kThirdGroupPrevious, 2, -748)>(s, o);
}
void icc_126_122533(GMLInstance* s, GMLInstance* o)
{
    // Traced through the helper: the probe (2, 0) stretches image_xscale, the walk is 2 down, and
    // the entry shift is 608 up. icc_125_122530 targets room_126 with the walk and the shift
    // negated.
    ordered_exit_body<third_group_stretch_first(room_125, 2, 0, 0, 2, 0, -608)>(s, o);
}
void icc_374_122533(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stretch_first(room_372, 2, 0, 0, 2, 0, -608)>(s, o);
}
void icc_125_122530(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stretch_first(room_126, 2, 0, 0, -2, 0, 608)>(s, o);
}
void icc_372_122530(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stretch_first(room_374, 2, 0, 0, -2, 0, 608)>(s, o);
}
void icc_129_122534(GMLInstance* s, GMLInstance* o)
{
    // The sideways form: the probe (0, 2) stretches image_yscale, the walk is 2 to the left, and
    // the shift of 576 is on x, with 0 on y.
    ordered_exit_body<third_group_stretch_first(room_125, 0, 2, -2, 0, 576, 0)>(s, o);
}
void icc_373_122534(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stretch_first(room_372, 0, 2, -2, 0, 576, 0)>(s, o);
}
void icc_125_122531(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stretch_first(room_129, 0, 2, 2, 0, -576, 0)>(s, o);
}
void icc_372_122531(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stretch_first(room_373, 0, 2, 2, 0, -576, 0)>(s, o);
}

// --- exits without a loop ------------------------------------------------------------

void icc_106_112872(GMLInstance* s, GMLInstance* o)
{
    // The sign of the stairs' shift doesn't follow from the target: -320 occurs with the next
    // target here and with the previous one in icc_283_112872, and 320 likewise occurs with both.
    ordered_exit_body<third_group_stairs(kThirdGroupNext, -320)>(s, o);
}
void icc_283_112872(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stairs(kThirdGroupPrevious, -320)>(s, o);
}
void icc_284_112872(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stairs(kThirdGroupNext, 320)>(s, o);
}
void icc_109_112872(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_stairs(kThirdGroupPrevious, 320)>(s, o);
}
void icc_217_133406(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_walk_up(kThirdGroupNext, 1)>(s, o);
}
void icc_218_133415(GMLInstance* s, GMLInstance* o)
{
    ordered_exit_body<third_group_walk_up(kThirdGroupPrevious, -1)>(s, o);
}

// --- kept or destroyed by the chosen style -------------------------------------------

void icc_126_123347(GMLInstance* s, GMLInstance*)
{
    // The opposite test to icc_126_141093: with variant 1 this instance goes and that one stays,
    // and with another value it is the other way round.
    if (third_group_style_one()) gml::instance_destroy(s);
}
void icc_126_141093(GMLInstance* s, GMLInstance*)
{
    if (third_group_style_one()) set_variable(s, VariableId::alert_exempt, 1);
    else gml::instance_destroy(s);
}
void icc_374_141094(GMLInstance* s, GMLInstance*)
{
    if (third_group_style_one()) set_variable(s, VariableId::alert_exempt, 1);
    else gml::instance_destroy(s);
    // Stands outside the if/else, so it runs on both branches. In GameMaker, instance_destroy
    // doesn't end the code that called it.
    set_builtin(s, Builtin::direction, 180);
}

// --- the roofs' rectangles -----------------------------------------------------------

void icc_114_114473(GMLInstance* s, GMLInstance*)
{
    // Has to equal the number of rows in kThirdGroupRoofs, as the loop below takes its length from
    // the table and not from this value.
    set_variable(s, VariableId::spawn_block_count, 17);
    uint32_t k = 0;
    for (const ThirdGroupRectangle& roof : kThirdGroupRoofs) {
        // The four arrays run in parallel, so one index describes one rectangle: element 0 gets 0,
        // 0, 40, 800, and the last, element 16, gets 424, 768, 608, 800.
        set_element(s, VariableId::spawn_block_left, k, roof.left);
        set_element(s, VariableId::spawn_block_top, k, roof.top);
        set_element(s, VariableId::spawn_block_right, k, roof.right);
        set_element(s, VariableId::spawn_block_bottom, k, roof.bottom);
        ++k;
    }
}

// --- scale, angle and the overlay ----------------------------------------------------

void icc_112_114024(GMLInstance* s, GMLInstance* o) { third_group_turned_overlay<false, 90, 7, sprite_2170, 1>(s, o); }
void icc_112_114025(GMLInstance* s, GMLInstance* o) { third_group_turned_overlay<true, 180, 4, sprite_2171, 1>(s, o); }
void icc_112_114027(GMLInstance* s, GMLInstance* o) { third_group_scaled_overlay<6, sprite_2171, 1>(s, o); }
void icc_112_114028(GMLInstance* s, GMLInstance* o) { third_group_scaled_overlay<3, sprite_2171, 1>(s, o); }
void icc_339_114028(GMLInstance* s, GMLInstance* o) { third_group_scaled_overlay<4, sprite_2171, 1>(s, o); }
void icc_112_114029(GMLInstance* s, GMLInstance* o) { third_group_scaled_overlay<7, sprite_2171, 2>(s, o); }
void icc_112_114030(GMLInstance* s, GMLInstance* o) { third_group_turned_own_overlay_at_0<true, 90, 5>(s, o); }
// Sets the scale alone, leaving saved_sprite and overlay_frame as they were.
void icc_112_114031(GMLInstance* s, GMLInstance*) { third_group_scale(s, 6); }
void icc_112_114032(GMLInstance* s, GMLInstance* o) { third_group_turned_overlay<true, 90, 8, sprite_2170, 2>(s, o); }
void icc_112_114435(GMLInstance* s, GMLInstance* o) { third_group_turned_own_overlay_at_0<false, 90, 4>(s, o); }
void icc_112_114436(GMLInstance* s, GMLInstance* o) { third_group_scaled_own_overlay<5>(s, o); }
void icc_112_114437(GMLInstance* s, GMLInstance* o) { third_group_scaled_overlay<13, sprite_2170, 1>(s, o); }
void icc_112_114438(GMLInstance* s, GMLInstance* o) { third_group_turned_overlay<false, 90, 6, sprite_2170, 2>(s, o); }
void icc_112_114439(GMLInstance* s, GMLInstance* o) { third_group_turned_own_overlay<16>(s, o); }
void icc_339_114439(GMLInstance* s, GMLInstance* o) { third_group_turned_own_overlay<15>(s, o); }
void icc_112_114471(GMLInstance* s, GMLInstance* o) { third_group_turned_overlay<true, 90, 4, sprite_2171, 1>(s, o); }
void icc_114_114295(GMLInstance* s, GMLInstance* o) { third_group_own_overlay_scaled<13>(s, o); }
void icc_340_114295(GMLInstance* s, GMLInstance* o) { third_group_own_overlay_scaled<12>(s, o); }
void icc_114_114296(GMLInstance* s, GMLInstance* o) { third_group_scaled_own_overlay<6>(s, o); }

// --- rectangles ----------------------------------------------------------------------

void icc_126_123324(GMLInstance* s, GMLInstance* o) { rect_body<616, 616>(s, o); }
void icc_126_123325(GMLInstance* s, GMLInstance* o) { rect_body<488, 96>(s, o); }
void icc_129_123436(GMLInstance* s, GMLInstance* o) { rect_body<264, 392>(s, o); }
void icc_125_120760(GMLInstance* s, GMLInstance*)
{
    // Writes the four edges one by one, giving an area 584 wide (616 - 32) and 552 high.
    set_variable(s, VariableId::rect_left, 32);
    set_variable(s, VariableId::rect_top, 0);
    set_variable(s, VariableId::rect_right, 616);
    set_variable(s, VariableId::rect_bottom, 552);
}

// --- built-in variables --------------------------------------------------------------

void icc_2_100214(GMLInstance* s, GMLInstance* o) { angle_body<270>(s, o); }
void icc_12_101153(GMLInstance* s, GMLInstance* o) { angle_body<170>(s, o); }
// An invisible instance isn't drawn by GameMaker, but its other events, such as Step, still run.
void icc_19_105142(GMLInstance* s, GMLInstance* o) { builtin_body<Builtin::visible, 0>(s, o); }
void icc_164_112852(GMLInstance* s, GMLInstance*)
{
    set_builtin(s, Builtin::image_index, 1);
    // A negative scale mirrors the sprite vertically about its origin; the size stays the same.
    third_group_scale(s, -1);
}
void icc_166_136530(GMLInstance* s, GMLInstance*)
{
    // Relative to where the instance was placed, unlike the plain assignments around it: a second
    // run would move it down another 3.
    add_to_builtin(s, Builtin::y, 3);
    third_group_angle(s, 90);
}
void icc_217_133379(GMLInstance* s, GMLInstance*)
{
    // 180 is left in GameMaker. direction governs movement and doesn't turn the sprite, which is
    // what image_angle does.
    set_builtin(s, Builtin::direction, 180);
    set_sprite(s, sprite_2288);
}
void icc_280_137351(GMLInstance* s, GMLInstance* o) { angle_body<35>(s, o); }
void icc_280_137355(GMLInstance* s, GMLInstance*)
{
    // Mirrored horizontally first and then turned, since GameMaker applies the scale before the
    // angle whichever is assigned first.
    set_builtin(s, Builtin::image_xscale, -1);
    third_group_angle(s, 90);
}
void icc_283_112838(GMLInstance* s, GMLInstance* o) { angle_body<55>(s, o); }

// --- one user variable ---------------------------------------------------------------

void icc_126_123326(GMLInstance* s, GMLInstance* o) { variable_body<VariableId::size, 40>(s, o); }
void icc_126_123334(GMLInstance* s, GMLInstance* o) { variable_body<VariableId::size, 32>(s, o); }
void icc_2_102038(GMLInstance* s, GMLInstance* o) { variable_body<VariableId::one_way, -1>(s, o); }
