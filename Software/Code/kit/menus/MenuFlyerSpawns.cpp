/*
 * Rolls separately for each depth band and creates a flyer for each roll that succeeds, so one
 * call sends between none and three.
 */
#include "Software/Code/kit/menus/MenuFlyerSpawns.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

struct FlyerBand {
    double roll, scale, scaleSpread, speed;
};
// The scale ranges do not overlap, which lets the backdrop painting sort flyers by scale alone.
constexpr FlyerBand kFlyerBands[] = {{60, 0.8, 0.4, 6}, {30, 0.5, 0.2, 4}, {10, 0.3, 0.1, 2}};

void send_flyer(gml::GMLInstance* self, const FlyerBand& band)
{
    const double y = gml::random_real(gml::value_number(&gml::room_height_global()));
    constexpr double kB = ToIndex(ObjectId::objOptionsFlyerB), kA = ToIndex(ObjectId::objOptionsFlyerA);
    const bool b = choose(kB, kA) == kB;
    set(self, VariableId::spawned_id, create(-32, y, b ? ObjectId::objOptionsFlyerB : ObjectId::objOptionsFlyerA));
    // The new flyer is fetched through the stored id; without an instance there is nothing to set
    // up. spawned_id holds only the latest flyer when several succeed.
    gml::GMLInstance* flyer = instance_of(get(self, VariableId::spawned_id));
    if (flyer == nullptr) return;
    set(flyer, Builtin::image_xscale, band.scale + gml::random_real(band.scaleSpread));
    set(flyer, Builtin::image_yscale, get(flyer, Builtin::image_xscale));
    set(flyer, Builtin::hspeed, band.speed + gml::random_real(1));
}

}  // namespace

void menu_flyers_spawn(gml::GMLInstance* self)
{
    for (const FlyerBand& band : kFlyerBands)
        if (gml::round_real(gml::random_real(band.roll)) == 2) send_flyer(self, band);
}
