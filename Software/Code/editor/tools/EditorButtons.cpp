/*
 * Runs three kinds of panel button, each as create, step, draw and release handlers that take the
 * button as self. Tool toggles and choice buttons write into the level editor instance, while
 * arrows only arm an alarm that later moves the editor's faction or the browser's frame. The
 * button's active variable links the handlers: step or press code sets it and draw code picks
 * colours from it. Editor state such as mode and the tool flags is read afresh on each call, so
 * nothing is cached between events.
 */
#include "Software/Code/editor/tools/EditorButtons.h"

#include <cstdint>

#include "Software/Code/editor/tools/EditorPointer.h"
#include "Software/Code/editor/tools/EditorModes.h"
#include "Software/Code/editor/tools/EnemyPalette.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

// A named namespace: the unity build puts this file beside the editor
// tools' other files, whose own colours and helpers carry the same names.
namespace editor_buttons {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Colours are packed as red + green * 256 + blue * 65536, so 65535 is full red and green (yellow)
// and 16776960 is full green and blue (aqua).
constexpr double kBlack = 0, kDarkGrey = 4210752, kGrey = 8421504, kLightGrey = 12632256, kWhite = 16777215;
constexpr double kYellow = 65535, kFuchsia = 16711935, kPurple = 8388736, kAqua = 16776960;
constexpr double kToolIcons = 77, kArrowSprite = 2748, kEditorFont = 4;

// The editor's flag each tool toggle stands for, by frame.
constexpr VariableId kToolFlags[] = {VariableId::room_tool, VariableId::pick_tool, VariableId::fill_tool,
                                     VariableId::wall_box_tool};

// Null when there is no level editor; each caller tests for that before reading or writing through
// the result.
GMLInstance* editor() { return first_instance(ObjectId::objLevelEditor); }

void outline(double x1, double y1, double x2, double y2, double colour)
{
    gml::draw_set_colour(Value(colour));
    gml::draw_rectangle(Value(x1), Value(y1), Value(x2), Value(y2), Value(1));
}

// Fills a square that fades from the top colour down to black. The blend mode is global drawing
// state, so it is put back to 0 at the end or later draws would inherit it.
void shaded_box(double x, double y, double size, double top, double blend)
{
    gml::draw_set_blend_mode(Value(blend));
    gml::draw_rectangle_colour(Value(x), Value(y), Value(x + size), Value(y + size), Value(top), Value(top),
                               Value(kBlack), Value(kBlack), Value(0));
    gml::draw_set_blend_mode(Value(0));
}

// Turns the button's frame into an index for kToolFlags. Only whole frames from 0 to 3 pass: 2
// gives 2, while 1.5 or 4 gives -1, which callers must test before indexing.
int tool_of(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    return frame >= 0 && frame <= 3 && frame == static_cast<int>(frame) ? static_cast<int>(frame) : -1;
}

// Copies the editor's flag over the button's own state, so a toggle that another button switched
// off stops looking pressed. With no editor or no matching tool, active keeps its value.
void press_step(GMLInstance* self)
{
    GMLInstance* e = editor();
    const int tool = tool_of(self);
    if (e != nullptr && tool >= 0) set(self, VariableId::active, get(e, kToolFlags[tool]));
}

void press_draw(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), active = get(self, VariableId::active);
    if (active == 1) outline(x - 2, y - 2, x + 26, y + 26, kYellow);
    // The black frame lies one pixel inside the yellow one, so both stay visible around a pressed
    // button.
    outline(x - 1, y - 1, x + 25, y + 25, kBlack);
    if (active != 0) shaded_box(x, y, 25, kGrey, 2);
    else shaded_box(x, y, 25, kDarkGrey, 1);
    gml::draw_sprite_ext(Value(kToolIcons), Value(get(self, Builtin::image_index)), Value(x), Value(y), Value(1),
                         Value(1), Value(0), Value(active != 0 ? kLightGrey : kWhite), Value(1));
}

// Flips the button first, then passes the new state on. With the room tool on, pressing pick
// (frame 1) writes room 0, pick 1, fill 0; pressing it again writes 0 to all three.
void press(GMLInstance* self)
{
    const double active = get(self, VariableId::active) > 0 ? 0 : 1;
    set(self, VariableId::active, active);
    GMLInstance* e = editor();
    const int tool = tool_of(self);
    // A button whose frame names no tool still toggles itself but leaves the editor alone.
    if (e == nullptr || tool < 0) return;
    // The wall box flag is written alone, so it can be on together with one of the other three
    // tools.
    if (tool == 3) {
        set(e, VariableId::wall_box_tool, active);
        return;
    }
    // The room, pick and fill tools exclude each other.
    for (int other = 0; other < 3; ++other) set(e, kToolFlags[other], other == tool ? active : 0);
}

