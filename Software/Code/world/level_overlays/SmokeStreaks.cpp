#include "Software/Code/world/level_overlays/SmokeStreaks.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int kStreakSolidCopies = 16;
constexpr int kStreakFadingCopies = 16;
constexpr double kStreakCopyGap = 4.0;
constexpr double kStreakPuffSpread = 160.0;
constexpr double kStreakPuffJitter = 8.0;

enum class StreakAxis { Across, Down };

void streak_draw(GMLInstance* self, StreakAxis axis)
{
    const double stretch = get(self, VariableId::stretch);
    const double alpha = get(self, Builtin::image_alpha);
    set(self, VariableId::i, 0.0);
    for (int i = 0; i < kStreakSolidCopies + kStreakFadingCopies; ++i) {
        qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
        const double along = kStreakCopyGap * stretch * i;
        if (axis == StreakAxis::Down) draw.y += along;
        else draw.x += along;
        if (i < kStreakSolidCopies) draw.alpha = axis == StreakAxis::Down ? 1.0 : alpha;
        else draw.alpha = alpha - (i - kStreakSolidCopies) * (1.0 / 16.0);
        qwv2::props::draw_sprite_with(draw);
        set(self, VariableId::i, i + 1.0);
    }
}

void streak_step(GMLInstance* self, StreakAxis axis)
{
    if (gml::round_real(gml::random_real(3.0)) != 2.0) return;
    const double stretch = get(self, VariableId::stretch);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double start = 16.0 * kStreakCopyGap * stretch;
    double made = -1.0;
    if (axis == StreakAxis::Down) {
        const double jitter = gml::random_real(kStreakPuffJitter);
        const double across = gml::random_real(kStreakPuffSpread);
        made = create(x + across, y + start + jitter, ObjectId::objSmokePuff);
    } else {
        const double across = gml::random_real(kStreakPuffSpread);
        const double jitter = gml::random_real(kStreakPuffJitter);
        made = create(x + start + jitter, y + across, ObjectId::objSmokePuff);
    }
    GMLInstance* puff = instance_of(made);
    if (puff == nullptr) return;
    set(self, VariableId::new_inst, made);
    if (axis == StreakAxis::Down) qwv2::props::set_vspeed(puff, gml::random_real(stretch));
    else qwv2::props::set_hspeed(puff, gml::random_real(stretch));
}

}  // namespace

void smoke_streak_horizontal_step(gml::GMLInstance* self, gml::GMLInstance*) { streak_step(self, StreakAxis::Across); }
void smoke_streak_horizontal_draw(gml::GMLInstance* self, gml::GMLInstance*) { streak_draw(self, StreakAxis::Across); }
void smoke_streak_vertical_step(gml::GMLInstance* self, gml::GMLInstance*) { streak_step(self, StreakAxis::Down); }
void smoke_streak_vertical_draw(gml::GMLInstance* self, gml::GMLInstance*) { streak_draw(self, StreakAxis::Down); }
