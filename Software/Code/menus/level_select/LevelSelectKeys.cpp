/*
 * Turns key presses on the level select into changes of its select_state, selected row, start_mode
 * and the hard-mode global. Enter opens the selected chapter and, once that chapter's card reports
 * a finished pick, starts the level; Escape steps back or leaves; Left and Right change the
 * chapter or flip the intro answer; Space toggles hard mode. The handlers draw nothing: they set
 * flags such as title_switch and closing on the screen, the selected card and the fade overlay.
 * Card and overlay are looked up afresh on each press and may be absent.
 */
#include "Software/Code/menus/level_select/ChapterList.h"
#include "Software/Code/state/tables/ChapterTables.h"
#include "Software/Code/menus/level_select/LevelSelect.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::level_select::card_at;
using qwv2::level_select::card_count;
using qwv2::level_select::fade_overlay;
using qwv2::level_select::selected_card;

using qwv2::level_select::kCardOpen;
using qwv2::level_select::kCardStarted;
using qwv2::level_select::kChapterOpen;
using qwv2::level_select::kPickDone;
using qwv2::level_select::kScenePicked;
using qwv2::level_select::kSelectChapter;

bool in_state(gml::GMLInstance* self, double state) { return get(self, VariableId::select_state) == state; }

void clear_chosen(gml::GMLInstance* self)
{
    int row = 0;
    // Rows without a live card are skipped. loop_index ends at the number of cards, as a finished
    // loop would leave it.
    for (int pass = 0; pass < card_count(); ++pass, ++row)
        if (gml::GMLInstance* card = card_at(self, row)) set(card, VariableId::card_chosen, 0);
    set(self, VariableId::loop_index, row);
}

bool scene_available(gml::GMLInstance* self, gml::GMLInstance* card)
{
    // The cast to unsigned relies on a row of 0 or more. KeyEnter ensures this by finding the
    // selected card first, since card_at yields none for a negative row.
    const auto row = static_cast<uint32_t>(get(self, VariableId::selected_chapter));
    const auto scene = static_cast<uint32_t>(get(card, VariableId::card_scene));
    const TxString* title = gml::value_text(gml::value_element_2d(slot(self, VariableId::scene_titles), row, scene));
    // Only the exact text "UNAVAILABLE" blocks a scene; an entry without text counts as available.
    return title == nullptr || std::string(title->CStr()) != "UNAVAILABLE";
}

// The intro question is asked, or on its way: a scene is picked on the open
// chapter's card, which then leaves for the question with nothing else to
// choose. A Left or Right from the pick on answers it; the screen reaches
// the question up to twenty ticks after the pick, with the scene's heading
// still up until then.
bool intro_question_answers(gml::GMLInstance* self)
{
    if (in_state(self, kScenePicked)) return true;
    gml::GMLInstance* card = selected_card(self);
    return in_state(self, kChapterOpen) && card != nullptr && get(card, VariableId::select_state) > 0;
}

void move_selection(gml::GMLInstance* self, int delta)
{
    if (in_state(self, kSelectChapter)) {
        const int count = card_count();
        int row = static_cast<int>(get(self, VariableId::selected_chapter)) + delta;
        // The selection wraps at both ends: with 8 cards, Right from row 7 gives 8 and becomes 0,
        // Left from row 0 gives -1 and becomes 7.
        if (row < 0) row = count - 1;
        if (row > count - 1) row = 0;
        set(self, VariableId::selected_chapter, row);
        clear_chosen(self);
        // selected_card reads the row just stored, so it is the newly selected card that restarts
        // at its first scene.
        if (gml::GMLInstance* card = selected_card(self)) set(card, VariableId::card_scene, 0);
        set(self, VariableId::title_switch, 1);
    }
    // With two answers either direction simply flips the choice, so delta is not used. This cannot
    // fire together with the branch above, because the question needs a state other than
    // kSelectChapter.
    if (intro_question_answers(self)) set(self, VariableId::start_mode, get(self, VariableId::start_mode) == 0 ? 1 : 0);
}

}  // namespace

