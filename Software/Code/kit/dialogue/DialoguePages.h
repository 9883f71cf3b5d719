// The pages a dialogue controller holds: the upper and lower line of page n
// are element n of its line_top and line_bottom (a one-page dialogue may
// hold its line as a plain value, which reads as element 0).
#pragma once

#include "catalogue/InstanceVariables.h"

class TxString;

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::dialogue {

// The string held for the page (truncated toward zero) in the lines
// variable, or null when that page holds no string (unset, a number, a
// page outside the lines).
const TxString* page_text(gml::GMLInstance* controller, catalogue::VariableId lines, double page);
// Whether the page's line is a string equal to the text byte for byte.
bool page_text_is(gml::GMLInstance* controller, catalogue::VariableId lines, double page, const char* text);

}  // namespace qwv2::dialogue