void release_create(GMLInstance* self)
{
    set(self, VariableId::anim_timer, 0);
    set(self, VariableId::active, 0);
    set(self, VariableId::button_group, 0);
}

// anim_timer serves as an angle in degrees. lengthdir_x(0.5, t) + 0.5 swings between 0 and 1, so
// the body is purple at t = 0 and fuchsia at t = 180.
void release_draw(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), t = get(self, VariableId::anim_timer);
    const double sprite = get(self, Builtin::sprite_index);
    gml::draw_sprite_ext(Value(sprite), Value(0), Value(x), Value(y), Value(1), Value(1), Value(0),
                         Value(merge_colour(kFuchsia, kPurple, gml::lengthdir_x(0.5, t) + 0.5)), Value(1));
    // The active overlay pulses in opposite phase: at t = 0 its amount is 0, fuchsia over a purple
    // body.
    if (get(self, VariableId::active) > 0)
        gml::draw_sprite_ext(Value(sprite), Value(1), Value(x), Value(y), Value(1), Value(1), Value(0),
                             Value(merge_colour(kFuchsia, kPurple, 0.5 - gml::lengthdir_x(0.5, t))), Value(1));
    // The caption is drawn twice, black first as a shadow two pixels right and down, then in
    // colour on top. Swapping the order would put the shadow over the text.
    gml::draw_set_colour(Value(kBlack));
    gml::draw_set_font(Value(kEditorFont));
    gml::draw_set_halign(Value(0));
    gml::draw_text(Value(x + 18), Value(y + 1), slot(self, VariableId::caption));
    // The amount stays between 0 and 0.5, so the text goes from aqua to at most halfway to white.
    gml::draw_set_colour(Value(merge_colour(kAqua, kWhite, gml::lengthdir_x(0.25, t) + 0.25)));
    gml::draw_text(Value(x + 16), Value(y - 1), slot(self, VariableId::caption));
}

// Entry i of the editor's choice_buttons is an instance id, not a pointer. An id that no longer
// resolves to an instance counts as inactive.
bool active_button(GMLInstance* e, double i)
{
    const double id =
        gml::value_number(gml::value_element_get(slot(e, VariableId::choice_buttons), static_cast<uint32_t>(i)));
    GMLInstance* button = instance_of(id);
    return button != nullptr && get(button, VariableId::active) == 1;
}

void release(GMLInstance* self)
{
    set(self, VariableId::last_button, self->id);
    const double group = get(self, VariableId::button_group);
    // The loop also clears the released button itself, so its own active must be set after it.
    // Buttons of other groups keep their state.
    with_object(ObjectId::objEditorReleaseButton, [group](GMLInstance* button) {
        if (get(button, VariableId::button_group) == group) set(button, VariableId::active, 0);
    });
    set(self, VariableId::active, 1);
    GMLInstance* first = editor();
    if (first == nullptr) return;
    // The mode comes from the first editor, but the update runs on every editor instance.
    if (get(first, VariableId::mode) == 2)
        with_object(ObjectId::objLevelEditor, [](GMLInstance* e) {
            for (double i = 0; i < get(e, VariableId::choice_count); ++i) {
                set(e, VariableId::i, i);
                if (!active_button(e, i)) continue;
                // active_button has just resolved this same id, so instance_of below does not
                // return null.
                const double id = gml::value_number(
                    gml::value_element_get(slot(e, VariableId::choice_buttons), static_cast<uint32_t>(i)));
                // The choice goes into the enemy_sprite cell for the current faction and
                // enemy_kind. The loop does not stop at a match, so the last active entry would
                // win.
                gml::value_set_real(gml::value_element_2d(slot(e, VariableId::enemy_sprite),
                                                          static_cast<uint32_t>(get(e, VariableId::faction)),
                                                          static_cast<uint32_t>(get(e, VariableId::enemy_kind))),
                                    get(instance_of(id), VariableId::choice_sprite));
            }
        });
    if (get(first, VariableId::mode) == 0)
        with_object(ObjectId::objLevelEditor, [](GMLInstance* e) {
            // tile_category_last is an index and is included, unlike choice_count above, which is
            // a count: a last of 4 visits 0 to 4.
            for (double i = 0; i <= get(e, VariableId::tile_category_last); ++i) {
                set(e, VariableId::i, i);
                if (active_button(e, i)) set(e, VariableId::tile_selected, i);
            }
        });
}

bool left_held(GMLInstance* self)
{
    Value held;
    gml::mouse_check_button(held.out(), self, nullptr, Value(0));
    return held.Number() != 0;
}

void arrow_create(GMLInstance* self)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::active, 0);
    set(self, Builtin::image_xscale, 2);
    set(self, Builtin::image_yscale, 2);
    set(self, VariableId::button_group, 0);
}

