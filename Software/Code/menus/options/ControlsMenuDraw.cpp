// The options menu's controls screen: its draw. The text is on the page the
// step painted; this draws the shared backdrop, the previews beside the
// action names (the row under the cursor animated), the character strip,
// the grain and vignette, and the shared transition.
#include <cmath>
#include <cstdint>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/kit/controls/ControlTables.h"
#include "Software/Code/menus/options/ControlsMenu.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;

constexpr double kPortraitSprite = qwv2::catalogue::ToIndex(SpriteId::sprCharacterPortraits3799);
// The key handlers move the strip by a slot constant of their own when the choice wraps. Both must
// be 96, or the strip jumps at the wrap.
constexpr double kStripSlot = 96;

// Where one preview goes and whose it is. The character is cast to an unsigned index, so it must
// not be negative.
struct PreviewPlace {
    GMLInstance* self;
    double c;  // the character
    double y;
};

double preview_sprite(const PreviewPlace& at, VariableId table)
{
    return gml::value_number(gml::value_element_get(slot(at.self, table), static_cast<uint32_t>(at.c)));
}

// The tables can hold a number that names no sprite, so table previews are tested with this before
// they are drawn.
bool preview_exists(double sprite)
{
    Value exists;
    gml::sprite_exists(exists.out(), Value(sprite));
    return exists.Number() > 0;
}

// Only the height can be scaled, which is enough to mirror a sprite with -1. The sprite keeps its
// own colours at full opacity.
void preview_draw(double sprite, double frame, double x, double y, double yscale = 1, double angle = 0)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(1), Value(yscale), Value(angle),
                         Value(kWhite), Value(1));
}

// The table's sprite for the character, when it has one.
void preview_table(const PreviewPlace& at, VariableId table, double frame, double x, double angle = 0)
{
    const double sprite = preview_sprite(at, table);
    if (preview_exists(sprite)) preview_draw(sprite, frame, x, at.y, 1, angle);
}

// The remainder keeps the sign of its argument, so -1.25 gives -0.25. Callers pass values that are
// not negative.
double preview_frac(double x) { return std::fmod(x, 1.0); }

double preview_round(double x)
{
    Value rounded;
    gml::round(rounded.out(), Value(x));
    return rounded.Number();
}

// Alternate stretches of 180 steps of the clock.
bool preview_second_half(double t) { return preview_frac(preview_round(std::fabs(t) * (1.0 / 360)) * 0.5) == 0.5; }

// Turns the selected row into its entry number, since rows and entries need not match. A negative
// selection reads element 0 instead of wrapping to a huge index.
double preview_row_entry_selected(GMLInstance* self)
{
    const double selected = get(self, VariableId::selected);
    return gml::value_number(
        gml::value_element_get(slot(self, VariableId::row_entry), selected > 0 ? static_cast<uint32_t>(selected) : 0));
}

