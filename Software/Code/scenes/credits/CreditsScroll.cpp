#include "Software/Code/scenes/credits/CreditsScroll.h"

#include "Software/Code/kit/draw/CardDrawing.h"
#include "Software/Code/scenes/credits/CreditsScrollTexts.h"
#include "Software/Code/kit/draw/FilmLook.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::cards;

constexpr double kScrollFont = 80;
constexpr double kScrollScale = 1.0 / 3;
constexpr double kRestShare = 0.45;
// Frames the text takes from the bottom edge to its resting place.
constexpr double kRollFrames = 2987;
constexpr int32_t kCloseSteps = 3000;
constexpr double kScrollFadeStep = 0.002;

double scroll_text_height(gml::GMLInstance* self)
{
    Value height;
    gml::string_height(height.out(), slot(self, VariableId::credits));
    return height.Number();
}

double resting_y(gml::GMLInstance* self) { return room_h() * kRestShare - scroll_text_height(self) / 3; }

}  // namespace

void objCreditsScroll_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Only the hard mode shows the poem; any other mode value shows the
    // credits list.
    set_text(self, VariableId::credits,
             global_number(GlobalSlot::hard_mode) == 1 ? scroll_poem_text() : scroll_credits_text());
    set(self, VariableId::roll_y, room_h());
    set(self, VariableId::end_fade, 0);
    font(kScrollFont);
    const double start = get(self, VariableId::roll_y);
    set(self, VariableId::roll_speed, (start + scroll_text_height(self) / 3 - room_h() * kRestShare) / kRollFrames);
}

void objCreditsScroll_Draw(gml::GMLInstance* self, gml::GMLInstance* other)
{
    font(kScrollFont);
    const double rest = resting_y(self);
    const double y = get(self, VariableId::roll_y);
    if (y > rest) {
        set(self, VariableId::roll_y, y - get(self, VariableId::roll_speed));
    } else {
        const double fade = get(self, VariableId::end_fade);
        if (fade == 0) gml::instance_alarm_set_steps(self->alarms, 0, kCloseSteps);
        set(self, VariableId::end_fade, fade < 1 ? fade + kScrollFadeStep : 1);
        Value ignored, level(1 - get(self, VariableId::end_fade));
        set_music_volume_relative(ignored.out(), self, other, level);
    }
    align(1, 3);
    colour(kGray);
    text_scaled(room_w() / 2, get(self, VariableId::roll_y), slot(self, VariableId::credits), kScrollScale,
                kScrollScale, 0);
    const double fade = get(self, VariableId::end_fade);
    if (fade > 0) {
        alpha(fade);
        colour(merge_colour(kBlack, kDkGray, 0.2 - gml::random_real(0.05)));
        filled_rect(-5, -5, room_w() + 5, room_h() + 5);
        alpha(1);
    }
    credits_film_look(self);
}

void objCreditsScroll_KeyPressEscape(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::end_fade) != 1) return;
    Value ignored;
    music_stop(ignored.out());
    gml::game_restart(ignored.out());
}
