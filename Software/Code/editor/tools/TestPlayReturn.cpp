/*
 * Carries one copy of the editor's level from one editor instance to a later one, in a single
 * static slot. Keeping fills the slot, the pending test empties it once the global naming the play
 * room no longer holds a real, and restoring takes the copy out and loads it.
 */
#include "Software/Code/editor/tools/TestPlayReturn.h"

#include <optional>
#include <string>

#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelModel.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

struct KeptEditor {
    qwv2::editor::LevelTexts level;
    qwv2::editor::FactionFlags factions{};
    double floor = 0;
    std::string path;
};

// One editor runs at a time; the game thread alone reaches this.
std::optional<KeptEditor>& kept()
{
    static std::optional<KeptEditor> editor;
    return editor;
}

bool play_room_named() { return gml::value_tag(global(GlobalSlot::testplay_kept_room)) == gml::ValueTag::Real; }

}  // namespace

namespace qwv2::editor {

void testplay_keep_editor(GMLInstance* editor)
{
    // A null here is kept as an empty path, which a restore writes back as an empty string.
    const TxString* path = gml::value_text(slot(editor, VariableId::level_path));
    kept() = KeptEditor{level_copy_shown(editor), level_faction_flags(), get(editor, VariableId::current_floor),
                        path == nullptr ? std::string() : path->ToStdString()};
}

bool testplay_return_pending()
{
    // Asking is not free of effects: a stale copy is dropped here, so a later call cannot bring it
    // back.
    if (kept().has_value() && !play_room_named()) kept().reset();
    return kept().has_value();
}

bool testplay_restore_editor(GMLInstance* editor)
{
    if (!testplay_return_pending()) return false;
    const KeptEditor copy = std::move(*kept());
    // Cleared before the load, so a refused copy is gone as well and is not tried again at the
    // next call.
    kept().reset();
    const std::string refused = level_load_copy(editor, copy.level);
    if (!refused.empty()) {
        Value done;
        gml::show_message(done.out(), Value(refused));
        return false;
    }
    level_set_faction_flags(copy.factions);
    set(editor, VariableId::current_floor, copy.floor);
    gml::value_set_string(slot(editor, VariableId::level_path), TxString(copy.path));
    return true;
}

}  // namespace qwv2::editor
