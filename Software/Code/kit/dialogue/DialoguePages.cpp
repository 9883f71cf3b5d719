/*
 * Looks up one line of a dialogue by page number and compares it with a text, turning a page that
 * cannot be an element index into null before the array is read.
 */
#include "Software/Code/kit/dialogue/DialoguePages.h"

#include <cmath>
#include <cstring>

#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::dialogue {

namespace {

constexpr double kLastElement = 4294967294.0;

}  // namespace

const TxString* page_text(gml::GMLInstance* controller, catalogue::VariableId lines, double page)
{
    if (controller == nullptr) return nullptr;
    const double at = std::trunc(page);
    // Negated so that NaN is refused too; -0.5 has already truncated to zero and reads page 0. The
    // upper bound keeps the cast to uint32_t in range.
    if (!(at >= 0) || at > kLastElement) return nullptr;
    gml::GMLValue* held = gml::script::slot(controller, lines);
    // A plain value is its own element 0 and has no other.
    if (gml::value_tag(held) != gml::ValueTag::Array && at != 0) return nullptr;
    return gml::value_text(gml::value_element_get(held, static_cast<uint32_t>(at)));
}

bool page_text_is(gml::GMLInstance* controller, catalogue::VariableId lines, double page, const char* text)
{
    const TxString* line = page_text(controller, lines, page);
    return line != nullptr && std::strcmp(line->CStr(), text) == 0;
}

}  // namespace qwv2::dialogue
