// A small bitmap font description for the text tests: every printable
// ASCII character is 1 + (code % 5) pixels wide and 10 high, lies at
// x = code on a 128 × 64 page, advances its width plus 1 and sits 1 pixel
// below the line top; "a" then "b" kern by -2; lines are 12 high. There is
// no glyph for code 10.
#pragma once

#include <string>

namespace rk_test {

inline int32_t fixture_advance(char c) { return 2 + c % 5; }

inline std::string layout_font_xml(bool withPercent = true)
{
    std::string chars;
    int count = 0;
    for (int code = 32; code < 127; ++code) {
        if (code == '%' && !withPercent) continue;
        const int width = 1 + code % 5;
        chars += "<char id=\"" + std::to_string(code) + "\" x=\"" + std::to_string(code) + "\" y=\"0\" width=\"" +
                 std::to_string(width) + "\" height=\"10\" xoffset=\"0\" yoffset=\"1\" xadvance=\"" +
                 std::to_string(width + 1) + "\"/>";
        ++count;
    }
    return "<font><common lineHeight=\"12\" scaleW=\"128\" scaleH=\"64\"/><chars count=\"" + std::to_string(count) +
           "\">" + chars +
           "</chars><kernings count=\"1\"><kerning first=\"97\" second=\"98\" amount=\"-2\"/></kernings></font>";
}

}  // namespace rk_test
