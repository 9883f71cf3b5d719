/*
 * Paints one frame of the paused picture, black first and the kept level on top, into whatever
 * drawing target the caller has set.
 */
#include "Software/Code/menus/pause/TapeEffectPause.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

gml::GMLValue* tape_effect_pause(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    // The target still holds the last frame, which would show through a half-faded picture without
    // this fill.
    gml::draw_set_colour(Value(kBlack));
    gml::draw_rectangle(Value(0), Value(0), Value(gml::value_number(&gml::room_width_global())),
                        Value(gml::value_number(&gml::room_height_global())), Value(0));
    // picture_fade is the alpha: at 0.3 the level shows at three tenths strength over the black.
    gml::draw_surface_ext(slot(self, VariableId::paused_picture_surface), Value(0), Value(0), Value(1), Value(1),
                          Value(0), Value(kWhite), Value(get(self, VariableId::picture_fade)));
    return gml::value_clear(result);
}