// Draws the pickup on the left and the special action on the right of one row. The two sides
// animate on different conditions, so the frame is worked out twice.
void preview_pickup_row(GMLInstance* self, const PreviewPlace& at, double t, bool animated, double X1, double X2,
                        double W)
{
    double frame = animated ? std::fabs(t * 0.1) : 0;
    // The frame is a tenth of the clock, so this runs from 0 to 1 in about 333 clock units. The
    // first half shows the pickup with its item, the second the other sprite. An idle row has
    // frame 0 and stays on the first.
    const double k = preview_frac(std::fabs(frame * 0.03));
    if (k <= 0.5) preview_table(at, VariableId::demo_pickup_sprite, frame, X1);
    if (k > 0.5) preview_table(at, VariableId::demo_pickup_alt_sprite, frame, X1);
    if (k <= 0.5) preview_table(at, VariableId::demo_pickup_item_sprite, frame, W * 0.64 + 38, 90);
    // The left side moves when row 2 is selected, the right side when the selected row stands for
    // entry 2.
    const bool second = preview_row_entry_selected(self) == 2 && get(self, VariableId::menu_state) > 0;
    frame = second ? std::fabs(t * 0.1) : 0;
    if (!second) set(self, VariableId::demo_held_frame, 0);
    set(self, VariableId::demo_frame, frame);
    // This character has two whole sprites in place of the opening halves. They are drawn without
    // the existence test, so its tables must name real sprites. In one half of the clock's cycle
    // both animate and the frame is kept. In the other, the first sprite stays on that kept frame
    // and the second changes to a still one.
    if (at.c == qwv2::controls::kEndFinishCharacter) {
        if (preview_second_half(t) && get(self, VariableId::selected) == 2) {
            set(self, VariableId::demo_held_frame, frame);
            preview_draw(preview_sprite(at, VariableId::demo_end_finish_sprite), frame, X2, at.y);
            preview_draw(preview_sprite(at, VariableId::demo_special_sprite), frame, X2, at.y);
        } else {
            preview_draw(preview_sprite(at, VariableId::demo_end_finish_sprite), get(self, VariableId::demo_held_frame),
                         X2, at.y);
            preview_draw(preview_sprite(at, VariableId::demo_special_alt_sprite), 0, X2, at.y);
        }
        return;
    }
    // Frame 0 lies behind the halves and frame 1 in front of them, so these calls must stay on
    // either side of the block between them.
    preview_table(at, VariableId::demo_special_sprite, 0, X2);
    const double halves = preview_sprite(at, VariableId::demo_special_alt_sprite);
    if (preview_exists(halves)) {
        // Swings between 0 and 90 degrees: a clock of 60 gives 45. The lower half is the same
        // sprite flipped, with the angle negated, so both open evenly from 7 pixels above and
        // below the row.
        const double open = second ? std::fabs(90 * cosd(t)) : 0;
        set(self, VariableId::demo_angle_upper, open);
        set(self, VariableId::demo_angle_lower, -open);
        const double dx = at.c == 3 ? -3 : 0;
        set(self, VariableId::wobble_x, dx);
        preview_draw(halves, 0, X2 + dx, at.y - 7, 1, open);
        preview_draw(halves, 0, X2 + dx, at.y + 7, -1, -open);
    }
    preview_table(at, VariableId::demo_special_sprite, 1, X2);
}

// Draws a target that slides to and fro while the row is active, with a mark that follows it for
// part of the time. Off the row, the target rests at X1 on frame 0.
void preview_lock_on_row(GMLInstance* self, const PreviewPlace& at, double t, double row, bool animated, double X1)
{
    double frame = 0, dx = 0, facing = 0;
    if (animated) {
        frame = std::fabs(t * 0.1);
        dx = 50 + 50 * cosd(-std::fabs(t));
        // Compares the position 2 clock units ahead with the present one to find the direction. At
        // 90 the offset is 50 and about to fall, so the sprite is turned by 180. At 270 it is 50
        // and about to rise, so it is not.
        facing = 50 + 50 * cosd(-std::fabs(t) - 2) > dx ? 0 : 180;
    }
    set(self, VariableId::demo_frame, frame);
    set(self, VariableId::wobble_x, dx);
    set(self, VariableId::demo_facing, facing);
    // Tests the selection alone, so this sprite also shows, at rest, while the character choice is
    // active. It runs at twice the target's frame rate and lies beneath it.
    if (get(self, VariableId::selected) == row)
        preview_table(at, VariableId::demo_target_moving_sprite, 2 * frame, X1 + dx, facing);
    preview_table(at, VariableId::demo_target_sprite, frame, X1 + dx, facing);
    // The mark animates whether or not the row is selected. In the second half of the cycle it
    // moves with the target, in the first it waits at X1.
    gml::draw_sprite(Value(qwv2::catalogue::ToIndex(SpriteId::sprLockOnPreviewMark)), Value(std::fabs(t * 0.1)),
                     Value(preview_second_half(t) ? X1 + dx : X1), Value(at.y));
}

