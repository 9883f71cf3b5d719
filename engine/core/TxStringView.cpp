/*
 * Builds pointer-and-length views over text owned elsewhere, and compares and cuts them without
 * copying bytes. The constructors replace a null pointer by kEmptyText, so data_ is never null and
 * the other methods use it unchecked.
 */
#include "engine/core/TxStringView.h"

#include <cstring>

#include "engine/core/TxTextConvert.h"

namespace {
const char kEmptyText[1] = {0};
}

TxStringView::TxStringView() noexcept : data_(kEmptyText), length_(0) {}

TxStringView::TxStringView(const char* text) noexcept
    : data_(text ? text : kEmptyText), length_(text ? static_cast<int32_t>(std::strlen(text)) : 0)
{
}

TxStringView::TxStringView(const char* data, int32_t length) noexcept : data_(kEmptyText), length_(0)
{
    if (data == nullptr) return;
    data_ = data;
    length_ = length < 0 ? static_cast<int32_t>(std::strlen(data)) : length;
}

int TxStringView::Compare(TxStringView a, TxStringView b)
{
    const int32_t n = a.length_ < b.length_ ? a.length_ : b.length_;
    // strncmp reads at most n bytes of each side, so texts without a
    // terminator are safe; it stops at an embedded NUL.
    const int r = std::strncmp(a.data_, b.data_, static_cast<size_t>(n));
    // A difference within the shared n bytes decides first; length only breaks a tie, so "ab"
    // sorts before "abc" but "b" after "abc".
    if (r != 0) return r;
    if (a.length_ == b.length_) return 0;
    return a.length_ < b.length_ ? -1 : 1;
}

bool TxStringView::Equals(TxStringView a, TxStringView b)
{
    return a.length_ == b.length_ && std::strncmp(a.data_, b.data_, static_cast<size_t>(a.length_)) == 0;
}

bool TxStringView::Less(TxStringView a, TxStringView b) { return Compare(a, b) < 0; }

TxStringView TxStringView::Substr(int32_t pos, int32_t count) const
{
    // Clamping count against rest avoids computing pos + count, which could overflow. For
    // "abcdef", Substr(4, 10) has rest 2 and gives "ef".
    if (pos < 0 || pos > length_) pos = length_;
    const int32_t rest = length_ - pos;
    if (count < 0 || count > rest) count = rest;
    if (count == 0) return TxStringView();
    return TxStringView(data_ + pos, count);
}

platform::WString TxStringView::ToWide() const { return Utf8ToWide(data_, length_); }
