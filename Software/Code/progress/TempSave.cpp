/*
 * Writes and loads a checkpoint of the game state under one fixed name. tempsave_write raises the
 * saving flag, holds two controller variables at 0, records the level list's size and then saves,
 * undoing the flag and the held variables afterwards. tempsave_load rebuilds the floor decal
 * surface before it asks the runtime to load. The yes-or-no outcome is returned as 1 or 0.
 */
#include "Software/Code/progress/TempSave.h"

#include "Software/Code/progress/LocalValue.h"
#include "Software/Code/progress/ProgressFile.h"
#include "Software/Code/shared_scripts/ScriptAccess.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::progress::LocalValue;
using qwv2::progress::progress_global;
using qwv2::progress::progress_self_variable;

constexpr const char* kTempSave = "tempsave";

gml::GMLValue* tempsave_result(gml::GMLValue* result, bool done) { return gml::value_init_real(result, done ? 1.0 : 0.0); }

// A variable of the controller, kept while the state is saved.
class HeldVariable {
public:
    HeldVariable(gml::GMLInstance* owner, VariableId variable)
        : slot_(owner ? progress_self_variable(owner, ToIndex(variable)) : nullptr)
    {
        // A null owner makes the whole object a no-op.
        if (slot_ == nullptr) return;
        gml::value_copy(kept_.Get(), slot_);
        gml::value_set_real(slot_, 0.0);
    }
    ~HeldVariable()
    {
        if (slot_ != nullptr) gml::value_set(slot_, kept_.Get());
    }
    // Not copyable, since a second holder would write the old value back a second time.
    HeldVariable(const HeldVariable&) = delete;
    HeldVariable& operator=(const HeldVariable&) = delete;

private:
    gml::GMLValue* slot_;
    LocalValue kept_;
};

}  // namespace

bool tempsave_exists()
{
    LocalValue name(kTempSave), exists;
    gml::file_exists(exists.Get(), name.Get());
    return gml::value_number(exists.Get()) != 0.0;
}

gml::GMLValue* tempsave_write(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::GMLValue* saving = progress_global(GlobalSlot::saving);
    gml::value_set_real(saving, 1.0);
    bool saved = false;
    {
        gml::GMLInstance* controller = qwv2::shared::first_instance(ObjectId::objGameController);
        HeldVariable fade(controller, VariableId::fade_level);
        HeldVariable caption(controller, VariableId::has_location_name);
        LocalValue ignored;
        // Runs before the save, so level_list_saved_size already matches the list when the state
        // is taken.
        tempsave_prepare(ignored.Get(), self, other);
        // The runtime builds the state aside and replaces the checkpoint
        // only with a complete one.
        saved = gml::SaveGameState(TxString(kTempSave));
    }
    gml::value_set_real(saving, 0.0);
    return tempsave_result(result, saved);
}

// The 0 it returns is no verdict; tempsave_write ignores it.
gml::GMLValue* tempsave_prepare(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    LocalValue size;
    gml::ds_list_size(size.Get(), progress_global(GlobalSlot::level_list));
    gml::value_set(progress_global(GlobalSlot::level_list_saved_size), size.Get());
    return tempsave_result(result, false);
}

// A result of 1 means that a checkpoint was found and its load requested; the outcome of game_load
// itself is not looked at.
gml::GMLValue* tempsave_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!tempsave_exists()) return tempsave_result(result, false);
    LocalValue ignored, name(kTempSave);
    floor_decals_surface_reset(ignored.Get(), self, other);
    gml::game_load(ignored.Reset(), name.Get());
    return tempsave_result(result, true);
}

gml::GMLValue* floor_decals_surface_reset(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    qwv2::shared::with_object(ObjectId::objFloorDecals, [](gml::GMLInstance* decals) {
        gml::GMLValue* surface = progress_self_variable(decals, ToIndex(VariableId::screen_surface));
        // The old surface is freed first, because its id is overwritten below and could not be
        // freed afterwards.
        gml::surface_free(surface);
        LocalValue width, height, made;
        // The surface is twice the room in both directions: a room of 640 by 480 gets 1280 by 960.
        gml::value_init_real(width.Get(), gml::value_number(&gml::room_width_global()) * 2.0);
        gml::value_init_real(height.Get(), gml::value_number(&gml::room_height_global()) * 2.0);
        gml::surface_create(made.Get(), width.Get(), height.Get());
        gml::value_set(surface, made.Get());
        gml::surface_set_target(surface);
        LocalValue black, clear;
        gml::value_init_real(black.Get(), 0.0);
        gml::value_init_real(clear.Get(), 0.0);
        // A new surface has undefined content, so it is cleared to black with alpha 0, which is
        // fully transparent. The target must then be reset, or later drawing would land on this
        // surface.
        gml::draw_clear_alpha(black.Get(), clear.Get());
        gml::surface_reset_target();
    });
    return tempsave_result(result, false);
}
