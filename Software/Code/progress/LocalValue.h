// A script value owned by the caller's frame: cleared when made, given back
// when the frame ends.
#pragma once

#include <string>

#include "engine/core/TxString.h"
#include "runekiln/lib/value/GMLValue.h"

namespace qwv2::progress {

class LocalValue {
public:
    LocalValue() { gml::value_clear(&v_); }
    explicit LocalValue(const std::string& text) { gml::value_init_string(&v_, TxString(text.c_str())); }
    explicit LocalValue(double number) { gml::value_init_real(&v_, number); }
    ~LocalValue() { gml::value_destroy(&v_); }
    LocalValue(const LocalValue&) = delete;
    LocalValue& operator=(const LocalValue&) = delete;
    gml::GMLValue* Get() { return &v_; }
    // Gives back what the value held and leaves it empty for the next call.
    gml::GMLValue* Reset()
    {
        gml::value_destroy(&v_);
        gml::value_clear(&v_);
        return &v_;
    }

private:
    gml::GMLValue v_;
};

}  // namespace qwv2::progress
