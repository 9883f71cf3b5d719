/*
 * Applies dialogue tables. The reader picks the blocks of the current room, works out where each
 * entry's text ids begin, and hands the entries that match the number to a writer, which fills the
 * game controller and the dialogue controller. Ids depend on an entry's place in its block, so the
 * reader, the writer and the listing of starts share one function for the id arithmetic.
 */
#include "Software/Code/scenes/dialogue/DialogueTable.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::dialogue {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

// The text of the id, in the current language, into the element.
void dialogue_table_write_line(gml::GMLInstance* controller, VariableId lines, int32_t page, int32_t text)
{
    Value id(text), line;
    gml::get_localized_string(line.out(), id.get());
    gml::value_set(gml::value_element(slot(controller, lines), static_cast<uint32_t>(page)), line.get());
}

// The extra operation is called without a null test, so an entry whose extraPlace is not None must
// also set extra.
void dialogue_table_run_entry(const DialogueEntry& entry, int32_t start, gml::GMLInstance* caller,
                              gml::GMLInstance* controller)
{
    if (entry.extraPlace == ExtraPlace::BeforePortrait) entry.extra(caller, controller);
    Value portrait;
    if (entry.portraitChoice != nullptr) entry.portraitChoice(portrait.out(), caller);
    else gml::value_init_real(portrait.out(), entry.portrait);
    // The game controller's HUD draws this one; a room without one keeps no
    // portrait.
    if (gml::GMLInstance* game = first_instance(ObjectId::objGameController))
        gml::value_set(slot(game, VariableId::portrait), portrait.get());
    // Without a dialogue controller the game controller's portrait is already set and a
    // BeforePortrait operation has run, but no page is written and an AfterBothPortraits operation
    // is skipped.
    if (controller == nullptr) return;
    if (entry.controllerPortrait != kSamePortrait) set(controller, VariableId::portrait, entry.controllerPortrait);
    else gml::value_set(slot(controller, VariableId::portrait), portrait.get());
    if (entry.extraPlace == ExtraPlace::AfterBothPortraits) entry.extra(caller, controller);
    for (int32_t write = 0; write < entry.pages; ++write) {
        const int32_t page = entry.samePage ? 0 : write;
        const int32_t text = dialogue_page_text(entry, start, write);
        dialogue_table_write_line(controller, VariableId::line_top, page, text);
        dialogue_table_write_line(controller, VariableId::line_bottom, page, text + 1);
    }
    if (entry.lastPage == kPagesLessOne) set(controller, VariableId::last_page, entry.pages - 1);
    else if (entry.lastPage != kNoLastPageStore) set(controller, VariableId::last_page, entry.lastPage);
}

}  // namespace

// Each page takes two ids. With start 100, jumpPage 2 and jumpText 200, writes 0, 1, 2 and 3 give
// 100, 102, 200 and 202.
int32_t dialogue_page_text(const DialogueEntry& entry, int32_t start, int32_t write)
{
    if (entry.jumpPage != kNoJump && write >= entry.jumpPage) return entry.jumpText + 2 * (write - entry.jumpPage);
    return start + 2 * write;
}

// Follows the same id rule as the loop in run_dialogue_table, so a change to one has to be made in
// the other.
void dialogue_entry_starts(const DialogueBlock& block, int32_t* out)
{
    int32_t next = block.firstText;
    for (size_t i = 0; i < block.entries.size(); ++i) {
        const DialogueEntry& entry = block.entries[i];
        const int32_t start = entry.start != kFollows ? entry.start : next;
        out[i] = start;
        // The id after the last one this entry used.
        if (entry.pages > 0) next = dialogue_page_text(entry, start, entry.pages - 1) + 2;
    }
}

void run_dialogue_table(std::span<const DialogueBlock> table, gml::GMLInstance* caller, const gml::GMLValue* number)
{
    const int32_t room = current_room();
    for (const DialogueBlock& block : table) {
        if (room != block.room && (block.orRoom == kNoRoom || room != block.orRoom)) continue;
        gml::GMLInstance* controller = gml::value_to_instance(slot(caller, VariableId::last_spawn));
        if (block.before != nullptr) block.before(caller, controller);
        int32_t next = block.firstText;
        for (const DialogueEntry& entry : block.entries) {
            const int32_t start = entry.start != kFollows ? entry.start : next;
            // This comes before the number and guard tests because skipped entries use up their
            // ids too. Three pages from 100 end at 104 and 105, so the next entry follows at 106.
            // An entry without pages leaves next alone.
            if (entry.pages > 0) next = dialogue_page_text(entry, start, entry.pages - 1) + 2;
            if (!gml::value_equal_real(number, entry.number)) continue;
            if (entry.guard != nullptr && !entry.guard()) continue;
            dialogue_table_run_entry(entry, start, caller, controller);
        }
    }
}

}  // namespace qwv2::dialogue
