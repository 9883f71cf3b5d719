// The create event the four unlock screens share, and the release of their
// surface when the room ends or the screen is destroyed.
#include "Software/Code/menus/unlocks/UnlockScreens.h"

#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

}  // namespace

// Room event for all four objects: the kind is looked up from the instance's own object index, and
// an instance of any other object returns before any variable or surface is made.
void unlock_screen_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::unlock_screens;
    const ScreenKind* kind = screen_kind(self);
    if (kind == nullptr) return;
    // The style screen keeps this state under other variable ids, so the per-kind state is written
    // through v. Naming an id directly is right only for what all four share, such as
    // results_surface and wave_time.
    const ScreenVariables& v = *kind->variables;
    set(self, v.drop, -200);
    set(self, v.lidRise, 0);
    set(self, v.lidLift, 0);
    Value surface;
    gml::surface_create(surface.get(), &gml::room_width_global(), &gml::room_height_global());
    // The handle is kept in the instance before drawing starts, because the step's redraw and
    // unlock_screen_release both find the surface through this slot.
    gml::value_set(slot(self, VariableId::results_surface), surface.get());
    gml::surface_set_target(slot(self, VariableId::results_surface));
    // Alpha 0 leaves the new surface fully transparent, so nothing undefined shows before the
    // first step redraws it.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
    set(self, VariableId::wave_time, 0);
    // The item the results screen's grant chose.
    gml::value_set(slot(self, v.item), gml::value_scalar(global(GlobalSlot::unlocked_item)));
    set(self, v.growth, 0);
    set(self, v.flash, 0);
    set(self, v.stage, 0);
    GMLValue* names = slot(self, v.names);
    for (size_t n = 0; n < kind->names.size(); ++n)
        gml::value_set_string(gml::value_element(names, static_cast<uint32_t>(n)), TxString(kind->names[n]));
    // Only the weapon screen has a strip with a start other than 0: its second begins at -50.
    for (const BackdropStrip& strip : kind->strips) set(self, strip.offset, strip.start);
    set(self, v.picture, qwv2::catalogue::ToIndex(kind->picture));
    gml::instance_alarm_set_steps(self->alarms, 0, kOpenSteps);
    set(self, VariableId::exit_requested, 0);
    set(self, VariableId::curtain_angle, 0);
}

// Runs for both Room End and Destroy and looks up no kind; it relies only on the slot filled at
// creation.
void unlock_screen_release(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::results_surface));
}
