/*
 * Looks up the first dialogue controller on every call and hands its current selection to
 * page_text_is, so the answer follows the line now shown and nothing is remembered between calls.
 */
#include "Software/Code/scenes/story_scenes/SceneDialogueLines.h"

#include "Software/Code/kit/dialogue/DialoguePages.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

bool dialogue_first_line_is(const char* text)
{
    using namespace gml::script;
    gml::GMLInstance* controller = first_instance(catalogue::ObjectId::objDialogueController);
    if (controller == nullptr) return false;
    return dialogue::page_text_is(controller, catalogue::VariableId::dialogue_line1,
                                  get(controller, catalogue::VariableId::selection), text);
}

}  // namespace qwv2::story
