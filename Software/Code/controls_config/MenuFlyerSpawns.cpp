/*
 * Rolls once per flyer band for a new flyer just left of the room and sends it right. The bands
 * are independent, so one call can make up to three flyers; spawned_id then keeps the last.
 */
#include "Software/Code/controls_config/MenuFlyerSpawns.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// A flyer band: one roll in n a step, its scale and rightward speed.
struct FlyerBand {
    double odds;
    double scale;
    double scaleSpread;
    double speed;
};
constexpr FlyerBand kFlyerBands[] = {{60, 0.8, 0.4, 6}, {30, 0.5, 0.2, 4}, {10, 0.3, 0.1, 2}};
// The value of round(random(n)) that spawns a flyer.
constexpr double kFlyerDraw = 2;

}  // namespace

void menu_flyers_spawn(gml::GMLInstance* self)
{
    for (const FlyerBand& band : kFlyerBands) {
        // random(n) rounds to 2 over a stretch one unit wide, around 1.5 to 2.5, so the chance is
        // 1 in n: 1 in 60 for the first band, 1 in 10 for the last.
        if (gml::round_real(gml::random_real(band.odds)) != kFlyerDraw) continue;
        const double y = gml::random_real(gml::value_number(&gml::room_height_global()));
        const double object = choose(ToIndex(ObjectId::objOptionsFlyerB), ToIndex(ObjectId::objOptionsFlyerA));
        const double flyer = create(-32, y, static_cast<int32_t>(object));
        set(self, VariableId::spawned_id, flyer);
        const double scale = band.scale + gml::random_real(band.scaleSpread);
        set_image_xscale(flyer, scale);
        set_image_yscale(flyer, scale);
        // hspeed needs the instance itself, not its id, so a failed lookup skips it. The first
        // band gives 6 to 7.
        if (gml::GMLInstance* made = instance_of(flyer)) set(made, Builtin::hspeed, band.speed + gml::random_real(1));
    }
}
