/*
 * Ties a streak to the first scrolling scenery found. The create fixes its speed and its share of
 * the scenery's alpha; each step then works the alpha out again from that share, so the streak
 * fades with the scenery, while later changes of scroll speed do not reach it.
 */
#include "Software/Code/world/level_objects/SceneryStreakStandIn.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

gml::GMLInstance* streak_scenery() { return first_instance(ObjectId::objScrollingScenery); }

void streak_follow(gml::GMLInstance* self, gml::GMLInstance* scenery)
{
    qwv2::props::set_image_alpha(self,
                                 get(self, VariableId::streak_alpha_share) * get(scenery, VariableId::scenery_alpha));
}

}  // namespace

void objSceneryStreak_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::GMLInstance* scenery = streak_scenery();
    if (scenery == nullptr) return;
    // At a scroll speed of 20 this gives between 18 and 20.
    qwv2::props::set_hspeed(self, (0.9 + gml::random_real(0.1)) * get(scenery, VariableId::scroll_speed));
    qwv2::props::set_image_blend(self, kBlack);
    set(self, VariableId::streak_alpha_share, 0.15 + gml::random_real(0.1));
    // Must come after the share is set, since the alpha is computed from it; this way the first
    // draw already has the right alpha.
    streak_follow(self, scenery);
}

void objSceneryStreak_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // If the scenery has gone, the streak keeps its last alpha.
    if (gml::GMLInstance* scenery = streak_scenery()) streak_follow(self, scenery);
}
