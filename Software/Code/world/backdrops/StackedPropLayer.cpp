#include "Software/Code/world/backdrops/StackedPropLayer.h"

#include "Software/Code/kit/draw/PropLayers.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::ObjectId;

// The passes in their order: a later object's props cover an earlier one's.
constexpr ObjectId kStackedProps[] = {ObjectId::objStackedPropA, ObjectId::objStackedPropB, ObjectId::objStackedPropC,
                                      ObjectId::object_1509};

}  // namespace

void stacked_prop_layer_draw(gml::GMLInstance*, gml::GMLInstance*)
{
    for (ObjectId object : kStackedProps)
        gml::script::with_object(object, [](gml::GMLInstance* prop) {
            qwv2::props::draw_prop_layers(qwv2::props::stacked_prop_layers(prop));
        });
}
