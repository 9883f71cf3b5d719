/*
 * Runs the closing cards as a small state machine kept in each card's instance variables. The
 * create events copy the pages in and reset the state, and must run before the draw events, which
 * show the current page and then advance it by one frame. In card_phase 0 the heading and then the
 * names fade in; in phase 1 the page holds, then leaves by the card's rule. Most of the cards end
 * by setting card_done, which the step events read to change room; the thanks card instead darkens
 * the screen and lowers the music.
 */
#include "Software/Code/scenes/credits/CreditCards.h"

#include "Software/Code/kit/draw/CardDrawing.h"
#include "Software/Code/scenes/credits/CreditCardTexts.h"
#include "Software/Code/kit/draw/FilmLook.h"
#include "Software/Code/state/music/HudMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::cards;

constexpr double kCardFont = 65;
constexpr double kTextScale = 1.0 / 3;
// A full fade takes about 50 draws.
constexpr double kCardFadeStep = 0.02;
constexpr double kRise = 4;
constexpr int32_t kThanksCloseSteps = 2000;
constexpr double kEndFadeStart = -2;

// How a page leaves once its hold is over (see card_fade_out).
enum class FadeOut { HeadingThenNames, NamesOnFirstPage, HeadingStaysToLast, HeadingStaysThenClose };

// What sets one card apart from another: text positions, the hold in draws, and the way a page
// leaves.
struct CardForm {
    double headingY[2];  // room height factors: pages before `latePage`, then from it on
    double namesY[2];
    int latePage;
    double hold;
    FadeOut rule;
};

// Higher than any page number in use, so these cards stay on the first pair of positions.
constexpr int kNoLatePage = 99;
constexpr CardForm kEngineForm = {{0.15, 0.15}, {0.63, 0.63}, kNoLatePage, 120, FadeOut::HeadingThenNames};
constexpr CardForm kAuthorsForm = {{0.35, 0.35}, {0.65, 0.65}, kNoLatePage, 120, FadeOut::HeadingThenNames};
// The positions change at page 2, where the heading has already faded out, so it is not seen to
// jump.
constexpr CardForm kPublisherForm = {{0.25, 0.35}, {0.65, 0.55}, 2, 90, FadeOut::NamesOnFirstPage};
constexpr CardForm kMusicForm = {{0.25, 0.25}, {0.55, 0.55}, kNoLatePage, 160, FadeOut::HeadingStaysToLast};
constexpr CardForm kExtraForm = {{0.25, 0.25}, {0.55, 0.55}, kNoLatePage, 200, FadeOut::HeadingStaysToLast};
constexpr CardForm kThanksForm = {{0.25, 0.25}, {0.55, 0.55}, kNoLatePage, 200, FadeOut::HeadingStaysThenClose};

// The credits variable receives the last page's index, not the count: five pages give 4. The list
// must not be empty, or that index would be -1.
void card_create(gml::GMLInstance* self, std::span<const CreditPage> pages)
{
    for (uint32_t page = 0; page < pages.size(); ++page) {
        set_element(self, VariableId::credit_headings, page, pages[page].heading);
        set_element(self, VariableId::credit_names, page, pages[page].names);
    }
    for (VariableId zero : {VariableId::heading_alpha, VariableId::names_alpha, VariableId::selected_entry,
                            VariableId::card_phase, VariableId::card_done})
        set(self, zero, 0);
    set(self, VariableId::credits, static_cast<double>(pages.size()) - 1);
}

// Lowers the variable by one fade step when it is above 0; false when it
// was already faded out.
bool fade_down(gml::GMLInstance* self, VariableId variable)
{
    const double value = get(self, variable);
    // The step that reaches 0 still returns true: 0.02 drops to 0 now, and only the next call
    // returns false. Whatever the caller does next therefore starts a frame later.
    if (value <= 0) return false;
    set(self, variable, value - kCardFadeStep);
    return true;
}