// active is worked out anew each step, so it drops once the pointer leaves the box. The
// comparisons are strict: an arrow at x = 100 takes whole positions 101 to 115.
void arrow_step(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), mx = qwv2::editor::editor_mouse_x(),
                 my = qwv2::editor::editor_mouse_y();
    set(self, VariableId::active, left_held(self) && x < mx && mx < x + 16 && y < my && my < y + 16 ? 1 : 0);
}

void arrow_draw(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const bool active = get(self, VariableId::active) != 0;
    outline(x - 1, y - 1, x + 17, y + 17, kBlack);
    shaded_box(x, y, 16, active ? kGrey : kDarkGrey, active ? 2 : 1);
    GMLInstance* e = editor();
    // The amount runs from 0 to 0.5 at three times the editor's timer angle, and all arrows share
    // that timer, so they pulse together. Without an editor the angle is 0 and the tint stays
    // fixed.
    const double amount = 0.25 + gml::lengthdir_x(0.25, 3 * (e == nullptr ? 0 : get(e, VariableId::anim_timer)));
    const double tint = merge_colour(kYellow, active ? kGrey : kWhite, amount);
    gml::draw_sprite_ext(Value(kArrowSprite), Value(get(self, Builtin::image_index)), Value(x), Value(y), Value(1),
                         Value(1), Value(0), Value(tint), Value(1));
}

// Sets alarm 0 to one step, so the change itself happens in the alarm handler and not during the
// release event.
void arrow_release(GMLInstance* self) { gml::instance_alarm_set_steps(self->alarms, 0, 1); }

double frames_of(double sprite)
{
    Value n;
    gml::sprite_get_number(n.out(), Value(sprite));
    return n.Number();
}

void arrow_alarm(GMLInstance* self)
{
    GMLInstance* first = editor();
    if (first == nullptr) return;
    // The arrow's own selected_frame is its direction; a value other than 0 or 1 makes the alarm
    // do nothing.
    const bool next = get(self, VariableId::selected_frame) == 1;
    const bool previous = get(self, VariableId::selected_frame) == 0;
    const double mode = get(first, VariableId::mode);
    if (mode == 2 && (next || previous))
        with_object(ObjectId::objLevelEditor, [next](GMLInstance* e) {
            // Factions wrap at both ends: with faction_last 3, next goes from 3 to 0 and previous
            // from 0 to 3.
            const double faction = get(e, VariableId::faction), last = get(e, VariableId::faction_last);
            if (next) set(e, VariableId::faction, faction < last ? faction + 1 : 0);
            else set(e, VariableId::faction, faction > 0 ? faction - 1 : last);
            // The new faction is stored before these calls, since they are handed only the editor
            // and the direction.
            editor_step_faction(e, next ? 1 : 0);
            editor_select_mode(e);
        });
    if (mode == 1 && (next || previous))
        with_object(ObjectId::objEditorBrowserList, [next](GMLInstance* browser) {
            // Here selected_frame belongs to the browser and is the sprite frame on show, not a
            // direction. A sprite of 4 frames has last = 3, and stepping wraps between 0 and 3.
            const double frame = get(browser, VariableId::selected_frame);
            const double last = frames_of(get(browser, VariableId::selected_sprite)) - 1;
            if (next) set(browser, VariableId::selected_frame, frame < last ? frame + 1 : 0);
            else set(browser, VariableId::selected_frame, frame > 0 ? frame - 1 : last);
        });
}

}  // namespace editor_buttons

using gml::GMLInstance;

// The global entry points ignore their second instance and forward self to the namespace.
void editor_press_button_step(GMLInstance* self, GMLInstance*) { editor_buttons::press_step(self); }
void editor_press_button_draw(GMLInstance* self, GMLInstance*) { editor_buttons::press_draw(self); }
void editor_press_button_press(GMLInstance* self, GMLInstance*) { editor_buttons::press(self); }
void editor_release_button_create(GMLInstance* self, GMLInstance*) { editor_buttons::release_create(self); }
void editor_release_button_draw(GMLInstance* self, GMLInstance*) { editor_buttons::release_draw(self); }
void editor_release_button_release(GMLInstance* self, GMLInstance*) { editor_buttons::release(self); }
void editor_arrow_create(GMLInstance* self, GMLInstance*) { editor_buttons::arrow_create(self); }
void editor_arrow_step(GMLInstance* self, GMLInstance*) { editor_buttons::arrow_step(self); }
void editor_arrow_draw(GMLInstance* self, GMLInstance*) { editor_buttons::arrow_draw(self); }
void editor_arrow_release(GMLInstance* self, GMLInstance*) { editor_buttons::arrow_release(self); }
void editor_arrow_alarm(GMLInstance* self, GMLInstance*) { editor_buttons::arrow_alarm(self); }
