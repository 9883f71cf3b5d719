/*
 * Makes the striker at creation and passes its own angle on, while the anchor itself is kept
 * rather than destroyed.
 */
#include "Software/Code/characters/scene_doubles/StrikerSceneAnchor.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

void objStrikerSceneAnchor_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using gml::script::Builtin;
    gml::script::set(self, Builtin::image_speed, 0.0);
    // No angle is copied when no striker could be made.
    if (gml::GMLInstance* striker = qwv2::player::replace_at_self(self, qwv2::catalogue::ObjectId::objSceneStriker))
        gml::script::set(striker, Builtin::image_angle, gml::script::get(self, Builtin::image_angle));
}
