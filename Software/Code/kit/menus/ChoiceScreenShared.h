// What the four choice screens (character, loadout, style and weapon) share:
// their entries' availability, the highlight's move over the available
// entries, the three bars' reset, the view-sized text surface they own, the
// checkpoint that saves the level with the screen in it, and the painting of
// the ability line and the extruded name into that surface. The HUD's
// choice overlays draw the rest.
#pragma once

#include <span>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::choice {

// Element k (truncated toward zero) of the instance's array variable; 0 for
// an element it does not hold and for a negative index.
double choice_element(gml::GMLInstance* self, catalogue::VariableId array, double k);
void choice_set_element(gml::GMLInstance* self, catalogue::VariableId array, int k, double value);
// available[k] := 1 for k below `always_open`, else the unlock global's
// element k (0 where the global does not hold it).
void choice_fill_available(gml::GMLInstance* self, int count, int always_open, catalogue::GlobalSlot unlocks);
// The instance's array variable := the texts, in order.
void choice_fill_texts(gml::GMLInstance* self, catalogue::VariableId array, std::span<const char* const> texts);
// The common part of the four creates: choice 0, angle 0, the row at -700,
// the backdrop at `fade`, portrait scale 1, eight empty bars (i is 8
// afterwards), state 1, a new cleared surface of the view's size.
void choice_open(gml::GMLInstance* self, double fade);

// The entry choice (truncated toward zero) names among `count` entries:
// itself when it is one of them, else 0, so a table indexed by it is never
// read outside its rows.
int choice_entry(gml::GMLInstance* self, int count);
// The highlight's move: nothing once state is 0; otherwise choice steps by
// the direction (+1 or -1) over `count` entries, wrapping, and on while the
// entry it lands on is not available. Entry 0 is always available; the walk
// still stops after one round so that a cleared availability array cannot
// hang the step.
void choice_move(gml::GMLInstance* self, int count, int direction);

// The key-press D and A handlers of the loadout and style screens (three
// entries).
void choice_screen_next(gml::GMLInstance* self, gml::GMLInstance* other);
void choice_screen_previous(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 0 of the loadout, style and weapon screens: the level's temporary
// save taken with checkpoint_pending at 1 in it, so that the screen a
// restart brings back knows it is a restored one.
void choice_screen_checkpoint(gml::GMLInstance* self, gml::GMLInstance* other);
// checkpoint_pending 1 across tempsave_write, for any caller.
void choice_checkpoint_of(gml::GMLInstance* self);
// Destroy and room end of the four screens: the text surface is freed, so
// that no surface is lost per choice.
void choice_screen_free_surface(gml::GMLInstance* self, gml::GMLInstance* other);
// The restored copy's surface id belongs to the run that saved it, not to
// this one: it is dropped without freeing whatever surface now has that id.
void choice_surface_forget(gml::GMLInstance* self);
// A new cleared surface when the screen's own is gone.
void choice_surface_ensure(gml::GMLInstance* self);

// What the step paints: the ability line (none for a null line) in its
// pulsing colours, with "NO WEAPONS" over its end in pulsing red when
// `red_tail`; then the name, `text_layers_variable` layers deep, centred
// unless `name_keeps_right` (the red tail's right alignment left in place).
struct ChoicePaint {
    const char* line;
    bool red_tail;
    bool name_keeps_right;
    const char* name;
    catalogue::VariableId layers;
};
void choice_paint(gml::GMLInstance* self, const ChoicePaint& paint);

// Alarm n of the instance := steps.
void choice_set_alarm(gml::GMLInstance* self, int n, double steps);
// The first instance of the object, null when it has none.
gml::GMLInstance* choice_first(catalogue::ObjectId object);
// Width and height of view 0.
double choice_view_w();
double choice_view_h();
// View 0 placed on the instance: centred across it, with the instance at 80
// per cent of the view's height; an instance turned by exactly 180 degrees
// faces the other way and is put at 20 per cent instead.
void choice_view_on(gml::GMLInstance* anchor);
// player_file_load and player_file_save.
double choice_player_file_load(gml::GMLInstance* self);
void choice_player_file_save(gml::GMLInstance* self, double value);
void choice_persistent_number(double value);
void choice_character_index_set(gml::GMLInstance* self);

}  // namespace qwv2::choice
