/*
 * Owns a byte string as a length and a heap buffer that ends in NUL, with editing, searching and
 * path helpers on top. Edits build a complete new buffer and then swap it in, so their arguments
 * may view the string being edited and a failed allocation leaves the old text in place. The
 * length, not the NUL, marks the end, so text can hold NUL bytes. Moving from a string or
 * releasing it leaves length 0 and a null buffer.
 */
#include "engine/core/TxString.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <new>

#include "engine/core/TxTextCase.h"
#include "engine/core/TxTextConvert.h"

namespace {

// Clamps a position to [0, length]; a negative position stands for the end.
int32_t ClampPosToEnd(int32_t pos, int32_t length) { return (pos < 0 || pos > length) ? length : pos; }

// Clamps a count at pos to what remains; a negative count means to the end.
int32_t ClampCount(int32_t pos, int32_t count, int32_t length)
{
    // pos must already lie in [0, length], or rest would be wrong. Comparing with rest avoids
    // adding pos and count, which could overflow: length 5, pos 3 and count 10 give 2.
    const int32_t rest = length - pos;
    return (count < 0 || count > rest) ? rest : count;
}

// Length of a sum of text lengths; beyond int32 it cannot be held and is
// treated like a failed allocation.
int32_t CheckedLength(int64_t length)
{
    if (length > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
    return static_cast<int32_t>(length);
}

// A new buffer of length + 1 bytes with NUL at length.
char* NewBuffer(int32_t length)
{
    // Widening before the + 1 keeps the largest int32 length from overflowing.
    char* buffer = new char[static_cast<size_t>(length) + 1];
    buffer[length] = '\0';
    return buffer;
}

void CopyBytes(char* to, const char* from, int32_t count)
{
    // An empty source may have a null pointer, which memcpy must not be given even for 0 bytes.
    if (count > 0) std::memcpy(to, from, static_cast<size_t>(count));
}

}  // namespace

// ---- construction -------------------------------------------------------

TxString::TxString() : length_(0), buffer_(NewBuffer(0)) {}

TxString::TxString(const char* text, int32_t length) : TxString(TxStringView(text, length)) {}

TxString::TxString(const TxString& other) : TxString(static_cast<TxStringView>(other)) {}

TxString::TxString(TxString&& other) noexcept : length_(other.length_), buffer_(other.buffer_)
{
    // The source gives up the buffer, so its destructor deletes null and the bytes are freed once.
    other.length_ = 0;
    other.buffer_ = nullptr;
}

TxString::TxString(TxStringView view) : length_(view.Length()), buffer_(NewBuffer(view.Length()))
{
    CopyBytes(buffer_, view.Data(), length_);
}

TxString::TxString(const std::string& text)
    : TxString(TxStringView(text.data(), CheckedLength(static_cast<int64_t>(text.size()))))
{
}

TxString::TxString(const platform::WString& wide)
    : TxString(wide.data(), CheckedLength(static_cast<int64_t>(wide.size())))
{
}

// The buffer starts as null because SetBytes deletes the previous one unconditionally.
TxString::TxString(const platform::WChar* wide, int32_t length) : length_(0), buffer_(nullptr)
{
    std::string narrow;
    WideToNarrow(wide, length, narrow);  // a failed conversion leaves it empty
    SetBytes(narrow.data(), static_cast<int32_t>(narrow.size()));
}

TxString::TxString(char c) : length_(1), buffer_(NewBuffer(1)) { buffer_[0] = c; }

TxString::TxString(int32_t value) : length_(0), buffer_(nullptr)
{
    // The longest int32 text, "-2147483648", has 11 characters, so the conversion always fits.
    char text[16];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    SetBytes(text, static_cast<int32_t>(result.ptr - text));
}

TxString::TxString(double value) : length_(0), buffer_(nullptr)
{
    // "%g" with its default six significant digits; to_chars never consults
    // the locale, so the decimal separator is always ".".
    char text[64];
    // 1234567.0 becomes "1.23457e+06".
    const auto result = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 6);
    SetBytes(text, static_cast<int32_t>(result.ptr - text));
}

