/*
 * Turns an argument into a text view; null formats as the number 0, and formatted_ backs formatted
 * text.
 */
#include "runekiln/lib/builtins/ArgText.h"

namespace gml {

ArgText::ArgText(const GMLValue* value)
{
    const TxString* text = value ? value_text(value) : nullptr;
    if (text) {
        view_ = *text;
        return;
    }
    formatted_ = TxString(value ? value_number(value) : 0.0);
    view_ = formatted_;
}

}  // namespace gml
