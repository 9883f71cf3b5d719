/*
 * Plays the whole card inside one call, drawing, presenting and sleeping frame by frame until it
 * is done. A reveal of 20 frames raises fade, then the hour, minute, month, day and year change to
 * their targets one after another. A quit request ends either phase after the current frame,
 * leaving the instance as it then stands. Presenting, sleeping and the quit check go through a
 * replaceable table of hooks.
 */
#include "Software/Code/scenes/title_cards/LocationCardRun.h"

#include "Software/Code/scenes/title_cards/LocationCardFrame.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/system/TxProgram.h"
#include "runekiln/lib/app/LoopReport.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace card_loop {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kRevealFrames = 20;
constexpr double kRevealStep = 0.05;
// 1000 / 90 in whole milliseconds: the card runs at no more than 90 frames
// a second.
constexpr int kFrameSleepMs = 1000 / 90;
constexpr double kRollDelay = 30;
constexpr double kFieldDelay = 20;

void real_present() { gml::screen_refresh(1); }

void real_sleep(int milliseconds)
{
    Value ms(milliseconds), ignored;
    gml::sleep(ignored.out(), ms);
}

bool real_quit_requested()
{
    TxProgram* program = TxProgram::GetInstance();
    // With no program object there is nothing to ask, which counts as no quit.
    return program != nullptr && program->IsQuitRequested();
}

constexpr LocationCardLoopHooks kRealHooks{&real_present, &real_sleep, &real_quit_requested};
const LocationCardLoopHooks* g_hooks = &kRealHooks;

// One rolling field: its countdown, the shown value and the final one. The
// countdown starts once the one before it has reached 0.
struct RollField {
    VariableId delay;
    VariableId shown;
    GlobalSlot final;
};

constexpr RollField kRollFields[] = {
    {VariableId::hour_delay, VariableId::card_hour, GlobalSlot::card_to_hour},
    {VariableId::minute_delay, VariableId::card_minute, GlobalSlot::card_to_minute},
    {VariableId::month_delay, VariableId::card_month, GlobalSlot::card_to_month},
    {VariableId::day_delay, VariableId::card_day, GlobalSlot::card_to_day},
};

// Draws and presents one card frame; false when a quit was asked for.
bool show_frame(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    location_card_draw_frame(ignored.out(), self, other);
    g_hooks->present();
    g_hooks->sleep(kFrameSleepMs);
    return !g_hooks->quit_requested();
}

// Advances the chain by one frame. A countdown moves only when the one before it is exactly 0, so
// delays must be whole numbers. With 30 and then 20s, the hour countdown starts in pass 30 and
// reaches 0 in pass 49, the same pass that starts the minute; the hour's value is copied from pass
// 50 on.
void roll_pass(gml::GMLInstance* self)
{
    if (get(self, VariableId::roll_delay) > 0) set(self, VariableId::roll_delay, get(self, VariableId::roll_delay) - 1);
    VariableId before = VariableId::roll_delay;
    for (const RollField& field : kRollFields) {
        if (get(self, before) == 0) {
            const double delay = get(self, field.delay);
            if (delay > 0) set(self, field.delay, delay - 1);
            else gml::value_set(slot(self, field.shown), global(field.final));
        }
        before = field.delay;
    }
    if (get(self, before) == 0) {
        const double delay = get(self, VariableId::year_delay);
        // The year is shown in the same pass that brings its delay to 0, because the caller's loop
        // stops at 0 and no later pass would copy it. With the standard delays that is pass 125.
        if (delay > 1) {
            set(self, VariableId::year_delay, delay - 1);
        } else {
            set(self, VariableId::year_delay, 0);
            gml::value_set(slot(self, VariableId::card_year), global(GlobalSlot::card_to_year));
        }
    }
}

}  // namespace card_loop

gml::GMLValue* location_card_run(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace card_loop;
    // Cleared before the loops so that the early returns also leave an empty result.
    gml::value_clear(result);
    gml::report_thread_held();
    for (int frame = 0; frame < kRevealFrames; ++frame) {
        if (!show_frame(self, other)) return result;
        // Raised after the frame is shown, so a fade starting at 0 is first drawn at 0 and reaches
        // about 1 for the rolling phase.
        if (get(self, VariableId::fade) < 1) set(self, VariableId::fade, get(self, VariableId::fade) + kRevealStep);
    }
    set(self, VariableId::roll_delay, kRollDelay);
    for (const RollField& field : kRollFields) set(self, field.delay, kFieldDelay);
    set(self, VariableId::year_delay, kFieldDelay);
    while (get(self, VariableId::year_delay) > 0) {
        roll_pass(self);
        if (!show_frame(self, other)) return result;
    }
    return result;
}

// Only the pointer is kept, so the table must outlive its use; null brings back the real hooks.
void location_card_set_hooks(const LocationCardLoopHooks* hooks)
{
    card_loop::g_hooks = hooks != nullptr ? hooks : &card_loop::kRealHooks;
}
