/*
 * Writes, discards and loads one checkpoint under the fixed name kTempSave. tempsave_write raises
 * global.saving, zeroes two controller variables for the length of the save, records the level
 * list's size and then has the runtime save the state. tempsave_load first checks that a
 * checkpoint exists, then renews the decal surfaces and only after that asks for the load.
 * tempsave_prepare and floor_decals_surface_reset answer 0 in every case, so their results say
 * nothing about success.
 */
#include "Software/Code/state/files/TempSave.h"

#include "Software/Code/state/files/ProgressFile.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace qwv2::catalogue;
using gml::script::Value;

constexpr const char* kTempSave = "tempsave";

gml::GMLValue* tempsave_result(gml::GMLValue* result, bool done)
{
    return gml::value_init_real(result, done ? 1.0 : 0.0);
}

// A variable of the controller, kept while the state is saved.
class HeldVariable {
public:
    // Keeps a copy of the variable's value and sets the variable to 0. With no owner slot_ is
    // null, and both the constructor and the destructor leave everything alone.
    HeldVariable(gml::GMLInstance* owner, VariableId variable)
        : slot_(owner ? gml::script::slot(owner, variable) : nullptr)
    {
        if (slot_ == nullptr) return;
        gml::value_copy(kept_.get(), slot_);
        gml::value_set_real(slot_, 0.0);
    }
    // Puts the kept value back at the end of the scope, however the save turned out.
    ~HeldVariable()
    {
        if (slot_ != nullptr) gml::value_set(slot_, kept_.get());
    }
    // A copy would write the kept value back a second time, so copying is ruled out.
    HeldVariable(const HeldVariable&) = delete;
    HeldVariable& operator=(const HeldVariable&) = delete;

private:
    gml::GMLValue* slot_;
    Value kept_;
};

}  // namespace

bool tempsave_exists()
{
    Value name(kTempSave), exists;
    gml::file_exists(exists.get(), name.get());
    return gml::value_number(exists.get()) != 0.0;
}

void tempsave_discard()
{
    Value name(kTempSave), ignored;
    gml::file_delete(ignored.out(), name.get());
}

gml::GMLValue* tempsave_write(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::GMLValue* saving = gml::script::global(GlobalSlot::saving);
    gml::value_set_real(saving, 1.0);
    bool saved = false;
    {
        gml::GMLInstance* controller = gml::script::first_instance(ObjectId::objGameController);
        HeldVariable fade(controller, VariableId::fade_level);
        HeldVariable caption(controller, VariableId::has_location_name);
        Value ignored;
        // Has to come before the save, so that the saved state holds the current list size.
        tempsave_prepare(ignored.get(), self, other);
        // The runtime builds the state aside and replaces the checkpoint
        // only with a complete one.
        saved = gml::SaveGameState(TxString(kTempSave));
    }
    // Lowered only after the inner block has put fade_level and has_location_name back.
    gml::value_set_real(saving, 0.0);
    return tempsave_result(result, saved);
}

gml::GMLValue* tempsave_prepare(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    Value size;
    gml::ds_list_size(size.get(), gml::script::global(GlobalSlot::level_list));
    gml::value_set(gml::script::global(GlobalSlot::level_list_saved_size), size.get());
    return tempsave_result(result, false);
}

gml::GMLValue* tempsave_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Has to come first: the reset below replaces the floor surfaces with blank ones, which would
    // wipe the running level's decals with no load to follow.
    if (!tempsave_exists()) return tempsave_result(result, false);
    Value ignored, name(kTempSave);
    floor_decals_surface_reset(ignored.get(), self, other);
    gml::game_load(ignored.out(), name.get());
    return tempsave_result(result, true);
}

gml::GMLValue* floor_decals_surface_reset(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    gml::script::with_object(ObjectId::objFloorDecals, [](gml::GMLInstance* decals) {
        gml::GMLValue* surface = gml::script::slot(decals, VariableId::screen_surface);
        gml::surface_free(surface);
        Value width, height, made;
        // A room of 640 by 480 gets a surface of 1280 by 960.
        gml::value_init_real(width.get(), gml::value_number(&gml::room_width_global()) * 2.0);
        gml::value_init_real(height.get(), gml::value_number(&gml::room_height_global()) * 2.0);
        gml::surface_create(made.get(), width.get(), height.get());
        gml::value_set(surface, made.get());
        // A new surface's contents are undefined, so it is cleared with alpha 0. The target has to
        // be reset afterwards, or later drawing would land on this surface.
        gml::surface_set_target(surface);
        Value black, clear;
        gml::value_init_real(black.get(), 0.0);
        gml::value_init_real(clear.get(), 0.0);
        gml::draw_clear_alpha(black.get(), clear.get());
        gml::surface_reset_target();
    });
    return tempsave_result(result, false);
}