void next_page_or_done(gml::GMLInstance* self)
{
    set(self, VariableId::card_phase, 0);
    const double page = get(self, VariableId::selected_entry);
    // With two pages credits is 1, so page 0 moves on to page 1, and page 1 sets card_done.
    if (page < get(self, VariableId::credits)) set(self, VariableId::selected_entry, page + 1);
    else set(self, VariableId::card_done, 1);
}

// The dark fade that closes the last card: still for the first 200 frames
// (from -2), then darker by 0.01 a frame, a slightly flickering dark grey.
void closing_fade(gml::GMLInstance* self)
{
    const double fade = get(self, VariableId::end_fade);
    double drawn = 1;
    if (fade < 1) {
        drawn = fade + 0.01;
        set(self, VariableId::end_fade, drawn);
        // Nothing is drawn while the value is negative; this is the still part of the fade.
        if (drawn < 0) return;
    } else {
        set(self, VariableId::end_fade, 1);
    }
    alpha(drawn);
    colour(merge_colour(kDkGray, kBlack, 0.8 + gml::random_real(0.05)));
    filled_rect(-10, -10, room_w() + 10, room_h() + 10);
    // Alpha is shared drawing state, so it is put back before the film look is drawn.
    alpha(1);
}

// Runs once a draw after the hold. Each return after a fade step ends the work for that frame,
// which makes the fades follow one another.
void card_fade_out(gml::GMLInstance* self, FadeOut rule)
{
    const bool lastPage = get(self, VariableId::selected_entry) == get(self, VariableId::credits);
    switch (rule) {
    case FadeOut::HeadingThenNames:
    case FadeOut::NamesOnFirstPage: {
        // On page 0 the publisher card keeps its heading and fades only the names; from page 1 on
        // both go, heading first.
        const bool headingFades = rule == FadeOut::HeadingThenNames || get(self, VariableId::selected_entry) > 0;
        if (headingFades && fade_down(self, VariableId::heading_alpha)) return;
        if (fade_down(self, VariableId::names_alpha)) return;
        next_page_or_done(self);
        return;
    }
    case FadeOut::HeadingStaysToLast:
    case FadeOut::HeadingStaysThenClose:
        // The heading's alpha is left at full, so phase 0 of the next page goes straight to fading
        // in the names.
        if (!lastPage) {
            if (fade_down(self, VariableId::names_alpha)) return;
            set(self, VariableId::card_phase, 0);
            set(self, VariableId::selected_entry, get(self, VariableId::selected_entry) + 1);
            return;
        }
        // The short circuit holds the names back until the heading is gone.
        if (fade_down(self, VariableId::heading_alpha) || fade_down(self, VariableId::names_alpha)) return;
        // The thanks card never sets card_done: it stays in phase 1 with its countdown spent, so
        // closing_fade runs on each later draw.
        if (rule == FadeOut::HeadingStaysToLast) set(self, VariableId::card_done, 1);
        else closing_fade(self);
        return;
    }
}

void card_advance(gml::GMLInstance* self, const CardForm& form)
{
    if (get(self, VariableId::card_phase) == 0) {
        if (get(self, VariableId::heading_alpha) < 1) {
            set(self, VariableId::heading_alpha, get(self, VariableId::heading_alpha) + kCardFadeStep);
        } else if (get(self, VariableId::names_alpha) < 1) {
            set(self, VariableId::names_alpha, get(self, VariableId::names_alpha) + kCardFadeStep);
        } else {
            set(self, VariableId::card_phase, 1);
            set(self, VariableId::countdown, form.hold);
        }
    }
    // The phase is read again, so the draw that starts the hold also counts its first step. A hold
    // of 120 takes 120 draws, and the fade-out begins on the next.
    if (get(self, VariableId::card_phase) != 1) return;
    const double countdown = get(self, VariableId::countdown);
    if (countdown > 0) set(self, VariableId::countdown, countdown - 1);
    else card_fade_out(self, form.rule);
}

