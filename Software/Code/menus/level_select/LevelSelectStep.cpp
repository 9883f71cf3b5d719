/*
 * Advances the level select by one step and repaints its off-screen surface. The movement for the
 * current select_state runs first, then the title change, and the drawing last, so the picture
 * shows values from the same step. The first two are linked by title_switch: state_work raises it
 * when a scene opens, and title_switch_work plays the old title out, swaps the chapter and
 * panel_mode, and clears it. The blocks are then chosen from select_state and panel_mode together.
 */
#include <cmath>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/menus/level_select/ChapterList.h"
#include "Software/Code/menus/level_select/LevelSelectBlocks.h"
#include "Software/Code/menus/level_select/LevelSelect.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::level_select::card_at;
using qwv2::level_select::card_count;
using qwv2::level_select::room_height;
using qwv2::level_select::room_width;
using qwv2::level_select::selected_card;

using qwv2::chapters::kCardSpacing;
using qwv2::level_select::kChapterOpen;
using qwv2::level_select::kScenePicked;
using qwv2::level_select::kSelectChapter;

// Extra gap between neighbouring cards at a card_spread of 1. At 0.5, the card after the selected
// one stands 240 further right and the one before it 240 further left.
constexpr double kSpreadWidth = 480;

void state_work(gml::GMLInstance* self)
{
    const double state = get(self, VariableId::select_state);
    const double selected = get(self, VariableId::selected_chapter);
    double target = 0;
    if (state == kSelectChapter) {
        target = room_width() / 2 - selected * kCardSpacing;
        // The two movements run in turn: card_spread starts to close only after stats_slide has
        // reached 1.
        if (get(self, VariableId::stats_slide) < 1)
            set(self, VariableId::stats_slide, get(self, VariableId::stats_slide) + 0.1);
        else
            set(self, VariableId::card_spread,
                get(self, VariableId::card_spread) > 0.05 ? get(self, VariableId::card_spread) - 0.05 : 0);
    }
    // Opening reverses that order. The cards spread fully first, and only then does the selected
    // card's own select_state decide whether stats_slide climbs towards state 2 or sinks back to
    // 0.
    if (state == kChapterOpen) {
        target = 180 - selected * kCardSpacing;
        if (get(self, VariableId::card_spread) < 1) {
            set(self, VariableId::card_spread, get(self, VariableId::card_spread) + 0.05);
        } else {
            set(self, VariableId::card_spread, 1);
            gml::GMLInstance* card = selected_card(self);
            if (card != nullptr && get(card, VariableId::select_state) > 0) {
                if (get(self, VariableId::stats_slide) < 1) {
                    set(self, VariableId::stats_slide, get(self, VariableId::stats_slide) + 0.05);
                } else {
                    set(self, VariableId::select_state, 2);
                    set(self, VariableId::title_switch, 1);
                }
            } else {
                const double slide = get(self, VariableId::stats_slide);
                set(self, VariableId::stats_slide, slide > 0.05 ? slide - 0.05 : 0);
            }
        }
    }
    // Read afresh instead of using the local state, because the block above may have just stored
    // 2.
    if (get(self, VariableId::select_state) == kScenePicked) target = 230 - selected * kCardSpacing;
    set(self, VariableId::strip_target, target);
    // strip_target is a screen position while strip_offset counts from the room's centre, so half
    // the room width is added before comparing. Each step closes a tenth of the gap: 100 becomes
    // 90, then 81.
    const double offset = get(self, VariableId::strip_offset);
    set(self, VariableId::strip_offset, offset + (target - (room_width() / 2 + offset)) * 0.1);

    // Declared outside the loop because loop_index receives its final value, the card count. Empty
    // rows are skipped but still counted.
    int row = 0;
    for (; row < card_count(); ++row) {
        gml::GMLInstance* card = card_at(self, row);
        if (card == nullptr) continue;
        set(card, Builtin::x,
            get(card, VariableId::strip_offset) + get(self, VariableId::strip_offset) +
                (row - selected) * (get(self, VariableId::card_spread) * kSpreadWidth));
    }
    set(self, VariableId::loop_index, row);
}

void title_switch_work(gml::GMLInstance* self)
{
    // title_progress rests at 1. A pending switch drives it on to 2, and only there do the chapter
    // and panel change, before it restarts from 0 to bring the new title in.
    const double progress = get(self, VariableId::title_progress);
    if (get(self, VariableId::title_switch) != 1) {
        double next = progress < 1 ? progress + 0.1 : progress;
        set(self, VariableId::title_progress, next > 1 ? 1 : next);
        return;
    }
    if (progress < 2) {
        set(self, VariableId::title_progress, progress + 0.1);
        return;
    }
    set(self, VariableId::title_switch, 0);
    set(self, VariableId::title_chapter, get(self, VariableId::selected_chapter));
    set(self, VariableId::title_progress, 0);
    const double state = get(self, VariableId::select_state);
    const double panel = get(self, VariableId::panel_mode);
    if (state == kSelectChapter && panel == 0) set(self, VariableId::panel_mode, 1);
    // Both 1 and -1 lead back to 0, so this serves arriving from the chapter list and returning
    // from a picked scene.
    if (state == kChapterOpen && std::abs(panel) == 1) set(self, VariableId::panel_mode, 0);
    if (state == kScenePicked) {
        gml::GMLInstance* card = selected_card(self);
        set(self, VariableId::panel_mode,
            card != nullptr && get(card, VariableId::select_state) >= qwv2::level_select::kCardStarted ? -2 : -1);
    }
}

void render_blocks(gml::GMLInstance* self)
{
    using namespace qwv2::level_select;
    const double state = get(self, VariableId::select_state);
    const double panel = get(self, VariableId::panel_mode);
    // panel_mode lags behind select_state until the title switch completes, so testing either one
    // lets the outgoing and incoming blocks be drawn together meanwhile.
    if (state == kSelectChapter || panel == kPanelChapter) chapter_block(self);
    if (state == kChapterOpen || panel == kPanelScene) {
        scene_panel_block(self);
        scene_heading_block(self);
    }
    if (state == kScenePicked && panel == kPanelPrompt) intro_prompt_block(self);
    track_line_block(self);
}

}  // namespace

void objLevelSelect_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value device;
    input_last_device(device.get());
    set(self, VariableId::input_device, device.Number());
    // Sweeps from -0.4 to about 3.4 in roughly 152 steps, then starts over.
    const double sweep = get(self, VariableId::sweep_timer);
    set(self, VariableId::sweep_timer, sweep < 3.4 ? sweep + 0.025 : -0.4);
    // A surface can be lost between steps, so it is checked before becoming the draw target.
    Value live;
    gml::surface_exists(live.get(), slot(self, VariableId::render_surface));
    if (live.Number() <= 0) set(self, VariableId::render_surface, level_select_new_surface());
    set(self, VariableId::level_shift, get(self, VariableId::selected_chapter) == 8 ? -3 : 0);

    state_work(self);
    title_switch_work(self);

    gml::surface_set_target(slot(self, VariableId::render_surface));
    gml::draw_clear_alpha(Value(0), Value(0));
    gml::draw_set_valign(Value(3));
    render_blocks(self);
    gml::surface_reset_target();
}