// Only radix 10 shows a sign; other radixes print the two's complement bits, so -1 in radix 16
// gives sixteen "f". A radix outside 2 to 36 yields an empty string.
TxString::TxString(int64_t value, int32_t radix) : length_(0), buffer_(nullptr)
{
    // Radix 2 needs the most room, 64 digits.
    char text[66];
    int32_t n = 0;
    if (radix >= 2 && radix <= 36) {
        uint64_t magnitude = static_cast<uint64_t>(value);
        const bool negative = radix == 10 && value < 0;
        // Negating as unsigned also works for the smallest int64, whose positive value does not
        // fit in int64_t.
        if (negative) magnitude = 0 - magnitude;
        char digits[64];
        int32_t count = 0;
        // The body runs at least once so that 0 gives "0". Digits come out lowest first and are
        // copied to text in reverse below.
        do {
            const auto digit = static_cast<int>(magnitude % static_cast<uint64_t>(radix));
            digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
            magnitude /= static_cast<uint64_t>(radix);
        } while (magnitude != 0);
        if (negative) text[n++] = '-';
        while (count > 0) text[n++] = digits[--count];
    }
    SetBytes(text, n);
}

TxString::~TxString() { Release(); }

TxString& TxString::operator=(TxString&& other) noexcept
{
    // Without this test, moving a string onto itself would release its own text and leave it
    // empty.
    if (this != &other) {
        Release();
        length_ = other.length_;
        buffer_ = other.buffer_;
        other.length_ = 0;
        other.buffer_ = nullptr;
    }
    return *this;
}

void TxString::Release() noexcept
{
    length_ = 0;
    delete[] buffer_;
    buffer_ = nullptr;
}

void TxString::SetBytes(const char* bytes, int32_t count)
{
    // The new buffer is filled before the old one goes, so bytes may point
    // into this string.
    char* fresh = NewBuffer(count);
    CopyBytes(fresh, bytes, count);
    // A failed allocation has already thrown by now, so the old text survives it.
    delete[] buffer_;
    buffer_ = fresh;
    length_ = count;
}

// ---- comparison ---------------------------------------------------------

bool TxString::Equals(const TxString& a, const TxString& b) { return TxStringView::Equals(a, b); }
bool TxString::NotEquals(const TxString& a, const TxString& b) { return !TxStringView::Equals(a, b); }
bool TxString::NotEqualsCStr(const TxString& a, const char* text)
{
    return !TxStringView::Equals(a, TxStringView(text));
}
bool TxString::Less(const TxString& a, const TxString& b) { return TxStringView::Compare(a, b) < 0; }
bool TxString::Greater(const TxString& a, const TxString& b) { return TxStringView::Compare(a, b) > 0; }
bool TxString::LessOrEqual(const TxString& a, const TxString& b) { return TxStringView::Compare(a, b) <= 0; }
bool TxString::GreaterOrEqual(const TxString& a, const TxString& b) { return TxStringView::Compare(a, b) >= 0; }

// ---- building and editing -----------------------------------------------

TxString TxString::Concat(TxStringView a, TxStringView b)
{
    // The lengths are added in 64 bits, so an int32 overflow is caught instead of wrapping to a
    // negative size.
    const int32_t length = CheckedLength(int64_t{a.Length()} + b.Length());
    char* buffer = NewBuffer(length);
    CopyBytes(buffer, a.Data(), a.Length());
    CopyBytes(buffer + a.Length(), b.Data(), b.Length());
    return TxString(Adopt{}, buffer, length);
}

TxString TxString::ConcatChar(TxStringView a, char c) { return Concat(a, TxStringView(&c, 1)); }

TxString TxString::ConcatCStr(TxStringView a, const char* text) { return Concat(a, TxStringView(text)); }

// Concat finishes reading both texts before the old buffer is freed, so appending a string to
// itself works: "ab" becomes "abab". Each call copies the whole text, so long runs of small
// appends are costly.
void TxString::Append(TxStringView other) { *this = Concat(*this, other); }

void TxString::AppendChar(char c) { *this = Concat(*this, TxStringView(&c, 1)); }

void TxString::Assign(const TxString& other)
{
    // Equal buffers mean self-assignment or two strings without a buffer; neither needs a copy.
    if (buffer_ == other.buffer_) return;
    SetBytes(other.CStr(), other.length_);
}

