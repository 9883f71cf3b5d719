/*
 * Classifies a sprite number by table, and asks the player's animation frame where the table
 * leaves the answer open. The fixed-set test is independent of both.
 */
#include "Software/Code/kit/characters/SpriteKindLookup.h"

#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kPlayerDecides = -1.0;

double player_frame()
{
    GMLInstance* player = first_instance(qwv2::catalogue::ObjectId::objPlayerParent);
    return get(player, Builtin::image_index);
}

}  // namespace

double sprite_kind_of(double sprite)
{
    const double kind = sprite_kind_lookup(sprite);
    if (kind != kPlayerDecides) return kind;
    // The fraction is dropped before comparing, so 3871.9 is treated as 3871.
    const int32_t whole = gml::truncate_to_int32(sprite);
    double answer = 0.0;
    if (whole == 3871) {
        const double frame = player_frame();
        // Frames 15 to 135 give 1 with both ends included; 14.9 and 135.1 give 0.
        answer = frame < 15.0 || frame > 135.0 ? 0.0 : 1.0;
    }
    // Frame 2 itself still gives 0. Another sprite marked -1 keeps the 0 set above, so the marker
    // never reaches the caller.
    if (whole == 3870) answer = player_frame() > 2.0 ? 1.0 : 0.0;
    return answer;
}

double sprite_in_fixed_set(double sprite)
{
    const int32_t whole = gml::truncate_to_int32(sprite);
    return whole == 3286 || whole == 3724 || whole == 3976 || whole == 3972 ? 1.0 : 0.0;
}

gml::GMLValue* sprite_kind_of(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue* sprite)
{
    return gml::value_init_real(result, sprite_kind_of(gml::value_number(sprite)));
}
