/*
 * Draws the caller's screen_surface at the origin and returns 0; the text roll draws nothing and
 * returns 0 as well.
 */
#include "Software/Code/scenes/credits/CreditsEffect.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

gml::GMLValue* credits_draw_effect(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                   const gml::GMLValue*)
{
    gml::script::Value x(0.0), y(0.0);
    // The caller must have stored a surface in screen_surface beforehand, as none is created here.
    gml::draw_surface(gml::script::slot(self, qwv2::catalogue::VariableId::screen_surface), x.get(), y.get());
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* credits_text_roll(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, 0.0);
}
