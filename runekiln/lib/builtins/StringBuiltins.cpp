/*
 * Text built-ins that work on the text ArgText gives and write their answer into result. One
 * helper, find, serves position, count and replacement, which differ in where they resume the
 * search. Script positions start at 1 and are turned into offsets from 0 before use, and lengths
 * are held in 64 bits where an index and a count are combined, so extreme arguments cannot
 * overflow.
 */
#include "runekiln/lib/builtins/StringBuiltins.h"

#include <cstring>
#include <string>

#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/resources/FontManager.h"

namespace gml {

namespace {

GMLValue* make_text(GMLValue* result, const char* bytes, int64_t length)
{
    return value_make_string_bytes(result, bytes, static_cast<int32_t>(length));
}

// Position of the first occurrence of what in text at or after start, or -1.
int32_t find(TxStringView text, TxStringView what, int32_t start)
{
    int32_t n = text.Length();
    int32_t m = what.Length();
    // An empty search text matches nowhere, which also ends the loops in string_count and
    // string_replace_all at once.
    if (m == 0 || start < 0) return -1;
    for (int32_t p = start; p + m <= n; ++p) {
        if (std::memcmp(text.Data() + p, what.Data(), static_cast<size_t>(m)) == 0) return p;
    }
    return -1;
}

}  // namespace

GMLValue* string(GMLValue* result, const GMLValue* value)
{
    const GMLValue* scalar = value_scalar(value);
    if (value_tag(scalar) == ValueTag::String) return value_copy(result, scalar);
    return value_make_string(result, TxString(arg_real(value)));
}

GMLValue* string_length(GMLValue* result, const GMLValue* text)
{
    ArgText t(text);
    return value_init_real(result, static_cast<double>(t.Length()));
}

GMLValue* string_copy(GMLValue* result, const GMLValue* text, const GMLValue* index, const GMLValue* count)
{
    ArgText t(text);
    int64_t length = t.Length();
    int64_t start = static_cast<int64_t>(arg_int(index)) - 1;
    // An index of 0 or less reads from the first character without shortening the count.
    if (start < 0) start = 0;
    int64_t n = arg_int(count);
    if (start > length || n <= 0) return make_text(result, "", 0);
    // For "hello" with index 2 and count 10, start is 1 and n is cut from 10 to 4, giving "ello".
    // A start at the very end leaves n = 0, an empty string.
    if (start + n > length) n = length - start;
    return make_text(result, t.Data() + start, n);
}

GMLValue* string_delete(GMLValue* result, const GMLValue* text, const GMLValue* index, const GMLValue* count)
{
    ArgText t(text);
    int64_t length = t.Length();
    int64_t i = arg_int(index);
    int64_t n = arg_int(count);
    if (i <= 0 || i >= length || n <= 0) return make_text(result, t.Data(), length);
    int64_t start = i - 1;
    if (n > length - start) n = length - start;
    // Joins what lies before and after the cut: "abcdef" with index 3 and count 2 has start 2 and
    // n 2, leaving "ab" + "ef".
    std::string out(t.Data(), static_cast<size_t>(start));
    out.append(t.Data() + start + n, static_cast<size_t>(length - start - n));
    return make_text(result, out.data(), static_cast<int64_t>(out.size()));
}

GMLValue* string_pos(GMLValue* result, const GMLValue* substring, const GMLValue* text)
{
    ArgText what(substring);
    ArgText t(text);
    int32_t p = find(t.View(), what.View(), 0);
    return value_init_real(result, p < 0 ? -1.0 : static_cast<double>(p) + 1.0);
}

GMLValue* string_count(GMLValue* result, const GMLValue* substring, const GMLValue* text)
{
    ArgText what(substring);
    ArgText t(text);
    int32_t count = 0;
    // Resuming one byte after each match finds "aa" twice in "aaa", at 0 and at 1.
    for (int32_t p = find(t.View(), what.View(), 0); p >= 0; p = find(t.View(), what.View(), p + 1)) ++count;
    return value_init_real(result, static_cast<double>(count));
}

GMLValue* string_replace_all(GMLValue* result, const GMLValue* text, const GMLValue* substring,
                             const GMLValue* replacement)
{
    ArgText t(text);
    ArgText what(substring);
    ArgText with(replacement);
    std::string out;
    int32_t from = 0;
    // The search goes on after the inserted replacement, so a replacement
    // that holds the substring is not replaced again.
    for (int32_t p = find(t.View(), what.View(), 0); p >= 0; p = find(t.View(), what.View(), from)) {
        out.append(t.Data() + from, static_cast<size_t>(p - from));
        out.append(with.Data(), static_cast<size_t>(with.Length()));
        // Skips the whole match, so matches here do not overlap: "aaa" with "aa" replaced by "b"
        // gives "ba".
        from = p + what.Length();
    }
    // The rest after the last match; with no match, from is still 0 and this copies the whole
    // text.
    out.append(t.Data() + from, static_cast<size_t>(t.Length() - from));
    return make_text(result, out.data(), static_cast<int64_t>(out.size()));
}

GMLValue* string_upper(GMLValue* result, const GMLValue* text)
{
    ArgText t(text);
    return value_make_string(result, TxString::ToUpper(t.View()));
}

GMLValue* string_lower(GMLValue* result, const GMLValue* text)
{
    ArgText t(text);
    return value_make_string(result, TxString::ToLower(t.View()));
}

GMLValue* ord(GMLValue* result, const GMLValue* text)
{
    ArgText t(text);
    // A byte of 0xE9 gives -23, and an empty text gives 0.
    int8_t first = t.Length() > 0 ? static_cast<int8_t>(t.Data()[0]) : 0;
    return value_init_real(result, static_cast<double>(first));
}

GMLValue* string_width(GMLValue* result, const GMLValue* text)
{
    ArgText t(text);
    FontManager* fonts = FontManager::Instance();
    double w = (t.Length() > 0 && fonts) ? static_cast<double>(fonts->GetStringWidth(t.View())) : 0.0;
    return value_init_real(result, w);
}

GMLValue* string_height(GMLValue* result, const GMLValue* text)
{
    ArgText t(text);
    FontManager* fonts = FontManager::Instance();
    double h = (t.Length() > 0 && fonts) ? static_cast<double>(fonts->GetStringHeight(t.View())) : 0.0;
    return value_init_real(result, h);
}

}  // namespace gml