void TxString::AssignView(TxStringView view)
{
    // Only a view of exactly the whole string is skipped. A view of part of it goes on to
    // SetBytes, which copies before it frees.
    if (view.Data() == buffer_ && view.Length() == length_) return;
    SetBytes(view.Data(), view.Length());
}

void TxString::AssignCStr(const char* text)
{
    if (text != nullptr && text == buffer_) return;
    AssignView(TxStringView(text));
}

char* TxString::At(int32_t index)
{
    // A moved-from string has no buffer, so it gets an empty one of its own and the caller
    // receives a writable address.
    if (buffer_ == nullptr) SetBytes(nullptr, 0);
    // A negative index is set to 0 first because ClampPosToEnd would send it to the end. With
    // length 3, index -1 gives the first byte and index 9 the NUL. The pointer lasts until an edit
    // replaces the buffer.
    return buffer_ + ClampPosToEnd(index < 0 ? 0 : index, length_);
}

const char* TxString::At(int32_t index) const { return CStr() + ClampPosToEnd(index < 0 ? 0 : index, length_); }

// A negative count erases to the end: Erase(2, -1) turns "abcdef" into "ab".
void TxString::Erase(int32_t pos, int32_t count) { Replace(pos, count, TxStringView()); }

void TxString::Replace(int32_t pos, int32_t count, TxStringView view)
{
    // pos is clamped before count because ClampCount relies on it. Replacing 3 bytes at 2 of
    // "abcdef" with "X" leaves a tail of 1 and a length of 4, giving "abXf".
    pos = ClampPosToEnd(pos, length_);
    count = ClampCount(pos, count, length_);
    const int32_t tail = length_ - pos - count;
    const int32_t length = CheckedLength(int64_t{pos} + view.Length() + tail);
    char* buffer = NewBuffer(length);
    const char* old = CStr();
    CopyBytes(buffer, old, pos);
    CopyBytes(buffer + pos, view.Data(), view.Length());
    CopyBytes(buffer + pos + view.Length(), old + pos + count, tail);
    *this = TxString(Adopt{}, buffer, length);
}

void TxString::ReplaceFirst(TxStringView find, TxStringView replacement)
{
    const int32_t pos = Find(find, 0);
    // An empty find text also ends here, since Find reports it as not found.
    if (pos < 0) return;
    Replace(pos, find.Length(), replacement);
}

void TxString::Resize(int32_t length)
{
    if (length < 0) length = 0;
    // The trailing () zeroes the buffer, which supplies both the NUL and the filler when growing:
    // "abc" resized to 5 gains two NUL bytes that count as text.
    char* buffer = new char[static_cast<size_t>(length) + 1]();
    CopyBytes(buffer, CStr(), length < length_ ? length : length_);
    *this = TxString(Adopt{}, buffer, length);
}

// ---- searching and parts ------------------------------------------------

int32_t TxString::Find(TxStringView view, int32_t start) const
{
    if (start < 0) start = 0;
    // Rejecting an empty view here also lets its first byte be read below.
    if (view.Length() == 0 || start >= length_) return -1;
    const char* text = CStr();
    const char first = view.Data()[0];
    // The bound keeps memcmp inside the text: length 5 and a view of 2 make 3 the last start. A
    // view longer than the text makes the bound negative and the loop does not run.
    for (int32_t p = start; p <= length_ - view.Length(); ++p) {
        if (text[p] != first) continue;
        if (std::memcmp(text + p, view.Data(), static_cast<size_t>(view.Length())) == 0) return p;
    }
    return -1;
}

int32_t TxString::FindChar(char c, int32_t start) const
{
    if (start < 0) start = 0;
    const char* text = CStr();
    for (int32_t p = start; p < length_; ++p) {
        if (text[p] == c) return p;
    }
    return -1;
}

int32_t TxString::FindLastChar(char c, int32_t start) const
{
    // Only -1 stands for the end among negative starts; -2 skips the loop and finds nothing. In an
    // empty string start becomes -1, with the same result.
    if (start == -1 || start >= length_) start = length_ - 1;
    const char* text = CStr();
    for (int32_t p = start; p >= 0; --p) {
        if (text[p] == c) return p;
    }
    return -1;
}

