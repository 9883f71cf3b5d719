// The static decor props' tables: so far the props the scene doubles turn,
// shove, fire from or remove, each with the still create and the plain or
// the shadowed draw.
#include "Software/Code/app/Registration.h"
#include "Software/Code/doors_props_walls/SelfDraw.h"
#include "Software/Code/level_objects/ShadowedSelfDraw.h"
#include "Software/Code/static_props/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kStaticPropsEvents[] = {
    {objPushedProp, gml::kEventCreate, 0, prop_stop_animation},
    {objPushedProp, gml::kEventDraw, 0, draw_self_handler},
    {objStrikeTarget, gml::kEventCreate, 0, prop_stop_animation},
    {objStrikeTarget, gml::kEventDraw, 0, draw_self_handler},
    {objSceneGunman2099, gml::kEventCreate, 0, prop_stop_animation},
    {objSceneGunman2099, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {objShovedProp, gml::kEventCreate, 0, prop_stop_animation},
    {objShovedProp, gml::kEventDraw, 0, draw_self_shadowed_handler},
    // The still creates of the host conversation's actors (the player actor
    // 944, the props 945 and 947, the partner 948) and of the gunmen's
    // leader 823, in their least forms.
    {object_944, gml::kEventCreate, 0, prop_stop_animation},
    {object_945, gml::kEventCreate, 0, prop_stop_animation},
    {object_947, gml::kEventCreate, 0, prop_stop_animation},
    {objEnemyBreakInProp, gml::kEventCreate, 0, prop_create_still_state},
    {objSceneGunmanLeader, gml::kEventCreate, 0, prop_create_still_state},
};

}  // namespace

SubsystemTables static_props_registrations() { return {"static_props", kStaticPropsEvents, {}, {}, {}}; }

}  // namespace qwv2