void objLevelSelect_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::GMLInstance* card = selected_card(self);
    if (card == nullptr) return;  // no card under the selection: nothing to open or start
    set(card, VariableId::card_chosen, 1);
    // Opening a chapter does not return early: the same press goes on to the start test below,
    // which lets it through only if the card is already open with its pick finished.
    if (in_state(self, kSelectChapter)) {
        set(self, VariableId::select_state, kChapterOpen);
        set(self, VariableId::title_switch, 1);
    }
    if (get(card, VariableId::select_state) != kCardOpen || get(card, VariableId::pick_frame) < kPickDone ||
        !scene_available(self, card))
        return;
    // The overlay is fetched before anything is written, so a missing one leaves card and screen
    // unchanged and Enter can be pressed again.
    gml::GMLInstance* overlay = fade_overlay();
    if (overlay == nullptr) return;  // without the overlay nothing would leave the screen: the scene waits

    set(card, VariableId::select_state, kCardStarted);
    set(self, VariableId::title_switch, 1);
    set(self, VariableId::closing, 1);
    set(overlay, VariableId::closing, 1);
    const int level = qwv2::chapters::level_of(static_cast<int>(get(card, VariableId::card_act)),
                                               static_cast<int>(get(card, VariableId::card_scene)));
    // start_mode goes along as the intro answer: 0 is the left option, 1 the right one.
    chapter_info_select(self, other, Value(level), slot(self, VariableId::start_mode));
}

void objLevelSelect_KeyEscape(gml::GMLInstance* self, gml::GMLInstance*)
{
    // In kScenePicked neither branch applies, so Escape does nothing here once a scene is picked.
    if (in_state(self, kChapterOpen)) {
        gml::GMLInstance* card = selected_card(self);
        // While the card is still offset downwards the chapter cannot be closed.
        if (card == nullptr || get(card, VariableId::card_offset_y) > 0) return;
        set(self, VariableId::select_state, kSelectChapter);
        clear_chosen(self);
        set(self, VariableId::title_switch, 1);
    } else if (in_state(self, kSelectChapter)) {
        gml::GMLInstance* overlay = fade_overlay();
        if (overlay == nullptr) return;
        set(self, VariableId::closing, 1);
        set(overlay, VariableId::closing, 1);
        set(overlay, VariableId::leave_to_start, 1);
    }
}

void objLevelSelect_KeySpace(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The mode can change only while choosing a chapter, not with one open or a scene picked.
    if (get(self, VariableId::select_state) > 0) return;
    // The same flag that makes chapter_block show the prompt; at 0 the key does nothing.
    if (gml::value_number(gml::value_element(global(GlobalSlot::achievement_flags), 1)) == 0) return;
    // Here the overlay is optional: without it the flash is dropped but the mode still changes.
    if (gml::GMLInstance* overlay = fade_overlay()) set(overlay, VariableId::enter_flash, 1);
    set_global(GlobalSlot::hard_mode, global_number(GlobalSlot::hard_mode) == 1 ? 0 : 1);
    // Rebuilding comes after the global is stored, so the cards are built with the new mode in
    // force.
    level_select_build_cards(self, other);
}

void objLevelSelect_KeyLeft(gml::GMLInstance* self, gml::GMLInstance*) { move_selection(self, -1); }
void objLevelSelect_KeyRight(gml::GMLInstance* self, gml::GMLInstance*) { move_selection(self, 1); }

void menu_forward_a_left(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Raises the Left key press on the same instance, so A runs whatever handler is registered for
    // Left and needs no logic of its own.
    gml::event_perform(self, other, Value(gml::kEventKeyPress), Value(kVkLeft));
}
void menu_forward_d_right(gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::event_perform(self, other, Value(gml::kEventKeyPress), Value(kVkRight));
}