// The result is a view, not a copy, so it must not be used after this string is edited or
// destroyed.
TxStringView TxString::Substr(int32_t pos, int32_t count) const
{
    return static_cast<TxStringView>(*this).Substr(pos, count);
}

// ---- conversions --------------------------------------------------------

std::string TxString::ToStdString() const { return std::string(CStr(), static_cast<size_t>(length_)); }

platform::WString TxString::ToWide() const { return Utf8ToWide(CStr(), length_); }

TxString TxString::ToLower(TxStringView text) { return TxString(MapCaseUtf8(text.Data(), text.Length(), false)); }

TxString TxString::ToUpper(TxStringView text) { return TxString(MapCaseUtf8(text.Data(), text.Length(), true)); }

// ---- paths --------------------------------------------------------------

void TxString::NormalizeSlashes()
{
    // Every "\" becomes "/", then repeated "//" -> "/" collapses each run of
    // separators to one; done here in a single pass.
    const char* text = CStr();
    // The first pass only measures: "a\b//c" has 6 bytes and needs 5, for "a/b/c".
    int32_t length = 0;
    // The length alone cannot show a change, because a single "\" is rewritten without shortening
    // the text.
    bool changed = false;
    bool previousSlash = false;
    for (int32_t i = 0; i < length_; ++i) {
        const bool slash = text[i] == '/' || text[i] == '\\';
        if (text[i] == '\\') changed = true;
        if (slash && previousSlash) {
            changed = true;
        } else {
            ++length;
        }
        previousSlash = slash;
    }
    // Text that is already normal keeps its buffer and costs no allocation.
    if (!changed) return;
    char* buffer = NewBuffer(length);
    int32_t n = 0;
    previousSlash = false;
    for (int32_t i = 0; i < length_; ++i) {
        const bool slash = text[i] == '/' || text[i] == '\\';
        // This keeps the first separator of a run, the same rule the first pass counted by; the
        // two must agree or the buffer has the wrong size.
        if (!(slash && previousSlash)) buffer[n++] = slash ? '/' : text[i];
        previousSlash = slash;
    }
    *this = TxString(Adopt{}, buffer, length);
}

TxStringView TxString::GetExtension() const
{
    // The dot belongs to the result, and the last one wins: "a/b.tar.gz" gives ".gz".
    const int32_t dot = FindLastChar('.', -1);
    return dot < 0 ? TxStringView() : Substr(dot, -1);
}

TxStringView TxString::GetFileName() const
{
    const int32_t slash = FindLastChar('/', -1);
    // Text without "/" gives an empty view, not the whole text.
    return slash < 0 ? TxStringView() : Substr(slash + 1, -1);
}

TxString TxString::GetDirectory() const
{
    const int32_t slash = FindLastChar('/', -1);
    if (slash < 0) return TxString();
    // The slash itself is left out: "a/b/c" gives "a/b". "/a" gives an empty string, as does text
    // without a slash.
    TxString directory(TxStringView(CStr(), slash));
    directory.NormalizeSlashes();
    return directory;
}

TxStringView TxString::GetMountName() const
{
    const int32_t colon = FindChar(':', 0);
    // An empty result can mean no colon or a colon at the very start.
    return colon < 0 ? TxStringView() : Substr(0, colon);
}

TxString TxString::GetMountPrefix() const
{
    const int32_t colon = FindChar(':', 0);
    if (colon < 0) return TxString();
    // The colon is kept here, unlike in GetMountName: "cloud:a" gives "cloud:".
    TxString prefix(TxStringView(CStr(), colon + 1));
    prefix.NormalizeSlashes();
    return prefix;
}

TxString TxString::StripMountPrefix() const
{
    const int32_t colon = FindChar(':', 0);
    // Without a colon the text is returned as it stands, with no normalising.
    if (colon < 0) return *this;
    // The first colon ends the prefix, so "cloud:a:b" gives "a:b".
    TxString rest(Substr(colon + 1, -1));
    rest.NormalizeSlashes();
    return rest;
}
