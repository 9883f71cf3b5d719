/*
 * Draws a surface back into itself by way of a second surface kept in the instance's layer_copy
 * variable. A redraw checks that the layer is live, gets a copy of matching size, overwrites it
 * with the layer's content and draws it to the current target. The caller must already have set
 * the layer as that target. The copy is reused from call to call and has to be released through
 * free_layer_copy.
 */
#include "Software/Code/world/doors_props_walls/LayerCopy.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::props {

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

double layer_copy_size(double surface, GMLValue* (*query)(GMLValue*, const GMLValue*))
{
    // Width and height queries share one signature, so the caller passes the builtin it wants.
    Value id(surface), size;
    query(size.out(), id.get());
    return size.Number();
}

bool layer_copy_live(double surface)
{
    Value id(surface), live;
    gml::surface_exists(live.out(), id.get());
    return live.Number() > 0.0;
}

// The instance's copy when it made one that is still live. A copy never
// made reads as the default value, which may name another object's surface.
bool own_copy_live(GMLInstance* self)
{
    // The tag is tested first, so an untouched variable is never taken for a surface id.
    const GMLValue* copy = slot(self, VariableId::layer_copy);
    return gml::value_tag(copy) == gml::ValueTag::Real && layer_copy_live(gml::value_number(copy));
}

// The copy, at the layer's size.
double layer_copy_for(GMLInstance* self, double width, double height)
{
    // Read before the checks, but returned only when the copy is live and both sizes match.
    const double copy = get(self, VariableId::layer_copy);
    if (own_copy_live(self) && layer_copy_size(copy, gml::surface_get_width) == width &&
        layer_copy_size(copy, gml::surface_get_height) == height)
        return copy;
    free_layer_copy(self);
    Value made;
    gml::surface_create(made.out(), Value(width), Value(height));
    set(self, VariableId::layer_copy, made.Number());
    return made.Number();
}

}  // namespace

void redraw_layer_into_itself(GMLInstance* self, double layer, const SurfaceDraw& draw)
{
    if (!layer_copy_live(layer)) return;
    const double copy = layer_copy_for(self, layer_copy_size(layer, gml::surface_get_width),
                                       layer_copy_size(layer, gml::surface_get_height));
    Value copyId(copy), layerId(layer), origin(0.0);
    // The copy is refilled on every call, since the layer may have changed since the last one.
    gml::surface_copy(copyId, origin, origin, layerId);
    gml::draw_surface_ext(copyId, Value(draw.x), Value(draw.y), Value(draw.xscale), Value(draw.yscale), Value(0.0),
                          Value(draw.colour), Value(draw.alpha));
}

void free_layer_copy(GMLInstance* self)
{
    // A variable that holds no live copy of its own is only set to -1, which keeps a default value
    // from freeing another object's surface.
    GMLValue* copy = slot(self, VariableId::layer_copy);
    if (own_copy_live(self)) gml::surface_free(copy);
    else gml::value_set_real(copy, -1.0);
}

}  // namespace qwv2::props

void layer_copy_free_handler(gml::GMLInstance* self, gml::GMLInstance*) { qwv2::props::free_layer_copy(self); }
