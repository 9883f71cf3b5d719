/*
 * Lets fling_fragment make the fragment, then gives it the sprite that belongs to the faction.
 */
#include "Software/Code/player_behaviour/VictimFragmentStandIn.h"

#include "Software/Code/player_behaviour/BoundValues.h"
#include "Software/Code/player_behaviour/FlungFragments.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

void spawn_victim_fragment(gml::GMLInstance* self, gml::GMLInstance*, int32_t faction)
{
    using namespace gml::script;
    const int32_t sprite = qwv2::player::fragment_sprite_of(faction);
    // Sprite 0 stands for no fragment, so this has to return before the fling.
    if (sprite == 0) return;
    qwv2::player::fling_fragment(self, qwv2::player::FragmentFling::Random, faction);
    // Skips the sprite when self's fragment variable leads to no instance.
    if (GMLInstance* fragment = instance_of(get(self, qwv2::catalogue::VariableId::fragment)))
        set(fragment, Builtin::sprite_index, qwv2::player::as_number(qwv2::player::bound_sprite_of(sprite)));
}
