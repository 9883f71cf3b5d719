/*
 * Finds the kick sprite by comparing the first player's exact object with a small table. The plain
 * overload does the search and the other wraps its number in a script value; passage_kick asks
 * once, as a kick starts.
 */
#include "Software/Code/scenes/story_scenes/PassageKickSprite.h"

#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace qwv2::catalogue;

struct PassageKickRow {
    ObjectId character;
    SpriteId kick;
};

constexpr PassageKickRow kPassageKickRows[] = {
    {ObjectId::objPlayableB, SpriteId::sprite_2211},
    {ObjectId::objPlayableC, SpriteId::sprite_2213},
    {ObjectId::objPlayableD, SpriteId::sprite_2210},
    {ObjectId::objPlayableA, SpriteId::sprite_2212},
};

}  // namespace

double passage_kick_sprite()
{
    using namespace gml::script;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return 0.0;
    const double object = get(player, Builtin::object_index);
    for (const PassageKickRow& row : kPassageKickRows)
        if (object == ToIndex(row.character)) return ToIndex(row.kick);
    return 0.0;
}

// Both instance arguments are ignored, so the answer does not depend on who calls.
gml::GMLValue* passage_kick_sprite(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, passage_kick_sprite());
}
