/*
 * Opens a dialogue when none is running: a controller is created at the caller's position, the
 * game controller is rescaled, and the six content parts run in order with the same key. The
 * creation has to come before the parts, because they fill the new controller. Both ways out
 * return 0, so the result does not tell a caller whether a dialogue was opened.
 */
#include "Software/Code/scenes/dialogue/DialogueStart.h"

#include "Software/Code/scenes/dialogue/DialogueContentLate.h"
#include "Software/Code/scenes/dialogue/DialogueContent.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using ContentPart = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue*);

// The six parts of the content script, in the order they run.
constexpr ContentPart kContentParts[] = {
    &dialogue_content_part_1, &dialogue_content_part_2, &dialogue_content_part_3,
    &dialogue_content_part_4, &dialogue_content_part_5, &dialogue_content_part_6,
};

constexpr double kDialogueScale = 2.0;

}  // namespace

gml::GMLValue* dialogue_start(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                              const gml::GMLValue* key)
{
    using namespace gml::script;
    using namespace qwv2::catalogue;
    // A running dialogue is never replaced or restarted.
    if (exists(ObjectId::objDialogueController)) return gml::value_init_real(result, 0.0);

    const double controller = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDialogueController);
    set(self, VariableId::new_instance, controller);
    // The in-level game controller; a room without one keeps no scale.
    if (first_instance(ObjectId::objGameController) != nullptr) {
        // The scale goes to the object's index, not to the instance the test above found.
        const double gameController = ToIndex(ObjectId::objGameController);
        set_image_xscale(gameController, kDialogueScale);
        set_image_yscale(gameController, kDialogueScale);
    }
    for (ContentPart part : kContentParts) {
        // Each part writes its result into a fresh value that is dropped, so no part sees what the
        // one before it returned.
        Value ignored;
        part(ignored.get(), self, other, key);
    }
    return gml::value_init_real(result, 0.0);
}