void preview_column(GMLInstance* self, double W)
{
    const double t = get(self, VariableId::options_wobble_phase);
    // Made whole because it serves as an index into the sprite tables.
    const double c = std::trunc(get(self, VariableId::character_choice));
    const double X1 = W * 0.64 + 16;
    const double X2 = W * 0.79 + 16;
    const double selected = get(self, VariableId::selected);
    const bool listing = get(self, VariableId::menu_state) > 0;
    // Row 0 lies at 48 and each further row 36 lower, so row 5 is at 228.
    auto row_y = [](double r) { return 48 + 36 * r; };
    // A row moves only under the cursor and once the list has been entered. States 1 and 2 both
    // count, so it keeps moving during a capture.
    auto animated = [&](double r) { return selected == r && listing; };
    // The second argument is the frame an idle row rests on. The attack preview rests on frame 1,
    // the others on 0.
    auto frame_of = [&](double r, double still) { return animated(r) ? std::fabs(t * 0.1) : still; };

    set(self, VariableId::i, 0);
    preview_table({self, c, row_y(0)}, VariableId::demo_move_sprite, frame_of(0, 0), X1);

    set(self, VariableId::i, 1);
    const PreviewPlace attack{self, c, row_y(1)};
    preview_table(attack, VariableId::demo_attack_sprite, frame_of(1, 1), X1);
    preview_table(attack, VariableId::demo_interact_sprite, 0, X2);
    preview_draw(qwv2::catalogue::ToIndex(SpriteId::sprInteractPreviewProp), 0, W * 0.79 + 45, attack.y, 1, -90);
    if (animated(1))
        preview_draw(qwv2::catalogue::ToIndex(SpriteId::sprInteractPreviewMarker), 0, W * 0.79 + 35 + 3 * cosd(2 * t),
                     attack.y);

    set(self, VariableId::i, 2);
    preview_pickup_row(self, {self, c, row_y(2)}, t, animated(2), X1, X2, W);

    set(self, VariableId::i, 3);
    const PreviewPlace finish{self, c, row_y(3)};
    const double finishFrame = frame_of(3, 0);
    preview_table(finish, VariableId::demo_finish_under_sprite, finishFrame, X1);
    preview_table(finish, VariableId::demo_finish_sprite, finishFrame, X1);
    preview_table(finish, VariableId::demo_roll_sprite, finishFrame, X2);

    // The look row is left out when the pad is an XInput one. The last row then moves up from 5 to
    // 4, that is from 228 to 192, and is compared with the selection under its new number.
    const bool look = !pad_is_xinput();
    if (look) {
        set(self, VariableId::i, 4);
        const bool lookAnimated = preview_row_entry_selected(self) == 4 && listing;
        preview_draw(qwv2::catalogue::ToIndex(SpriteId::sprLookPreview), lookAnimated ? std::fabs(t * 0.1) : 0, X1,
                     row_y(4));
    }
    const double last = look ? 5 : 4;
    set(self, VariableId::i, last);
    preview_lock_on_row(self, {self, c, row_y(last)}, t, last, animated(last), X1);
}

void preview_portrait(double frame, double x, double y, double scale, double angle)
{
    gml::draw_sprite_ext(Value(kPortraitSprite), Value(frame), Value(x), Value(y), Value(scale), Value(scale),
                         Value(angle), Value(kWhite), Value(1));
}

// Fog that starts and ends at 0 covers a sprite completely, leaving a silhouette in one colour. It
// stays on for later draws, so each use must be followed by a call that turns it off.
void preview_fog(bool on, double colour) { gml::d3d_set_fog(Value(on ? 1 : 0), Value(colour), Value(0), Value(0)); }

