// Owning script values for tests: each destroys its value when it goes.
#pragma once

#include <string>

#include "engine/core/TxString.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"

namespace gml::test {

class Val {
public:
    Val() { value_make(&v_, ValueTag::Undefined); }
    Val(double number) { value_init_real(&v_, number); }  // NOLINT: implicit on purpose
    Val(int number) : Val(static_cast<double>(number)) {}  // NOLINT
    Val(const char* text) { value_make_string(&v_, TxString(text)); }  // NOLINT
    Val(const std::string& text) { value_make_string_bytes(&v_, text.data(), static_cast<int32_t>(text.size())); }
    Val(const Val&) = delete;
    Val& operator=(const Val&) = delete;
    ~Val() { value_destroy(&v_); }

    GMLValue* get() { return &v_; }
    const GMLValue* get() const { return &v_; }

    double Number() const { return value_number(&v_); }
    ValueTag Tag() const { return value_tag(&v_); }
    std::string Text() const
    {
        const TxString* t = value_text(&v_);
        return t ? std::string(t->CStr(), static_cast<size_t>(t->Length())) : std::string("<not a string>");
    }

private:
    GMLValue v_;
};

// The result of a built-in: storage the built-in constructs into.
class Result {
public:
    Result() { value_clear(&v_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    ~Result() { value_destroy(&v_); }
    // Destroys what the last call left, ready for the next.
    GMLValue* out()
    {
        value_destroy(&v_);
        value_clear(&v_);
        return &v_;
    }
    double Number() const { return value_number(&v_); }
    ValueTag Tag() const { return value_tag(&v_); }
    const GMLValue* get() const { return &v_; }
    std::string Text() const
    {
        const TxString* t = value_text(&v_);
        return t ? std::string(t->CStr(), static_cast<size_t>(t->Length())) : std::string("<not a string>");
    }

private:
    GMLValue v_;
};

inline size_t nodes_in_use()
{
    create_runtime_pools();
    return node_pool()->Used();
}

}  // namespace gml::test