// The text rises as it brightens: in a room 1000 high with a factor of 0.25, it is at 250 when
// invisible and at 246 at full alpha.
void card_text(gml::GMLInstance* self, VariableId texts, double fade, double yFactor)
{
    alpha(fade);
    text_scaled(room_w() * 0.5, room_h() * yFactor - kRise * fade,
                element(self, texts, get(self, VariableId::selected_entry)), kTextScale, kTextScale, 0);
}

void card_draw(gml::GMLInstance* self, const CardForm& form)
{
    font(kCardFont);
    align(1, 1);
    colour(kGray);
    // For the publisher card, pages 0 and 1 take the first positions and pages 2 to 4 the second.
    const int late = get(self, VariableId::selected_entry) >= form.latePage ? 1 : 0;
    card_text(self, VariableId::credit_headings, get(self, VariableId::heading_alpha), form.headingY[late]);
    card_text(self, VariableId::credit_names, get(self, VariableId::names_alpha), form.namesY[late]);
    alpha(1);
    // Advancing after the text is drawn means changed alphas show on the next draw. The closing
    // fade is drawn in here too, so it covers the text but lies under the film look.
    card_advance(self, form);
    credits_film_look(self);
}

}  // namespace

void objCreditsCardEngine_Create(gml::GMLInstance* self, gml::GMLInstance*) { card_create(self, engine_card_pages()); }
void objCreditsCardAuthors_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    card_create(self, authors_card_pages());
}
void objCreditsCardPublisher_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    card_create(self, publisher_card_pages());
}
void objCreditsCardMusic_Create(gml::GMLInstance* self, gml::GMLInstance*) { card_create(self, music_card_pages()); }
void objCreditsCardExtra_Create(gml::GMLInstance* self, gml::GMLInstance*) { card_create(self, extra_card_pages()); }
void objCreditsCardThanks_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    card_create(self, thanks_card_pages());
    set(self, VariableId::end_fade, kEndFadeStart);
    // At one draw a step, the two pages, the dark fade and the 400 draws of falling music take
    // roughly 1400 steps, so they end before this alarm is due.
    gml::instance_alarm_set_steps(self->alarms, 0, kThanksCloseSteps);
    set(self, VariableId::music_level, 1);
}

void objCreditsCardEngine_Draw(gml::GMLInstance* self, gml::GMLInstance*) { card_draw(self, kEngineForm); }
void objCreditsCardAuthors_Draw(gml::GMLInstance* self, gml::GMLInstance*) { card_draw(self, kAuthorsForm); }
void objCreditsCardPublisher_Draw(gml::GMLInstance* self, gml::GMLInstance*) { card_draw(self, kPublisherForm); }
void objCreditsCardMusic_Draw(gml::GMLInstance* self, gml::GMLInstance*) { card_draw(self, kMusicForm); }
void objCreditsCardExtra_Draw(gml::GMLInstance* self, gml::GMLInstance*) { card_draw(self, kExtraForm); }

void objCreditsCardThanks_Draw(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Adding 0.01 repeatedly need not land on exactly 1, but closing_fade stores a plain 1 once
    // the value has got there, so this equality holds from then on.
    if (get(self, VariableId::end_fade) == 1) {
        const double level = get(self, VariableId::music_level);
        // Falls from 1 to about 0 in 400 draws; the volume is still set on each draw after that.
        if (level > 0) set(self, VariableId::music_level, level - 0.0025);
        Value ignored;
        set_music_volume_relative(ignored.out(), self, other, slot(self, VariableId::music_level));
    }
    card_draw(self, kThanksForm);
}

// Does nothing until the draw event has set card_done, so the last page has finished fading by
// then.
void credit_card_step_next(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::card_done) != 1) return;
    Value ignored;
    gml::room_goto_next(ignored.out());
}

void objCreditsCardAuthors_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::card_done) != 1) return;
    const bool secondEnding = gml::value_number(gml::value_element(global(GlobalSlot::ending_flags), 1)) == 1;
    Value room(ToIndex(secondEnding ? RoomId::room_274 : RoomId::rmNoPauseB)), ignored;
    gml::room_goto(ignored.out(), room);
}
