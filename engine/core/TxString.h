// The engine's text type: an int32 byte length and an owned heap buffer of
// exactly length + 1 bytes whose last byte is NUL.
//
// A string owns its buffer alone; copies duplicate the bytes. There is no
// spare capacity: every change builds a new exact-size buffer. The bytes are
// treated as UTF-8 where text goes to the platform or through case mapping,
// and are opaque otherwise. Heavy text building belongs in std::string or a
// stream, turned into a TxString at the end.
//
// Positions and counts are int32. Every position-taking operation clamps what
// it is given to the text, so no call reads or writes outside the buffer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TxStringView.h"
#include "platform/WideChar.h"

class TxString {
public:
    // The empty string: length 0, one-byte buffer holding NUL.
    TxString();
    // length bytes of text; a negative length means up to the terminating NUL.
    // A null pointer gives the empty string.
    TxString(const char* text, int32_t length = -1);  // NOLINT: implicit on purpose
    TxString(const TxString& other);
    // Takes the other's buffer; the other is left with length 0 and no buffer
    // (it still reads as the empty text and may be assigned again).
    TxString(TxString&& other) noexcept;
    explicit TxString(TxStringView view);
    TxString(const std::string& text);  // NOLINT: implicit on purpose
    // Narrow conversion of UTF-16 text: each unit up to 0xFF becomes the byte
    // of the same value; any unit above 0xFF makes the result empty. The
    // pointer form stops at the first NUL unit, or takes length units when
    // length is not negative.
    explicit TxString(const platform::WString& wide);
    explicit TxString(const platform::WChar* wide, int32_t length = -1);
    // One-byte string.
    explicit TxString(char c);
    // Decimal text ("%d").
    explicit TxString(int32_t value);
    // "%g" in the "C" locale (six significant digits).
    explicit TxString(double value);
    // Digits of value in radix 2..36: a minus sign only in radix 10 (other
    // radixes show the two's-complement bits), digits above 9 in lower case.
    // Any other radix gives the empty string.
    TxString(int64_t value, int32_t radix);
    ~TxString();

    TxString& operator=(const TxString& other)
    {
        Assign(other);
        return *this;
    }
    TxString& operator=(TxString&& other) noexcept;
    TxString& operator=(TxStringView view)
    {
        AssignView(view);
        return *this;
    }
    TxString& operator=(const char* text)
    {
        AssignCStr(text);
        return *this;
    }

    int32_t Length() const { return length_; }
    bool IsEmpty() const { return length_ == 0; }
    // Always a NUL-terminated text, also for a moved-from string.
    const char* CStr() const { return buffer_ ? buffer_ : ""; }
    const char* Data() const { return CStr(); }
    operator TxStringView() const { return TxStringView(CStr(), length_); }  // NOLINT

    // Comparison, all by bytes (see TxStringView::Compare).
    static bool Equals(const TxString& a, const TxString& b);
    static bool NotEquals(const TxString& a, const TxString& b);
    // True unless the string holds exactly the bytes of text (strlen).
    static bool NotEqualsCStr(const TxString& a, const char* text);
    static bool Less(const TxString& a, const TxString& b);
    static bool Greater(const TxString& a, const TxString& b);
    static bool LessOrEqual(const TxString& a, const TxString& b);
    static bool GreaterOrEqual(const TxString& a, const TxString& b);

    // New strings holding a followed by b.
    static TxString Concat(TxStringView a, TxStringView b);
    static TxString ConcatChar(TxStringView a, char c);
    static TxString ConcatCStr(TxStringView a, const char* text);

    // In place: this string becomes itself followed by the argument.
    void Append(TxStringView other);
    void AppendChar(char c);
    TxString& operator+=(TxStringView other)
    {
        Append(other);
        return *this;
    }
    TxString& operator+=(const char* text)
    {
        Append(TxStringView(text));
        return *this;
    }
    TxString& operator+=(char c)
    {
        AppendChar(c);
        return *this;
    }

    // Copies the other's bytes; nothing happens for the same buffer.
    void Assign(const TxString& other);
    // Copies the view's bytes; nothing happens when the view is exactly this
    // string's buffer and length. The view may point into this string.
    void AssignView(TxStringView view);
    // Copies a NUL-terminated text (null: empty); the text may be this
    // string's own buffer or point into it.
    void AssignCStr(const char* text);

    // Pointer to the byte at index, clamped to [0, length] (the byte at
    // length is the terminating NUL).
    char* At(int32_t index);
    const char* At(int32_t index) const;

