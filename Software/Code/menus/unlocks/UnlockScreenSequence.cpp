// The step the unlock screens share: the surface picture, then one move of
// the sequence: the box drops in, then in turn the lid rises, the lid flies
// off, the picture grows, and the item is revealed with a flash, a sound
// and the screen's achievement check.
#include "Software/Code/menus/unlocks/UnlockScreenDrawing.h"
#include "Software/Code/menus/unlocks/UnlockScreens.h"
#include "catalogue/Resources.h"

namespace qwv2::unlock_screens {

namespace {

using namespace gml::script;

constexpr double kRestingDrop = -2;
constexpr double kLidRiseEnd = 12;
constexpr double kLidFlightEnd = -200;
constexpr double kGrowthEnd = 87.5;

}  // namespace

void advance_sequence(gml::GMLInstance* self, gml::GMLInstance* other, const ScreenKind& kind)
{
    const ScreenVariables& v = *kind.variables;
    const double drop = get(self, v.drop);
    if (drop < kRestingDrop) {
        set(self, v.drop, drop + script_abs(drop) * 0.1);
    } else {
        set(self, v.drop, kRestingDrop);
        if (get(self, v.lidRise) < kLidRiseEnd) {
            set(self, v.lidRise, get(self, v.lidRise) + 0.5);
        } else if (const double lift = get(self, v.lidLift); lift > kLidFlightEnd) {
            set(self, v.lidLift, lift - (1 + script_abs(lift) * 0.2));
        } else if (get(self, v.growth) < kGrowthEnd) {
            set(self, v.growth, get(self, v.growth) + 2.5);
        } else if (get(self, v.stage) == 0) {
            set(self, v.stage, 1);
            set(self, v.flash, 1);
            play_sound(catalogue::ToIndex(catalogue::SoundId::sndImpact));
            Value ignored;
            kind.check(ignored.out(), self, other);
        }
    }
    set(self, VariableId::wave_time, get(self, VariableId::wave_time) + 3);
}

}  // namespace qwv2::unlock_screens

void unlock_screen_step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace qwv2::unlock_screens;
    const ScreenKind* kind = screen_kind(self);
    if (kind == nullptr) return;
    draw_screen_picture(self, *kind);
    advance_sequence(self, other, *kind);
}