// Draws the panel, then the portraits as an endless column, and last the chosen one. It also moves
// the scroll on, so each call changes the instance.
void preview_strip(GMLInstance* self, double W, double H)
{
    const double t = get(self, VariableId::options_wobble_phase);
    const double c = std::trunc(get(self, VariableId::character_choice));
    gml::draw_set_colour(Value(kBlack));
    gml::draw_rectangle_colour(Value(32), Value(0), Value(W * 0.4 - 32), Value(H), Value(kBlack), Value(kBlack),
                               Value(kBlack), Value(kBlack), Value(0));
    gml::draw_set_colour(Value(kWhite));
    gml::draw_line_width(Value(33), Value(0), Value(33), Value(H), Value(1));
    gml::draw_line_width(Value(W * 0.4 - 33), Value(0), Value(W * 0.4 - 33), Value(H), Value(1));
    double offset = get(self, VariableId::strip_offset);
    // Covers a tenth of the remaining distance in each draw. From 0 towards 96 the offset becomes
    // 9.6, then 18.24, so it slows down as it arrives.
    offset += (kStripSlot * c - offset) * 0.1;
    set(self, VariableId::strip_offset, offset);
    const double px = (33 + (W * 0.4 - 32)) / 2;
    // Once the offset has reached 96 times the choice, the chosen portrait lies exactly at half
    // the height.
    auto strip_y = [&](double n) { return H * 0.5 - offset + kStripSlot * n; };
    // Goes well past 0 to 15 on both sides, so copies fill the column above the first and below
    // the last character, and also while the offset is one turn away after a wrap.
    for (double n = -20; n <= 35; ++n) {
        set(self, VariableId::i, n);
        const double frame = n < 0 ? n + 16 : n;
        // Folded into 0 to 15 for the unlock table: slot -3 becomes character 13, and slot 18
        // becomes character 2.
        double character = n;
        while (character < 0) character += 16;
        while (character > 15) character -= 16;
        set(self, VariableId::demo_frame, frame);
        set(self, VariableId::strip_character, character);
        const bool locked = gml::value_number(gml::value_element_get(slot(self, VariableId::character_unlocked),
                                                                     static_cast<uint32_t>(character))) == 0;
        if (locked) preview_fog(true, merge_colour(kDkGray, kBlack, 0.25 + 0.25 * cosd(45 * n + t)));
        const double y = strip_y(n);
        // The chosen slot is skipped because it is drawn larger afterwards, and slots more than
        // 200 pixels outside the room are left out. Neighbours sway 45 degrees apart in phase.
        // Over 16 slots that is 720, so a character's copies tilt alike and the wrap can't be
        // seen.
        if (n != c && y > -200 && y < H + 200) preview_portrait(frame, px, y, 1.25, 4 * cosd(45 * n + t));
        preview_fog(false, kBlack);
    }
    double scale = 1.25;
    // While a character is being picked, the portrait grows and gets a flat silhouette 2 pixels
    // down and right as its shadow. In the list it has the size of the others.
    if (get(self, VariableId::menu_state) == 0) {
        scale = 1.5;
        preview_fog(true, merge_colour(kDkGray, kBlack, 0.35 + 0.35 * cosd(t)));
        preview_portrait(c, px + 2, strip_y(c) + 2, scale, 4 * cosd(45 * c + t));
        preview_fog(false, kBlack);
    }
    set(self, VariableId::portrait_scale, scale);
    preview_portrait(c, px, strip_y(c), scale, 4 * cosd(45 * c + t));
}

// Darkens what is already drawn with noise and a vignette, both varied at random in each draw. The
// offsets are zero or negative, so the noise shifts by up to 32 pixels.
void preview_grain(GMLInstance* self)
{
    gml::draw_set_blend_mode(Value(static_cast<double>(gml::bm_subtract)));
    set(self, VariableId::noise_y, -gml::random_real(32));
    set(self, VariableId::noise_x, -gml::random_real(32));
    gml::draw_sprite_tiled(Value(qwv2::catalogue::ToIndex(SpriteId::sprScreenNoise)), Value(0),
                           Value(get(self, VariableId::noise_x)), Value(get(self, VariableId::noise_y)));
    const double vw = gml::room_array_number(gml::kViewWView, 0);
    const double vh = gml::room_array_number(gml::kViewHView, 0);
    // Under subtraction a black centre takes nothing away, while the blue-green rim darkens the
    // picture towards the edges. The radius varies by up to 24 pixels, which makes the edge
    // flicker.
    gml::draw_circle_colour(Value(vw / 2), Value(vh / 2), Value(vw * 0.76 + gml::random_real(24)), Value(kBlack),
                            Value(merge_colour(kNavy, kAqua, 0.25 + gml::random_real(0.25))), Value(0));
    // The blend mode outlives this function, so without the reset the transition drawn next would
    // be subtracted too.
    gml::draw_set_blend_mode(Value(static_cast<double>(gml::bm_normal)));
}

}  // namespace

// The order is the layering: the grain must come after the previews and strip to cover them, and
// the transition last to lie over everything.
void objControlsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double W = gml::value_number(&gml::room_width_global());
    const double H = gml::value_number(&gml::room_height_global());
    menu_backdrop_draw(self);
    preview_column(self, W);
    preview_strip(self, W, H);
    preview_grain(self);
    menu_transition_draw(self);
}
