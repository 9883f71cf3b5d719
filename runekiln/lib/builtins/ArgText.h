// The text of a built-in's argument: a String's own bytes (no copy), or, for
// any other value, the text `string` would make of it ("%g" of its number).
#pragma once

#include "engine/core/TxString.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class ArgText {
public:
    explicit ArgText(const GMLValue* value);
    ArgText(const ArgText&) = delete;
    ArgText& operator=(const ArgText&) = delete;

    TxStringView View() const { return view_; }
    const char* Data() const { return view_.Data(); }
    int32_t Length() const { return view_.Length(); }

private:
    TxString formatted_;
    TxStringView view_;
};

}  // namespace gml
