#include "Software/Code/world/level_overlays/SpeedStreak.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kStreakFrame = 6.0;
constexpr double kDarkGrey = 4210752.0;
constexpr double kGrey = 8421504.0;
// The drive room's streaks show only above this road speed.
constexpr double kDriveShowAbove = 7.0;
constexpr double kDriveAlphaPerSpeed = 0.0015;
constexpr double kNightAlphaPerSpeed = 0.0125;

bool in_room(RoomId room) { return current_room() == ToIndex(room); }

// The scrolling scenery's share of the streak: its speed is the scenery's
// and its alpha the part of the scenery that has faded (1 - scenery_alpha).
// Null where the scenery is absent, which leaves the streak as it is.
gml::GMLInstance* streak_scenery() { return first_instance(ObjectId::objScrollingScenery); }

double scenery_alpha_share(gml::GMLInstance* scenery)
{
    return (0.15 + gml::random_real(0.1)) * (1.0 - get(scenery, VariableId::scenery_alpha));
}

double drive_alpha(const gml::GMLInstance* self)
{
    return gml::random_real(0.01) + (std::abs(get(self, Builtin::hspeed)) - kDriveShowAbove) * kDriveAlphaPerSpeed;
}

}  // namespace

void speed_streak_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, kStreakFrame);
    const double thickness = qwv2::props::choose_of({1.0, 2.0, 3.0});
    set(self, Builtin::image_yscale, thickness);
    set(self, Builtin::image_xscale, thickness + 3.0);
    qwv2::props::set_hspeed(self, get(self, Builtin::hspeed) - 2.0 * thickness);
    if (in_room(RoomId::room_78)) {
        if (gml::GMLInstance* scenery = streak_scenery()) {
            qwv2::props::set_hspeed(self, get(scenery, VariableId::scroll_speed) * (0.9 + gml::random_real(0.1)));
            qwv2::props::set_image_blend(self, kBlack);
            qwv2::props::set_image_alpha(self, scenery_alpha_share(scenery));
        }
    }
    if (in_room(RoomId::room_87)) {
        qwv2::props::set_hspeed(self,
                                gml::room_array_number(gml::kBackgroundHSpeed, 0) * (1.5 + gml::random_real(0.2)));
        qwv2::props::set_image_alpha(self, drive_alpha(self));
    }
    if (in_room(RoomId::room_211)) set(self, Builtin::image_yscale, 0.5 + gml::random_real(0.5));
}

void speed_streak_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (in_room(RoomId::room_78)) {
        if (gml::GMLInstance* scenery = streak_scenery()) {
            qwv2::props::set_image_alpha(self, scenery_alpha_share(scenery));
            qwv2::props::set_image_blend(self, merge_colour(kDarkGrey, kGrey, gml::random_real(0.25)));
        }
    } else if (in_room(RoomId::room_87)) {
        qwv2::props::set_image_alpha(self, drive_alpha(self));
    } else if (in_room(RoomId::room_211)) {
        const double speed = get(self, Builtin::speed);
        qwv2::props::set_image_alpha(self, gml::random_real(kNightAlphaPerSpeed * speed));
        set(self, Builtin::image_angle, get(self, Builtin::direction));
        set(self, Builtin::image_xscale, speed);
    }
}
