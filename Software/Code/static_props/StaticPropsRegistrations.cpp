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
    // The still create of the layered and paired props of doors_props_walls,
    // and the animation end that stops the occasional props 1043 and 1039.
    {object_1898, gml::kEventCreate, 0, prop_stop_animation},
    {object_1920, gml::kEventCreate, 0, prop_stop_animation},
    {object_1928, gml::kEventCreate, 0, prop_stop_animation},
    {objLayeredFrameProp1908, gml::kEventCreate, 0, prop_stop_animation},
    {object_1905, gml::kEventCreate, 0, prop_stop_animation},
    {object_1921, gml::kEventCreate, 0, prop_stop_animation},
    {object_1922, gml::kEventCreate, 0, prop_stop_animation},
    {objDoubleShadowedProp, gml::kEventCreate, 0, prop_stop_animation},
    {objPairedPartA, gml::kEventCreate, 0, prop_stop_animation},
    {objPairedPartB, gml::kEventCreate, 0, prop_stop_animation},
    {object_899, gml::kEventCreate, 0, prop_stop_animation},
    {objTopFrameProp, gml::kEventCreate, 0, prop_stop_animation},
    {objTranslucentTopProp, gml::kEventCreate, 0, prop_stop_animation},
    {objFaintBaseProp, gml::kEventCreate, 0, prop_stop_animation},
    {objOccasionalAnimPropA, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
    {objOccasionalAnimPropB, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
    {objFramedParallaxPane, gml::kEventCreate, 0, prop_stop_animation},
};

}  // namespace

SubsystemTables static_props_registrations() { return {"static_props", kStaticPropsEvents, {}, {}, {}}; }

}  // namespace qwv2
