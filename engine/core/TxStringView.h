// Non-owning view of engine text: a pointer and an int32 byte count.
//
// A view taken from a TxString is valid only while that string lives and is
// unchanged. The bytes need not be NUL-terminated; the length bounds them.
#pragma once

#include <cstdint>

#include "platform/WideChar.h"

class TxStringView {
public:
    // The empty view: points at a static empty text, length 0.
    TxStringView() noexcept;
    // A NUL-terminated text; a null pointer gives the empty view.
    TxStringView(const char* text) noexcept;  // NOLINT: implicit on purpose
    // length bytes from data; a negative length means up to the terminating
    // NUL of data. A null pointer gives the empty view.
    TxStringView(const char* data, int32_t length) noexcept;

    const char* Data() const { return data_; }
    int32_t Length() const { return length_; }
    bool IsEmpty() const { return length_ == 0; }

    // Byte-wise order: the first min(la, lb) bytes compare as strncmp does
    // (unsigned bytes, stopping at an embedded NUL); when equal so far, the
    // shorter text is the smaller. Returns <0, 0 or >0.
    static int Compare(TxStringView a, TxStringView b);
    // Same length, and strncmp over that length gives 0.
    static bool Equals(TxStringView a, TxStringView b);
    static bool Less(TxStringView a, TxStringView b);

    // count bytes from pos; a negative count means to the end. Out-of-range
    // positions and counts are clamped to the text (a negative pos counts as
    // the end), so the result never reaches outside it.
    TxStringView Substr(int32_t pos, int32_t count = -1) const;

    // UTF-16 text of the view's UTF-8 bytes (Utf8ToWide).
    platform::WString ToWide() const;

private:
    const char* data_;
    int32_t length_;
};

inline bool operator==(TxStringView a, TxStringView b) { return TxStringView::Equals(a, b); }
inline bool operator!=(TxStringView a, TxStringView b) { return !TxStringView::Equals(a, b); }
inline bool operator<(TxStringView a, TxStringView b) { return TxStringView::Compare(a, b) < 0; }
inline bool operator>(TxStringView a, TxStringView b) { return TxStringView::Compare(a, b) > 0; }
inline bool operator<=(TxStringView a, TxStringView b) { return TxStringView::Compare(a, b) <= 0; }
inline bool operator>=(TxStringView a, TxStringView b) { return TxStringView::Compare(a, b) >= 0; }
