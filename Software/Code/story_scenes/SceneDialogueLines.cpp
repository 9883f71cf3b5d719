/*
 * Tells callers whether the line the dialogue controller currently has selected is exactly a given
 * text, by looking the controller up afresh, turning its selection into an index and comparing
 * that element of its line array.
 */
#include "Software/Code/story_scenes/SceneDialogueLines.h"

#include <cmath>
#include <cstring>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

bool dialogue_first_line_is(const char* text)
{
    using namespace gml::script;
    // The controller is looked up on every call, so no pointer to it is kept between calls; with
    // no controller in the room the answer is simply false.
    gml::GMLInstance* controller = first_instance(catalogue::ObjectId::objDialogueController);
    if (controller == nullptr) return false;
    // The selection is a script number and may carry a fraction, so it is cut toward zero before
    // it serves as an index: 2.9 picks element 2.
    const double at = std::trunc(get(controller, catalogue::VariableId::selection));
    // The test is written as a negated >= so that NaN, which fails every comparison, is refused
    // along with the negatives. The upper limit keeps the later cast to uint32_t in range, since
    // converting an out-of-range double is undefined.
    if (!(at >= 0) || at > 1e6) return false;
    gml::GMLValue* lines = slot(controller, catalogue::VariableId::dialogue_line1);
    // A plain value reads as an array of one element.
    if (gml::value_tag(lines) != gml::ValueTag::Array && at != 0) return false;
    // The text pointer can be null, which counts as no match, so the null test must come before
    // strcmp reads the line. The comparison covers the whole string and is case-sensitive.
    const TxString* line = gml::value_text(gml::value_element_get(lines, static_cast<uint32_t>(at)));
    return line != nullptr && std::strcmp(line->CStr(), text) == 0;
}

}  // namespace qwv2::story
