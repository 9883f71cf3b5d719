/*
 * Turns text into paths with normalised separators, joins path pieces and checks that a name
 * cannot climb above its mount. Both joining methods share NeedsSeparator, so they place the slash
 * by the same rule.
 */
#include "engine/core/TxPath.h"

#include <cstring>
#include <limits>
#include <new>

TxPath::TxPath(const char* text) : TxString(text) { NormalizeSlashes(); }

TxPath::TxPath(const TxString& text) : TxString(text) { NormalizeSlashes(); }

TxPath::TxPath(TxStringView text) : TxString(text) { NormalizeSlashes(); }

namespace {

// An empty b still asks for the separator, so "a" joined with "" gives "a/".
bool NeedsSeparator(TxStringView a, TxStringView b)
{
    if (a.IsEmpty() || a.Data()[a.Length() - 1] == '/') return false;
    return b.IsEmpty() || b.Data()[0] != '/';
}

}  // namespace

TxString TxPath::Combine(TxStringView a, TxStringView b)
{
    if (!NeedsSeparator(a, b)) return TxString::Concat(a, b);
    // One exact-size buffer: a, "/", b.
    const int64_t total = int64_t{a.Length()} + 1 + b.Length();
    // The sum is made in 64 bits because two long views can exceed int32 together.
    if (total > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
    const auto length = static_cast<int32_t>(total);
    char* buffer = new char[static_cast<size_t>(length) + 1];
    if (a.Length() > 0) std::memcpy(buffer, a.Data(), static_cast<size_t>(a.Length()));
    buffer[a.Length()] = '/';
    if (b.Length() > 0) std::memcpy(buffer + a.Length() + 1, b.Data(), static_cast<size_t>(b.Length()));
    buffer[length] = '\0';
    return TxString(Adopt{}, buffer, length);
}

void TxPath::AppendComponent(TxStringView b)
{
    if (NeedsSeparator(*this, b)) AppendChar('/');
    Append(b);
}

bool TxPath::StaysInside(TxStringView rest)
{
    const char* data = rest.Data();
    const int32_t length = rest.Length();
    int32_t start = 0;
    // The loop runs one step past the last byte so that a final component is tested too. In "a/.."
    // the component starts at 2 and ends at 4, which refuses it, while "a/..b" passes because its
    // component has three bytes.
    for (int32_t i = 0; i <= length; ++i) {
        // The system calls end a name at its first NUL, so a name holding
        // one would be cut after this check ("..\0/x" becomes ".."): such a
        // name is refused whole.
        if (i < length && data[i] == '\0') return false;
        if (i == length || data[i] == '/' || data[i] == '\\') {
            if (i - start == 2 && data[start] == '.' && data[start + 1] == '.') return false;
            start = i + 1;
        }
    }
    return true;
}
