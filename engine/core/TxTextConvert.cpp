/*
 * Converts text between UTF-8 bytes and UTF-16 units, and narrows units to single bytes.
 * Utf8ToWide gathers one value per character and hands it to EmitCodePoint, which alone decides
 * whether it is dropped, written as one unit or split in two.
 */
#include "engine/core/TxTextConvert.h"

namespace {

constexpr uint32_t kMaxCodePoint = 0x10FFFF;
// Stands for a value that has already grown past the last code point, so
// that further continuation bytes cannot wrap it back into range.
constexpr uint32_t kOutOfRange = 0xFFFFFFFF;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void EmitCodePoint(uint32_t value, platform::WString& out)
{
    if (value > kMaxCodePoint) return;
    if (value >= 0xD800 && value <= 0xDFFF) return;
    if (value > 0xFFFF) {
        // For 0x1F600, v is 0xF600; its upper bits give 0xD83D and its low ten bits 0xDE00.
        const uint32_t v = value - 0x10000;
        out.push_back(static_cast<platform::WChar>(0xD800 + (v >> 10)));
        out.push_back(static_cast<platform::WChar>(0xDC00 + (v & 0x3FF)));
        return;
    }
    out.push_back(static_cast<platform::WChar>(value));
}

}  // namespace

platform::WString Utf8ToWide(const char* bytes, int32_t count)
{
    platform::WString out;
    if (bytes == nullptr || count <= 0) return out;
    // No character yields more units than it has bytes, so this reservation is enough.
    out.reserve(static_cast<size_t>(count));
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    uint32_t value = 0;
    for (int32_t i = 0; i < count; ++i) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            value = b;
        } else if (b <= 0xBF) {
            // The limit is 0x43FF, the largest value that still fits after another six bits.
            // kOutOfRange lies above it too, so it persists until EmitCodePoint drops it.
            value = value > (kMaxCodePoint >> 6) ? kOutOfRange : (value << 6) | (b & 0x3F);
        } else if (b <= 0xDF) {
            value = b & 0x1F;
        } else if (b <= 0xEF) {
            value = b & 0x0F;
        } else {
            value = b & 0x07;
        }
        // The bytes E2 82 AC build 0x2, 0x82, then 0x20AC, emitted once no continuation byte
        // follows. The next byte therefore starts a new value, and value needs no reset.
        if (i + 1 < count && IsContinuation(p[i + 1])) continue;
        EmitCodePoint(value, out);
    }
    return out;
}

bool WideToNarrow(const platform::WChar* units, int32_t count, std::string& out)
{
    out.clear();
    if (units == nullptr) return true;
    if (count < 0) {
        count = 0;
        while (units[count] != 0) ++count;
    }
    out.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        if (units[i] > 0xFF) {
            // Drops the bytes already converted, so a failure leaves no partial text.
            out.clear();
            return false;
        }
        out.push_back(static_cast<char>(units[i]));
    }
    return true;
}

void AppendUtf8(uint32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // 0x20AC is split into 4, 6 and 6 bits, giving E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
