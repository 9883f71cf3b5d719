/*
 * Fills the side panel with the widgets of the editor's current mode. editor_select_mode clears
 * the old widgets and branches on the mode; each branch creates its instances through one helper,
 * which records the id just made in the editor's new_id. Choice buttons are also listed by index
 * in choice_buttons, and choice_count says how many entries the weapon list holds. The weapon list
 * can be rebuilt alone when the faction or kind changes, without touching the arrows.
 */
#include "Software/Code/editor/tools/EditorModes.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/editor/tools/LevelModel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kTilesMode = 0;
constexpr double kItemsMode = 1;
constexpr double kEnemyMode = 2;
constexpr double kFirstMeleeKind = 3;
constexpr double kFirstPlainKind = 5;

double room_width() { return gml::value_number(&gml::room_width_global()); }
double room_height() { return gml::value_number(&gml::room_height_global()); }
double panel_x() { return room_width() * 0.75; }

// Leaves the new instance's id in the editor's new_id, which callers copy into choice_buttons
// straight afterwards; another call in between would replace it. The result can be null, so
// callers test it before setting anything.
GMLInstance* widget(GMLInstance* self, ObjectId object, double x, double y)
{
    const double made = create(x, y, object);
    set(self, VariableId::new_id, made);
    return instance_of(made);
}

// selected_frame tells the two buttons apart, 0 for previous and 1 for next; image_index 1 gives
// the second its own picture.
void arrows(GMLInstance* self, double previous_x, double next_x, double y)
{
    if (GMLInstance* previous = widget(self, ObjectId::objEditorArrowButton, previous_x, y))
        set(previous, VariableId::selected_frame, 0);
    if (GMLInstance* next = widget(self, ObjectId::objEditorArrowButton, next_x, y)) {
        set(next, VariableId::selected_frame, 1);
        set(next, Builtin::image_index, 1);
    }
}

void tile_widgets(GMLInstance* self)
{
    // The last index is inclusive: 9 means ten categories, and a negative value creates no button.
    const double last = get(self, VariableId::tile_category_last);
    GMLValue* names = slot(self, VariableId::tile_category_name);
    double column = 0, row = 0;
    for (uint32_t i = 0; i <= last; ++i) {
        GMLInstance* button =
            widget(self, ObjectId::objEditorReleaseButton, panel_x() + 126 + 104 * column, 64 + 16 * row);
        gml::value_set_real(gml::value_element(slot(self, VariableId::choice_buttons), i),
                            get(self, VariableId::new_id));
        if (button != nullptr) {
            gml::value_set(slot(button, VariableId::caption), gml::value_element_get(names, i));
            set(button, VariableId::button_group, 0);
        }
        row += 1;
        // Splits the buttons over two columns, the first taking the extra one. With last = 8 the
        // limit is 4, so the column ends once row reaches 5: five buttons, then four.
        if (row > std::ceil(last) * 0.5) {
            row = 0;
            column += 1;
        }
    }
    struct Toggle {
        double dx, y, frame;
    };
    // Offsets run from the panel's left edge, and the third number is the picture. The fourth
    // toggle stands apart, far below the other three.
    constexpr Toggle kToggles[] = {{32, 140, 0}, {64, 140, 1}, {96, 140, 2}, {32, 492, 3}};
    for (const Toggle& t : kToggles)
        if (GMLInstance* button = widget(self, ObjectId::objEditorPressButton, panel_x() + t.dx, t.y))
            set(button, Builtin::image_index, t.frame);
}

}  // namespace

void editor_select_mode(GMLInstance* self)
{
    // Clearing comes first, because the same object types are created again below. A mode outside
    // 0 to 2 therefore leaves the panel without these widgets.
    for (ObjectId object : {ObjectId::objEditorReleaseButton, ObjectId::objEditorPressButton,
                            ObjectId::objEditorBrowserList, ObjectId::objEditorArrowButton})
        qwv2::editor::destroy_every(object);
    const double mode = get(self, VariableId::mode);
    if (mode == kItemsMode) {
        widget(self, ObjectId::objEditorBrowserList, panel_x() + 32, 64);
        arrows(self, panel_x() + 64, room_width() - 80, 588);
    } else if (mode == kEnemyMode) {
        arrows(self, panel_x() + 56, room_width() - 72, 64);
        editor_show_weapon_choices(self, get(self, VariableId::faction), get(self, VariableId::enemy_kind));
    } else if (mode == kTilesMode) {
        tile_widgets(self);
    }
}

void editor_show_weapon_choices(GMLInstance* self, double faction, double kind)
{
    // choice_count is zeroed along with the buttons, before the range check, so a kind without
    // weapons leaves a count of 0 rather than that of the previous list.
    qwv2::editor::destroy_every(ObjectId::objEditorReleaseButton);
    set(self, VariableId::choice_count, 0);
    // The negated form also turns away NaN. Past this line both numbers can be cast to unsigned
    // indices.
    if (!(kind >= 0 && kind < kFirstPlainKind) || !(faction >= 0 && faction < 6)) return;
    const bool firearm = kind < kFirstMeleeKind;
    const VariableId last = firearm ? VariableId::gun_last : VariableId::melee_last;
    const VariableId names = firearm ? VariableId::gun_name : VariableId::melee_name;
    const VariableId sprites = firearm ? VariableId::gun_sprite : VariableId::melee_sprite;
    const auto f = static_cast<uint32_t>(faction);
    const double count = gml::value_number(gml::value_element_get(slot(self, last), f)) + 1;
    // The highlight is looked up by the editor's enemy_kind, not by the kind argument, so the two
    // have to agree for it to match the list shown.
    const double chosen =
        gml::value_number(gml::value_element_get(gml::value_element_get(slot(self, VariableId::enemy_sprite), f),
                                                 static_cast<uint32_t>(get(self, VariableId::enemy_kind))));
    double column = 0, line = 0;
    uint32_t i = 0;
    for (; i < count && i < 64; ++i) {
        // Scales the room position to a height of 768. In a room 768 high the first line is at 384
        // - 40 = 344 and the next at 364.
        const double y = (room_height() / 2 - 40 + line) * 768 / room_height();
        GMLInstance* button = widget(self, ObjectId::objEditorReleaseButton, panel_x() + 32 + column, y);
        gml::value_set_real(gml::value_element(slot(self, VariableId::choice_buttons), i),
                            get(self, VariableId::new_id));
        // Two buttons per line, 160 pixels apart. The position moves on before the null check, so
        // a button that could not be created leaves a gap and the others keep their places.
        if (column == 0) {
            column = 160;
        } else {
            column = 0;
            line += 20;
        }
        if (button == nullptr) continue;
        gml::value_set(slot(button, VariableId::caption),
                       gml::value_element_get(gml::value_element_get(slot(self, names), f), i));
        const double sprite =
            gml::value_number(gml::value_element_get(gml::value_element_get(slot(self, sprites), f), i));
        set(button, VariableId::choice_sprite, sprite);
        set(button, VariableId::active, sprite == chosen ? 1 : 0);
    }
    set(self, VariableId::choice_count, i);
}