    // Removes count bytes at pos. A negative pos stands for the end; a
    // negative count, or one past the end, removes to the end.
    void Erase(int32_t pos, int32_t count);
    // Replaces count bytes at pos by the view's bytes. A negative pos stands
    // for the end (so Replace(-1, -1, x) appends x); a negative count, or one
    // past the end, replaces to the end. The view may point into this string.
    void Replace(int32_t pos, int32_t count, TxStringView view);
    // Replaces the first occurrence of find by replacement; leaves the string
    // unchanged when find does not occur (or is empty).
    void ReplaceFirst(TxStringView find, TxStringView replacement);
    // New buffer of length + 1 bytes keeping min(old, new) bytes, NUL at the
    // new length. Bytes past the old length are zero until the caller fills
    // them. A negative length counts as 0.
    void Resize(int32_t length);

    // First position at or after start where the whole view occurs; -1 when
    // absent, when the view is empty or start is at or past the end. A
    // negative start searches from 0.
    int32_t Find(TxStringView view, int32_t start = 0) const;
    // First position at or after start holding c, else -1.
    int32_t FindChar(char c, int32_t start = 0) const;
    // Last position at or before start holding c, else -1. start -1, or any
    // value at or past the end, searches from the last byte.
    int32_t FindLastChar(char c, int32_t start = -1) const;
    // View of count bytes from pos (count -1: to the end), clamped to the text.
    TxStringView Substr(int32_t pos, int32_t count = -1) const;

    std::string ToStdString() const;
    // UTF-16 text of the UTF-8 bytes (Utf8ToWide).
    platform::WString ToWide() const;
    // Case mapping through the engine's letter tables. Text is read as UTF-8;
    // every character the tables cover is replaced by its partner, written as
    // UTF-8; everything else (other characters, bytes that are not valid
    // UTF-8) is kept byte for byte.
    static TxString ToLower(TxStringView text);
    static TxString ToUpper(TxStringView text);

    // Path operations; a path has the form mount name, ":", rest.
    // In place: every "\" becomes "/", then every run of "/" becomes one "/".
    void NormalizeSlashes();
    // From the last "." to the end, dot included; empty when there is none.
    // The whole string is searched, not only its last component.
    TxStringView GetExtension() const;
    // After the last "/"; empty when there is none.
    TxStringView GetFileName() const;
    // Normalised copy of the bytes before the last "/"; empty when none.
    TxString GetDirectory() const;
    // Bytes before the first ":"; empty when there is none.
    TxStringView GetMountName() const;
    // Normalised copy of the bytes up to and including the first ":"; empty
    // when there is none.
    TxString GetMountPrefix() const;
    // Normalised copy of the bytes after the first ":"; without a ":", an
    // unchanged (not normalised) copy.
    TxString StripMountPrefix() const;

private:
    // Adopts buffer (length + 1 bytes, NUL-terminated) as this string's own.
    struct Adopt {};
    TxString(Adopt, char* buffer, int32_t length) noexcept : length_(length), buffer_(buffer) {}
    // Replaces this string's buffer with a fresh one holding the bytes.
    void SetBytes(const char* bytes, int32_t count);
    void Release() noexcept;

    friend class TxPath;

    int32_t length_;
    char* buffer_;
};

inline bool operator==(const TxString& a, const TxString& b) { return TxString::Equals(a, b); }
inline bool operator!=(const TxString& a, const TxString& b) { return TxString::NotEquals(a, b); }
inline bool operator==(const TxString& a, const char* b) { return !TxString::NotEqualsCStr(a, b); }
inline bool operator!=(const TxString& a, const char* b) { return TxString::NotEqualsCStr(a, b); }
inline bool operator<(const TxString& a, const TxString& b) { return TxString::Less(a, b); }
inline bool operator>(const TxString& a, const TxString& b) { return TxString::Greater(a, b); }
inline bool operator<=(const TxString& a, const TxString& b) { return TxString::LessOrEqual(a, b); }
inline bool operator>=(const TxString& a, const TxString& b) { return TxString::GreaterOrEqual(a, b); }

inline TxString operator+(const TxString& a, const TxString& b) { return TxString::Concat(a, b); }
inline TxString operator+(const TxString& a, TxStringView b) { return TxString::Concat(a, b); }
inline TxString operator+(const TxString& a, const char* b) { return TxString::ConcatCStr(a, b); }
inline TxString operator+(const char* a, const TxString& b) { return TxString::Concat(TxStringView(a), b); }
inline TxString operator+(const TxString& a, char c) { return TxString::ConcatChar(a, c); }
