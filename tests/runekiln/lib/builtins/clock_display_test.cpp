/*
 * Checks numeric built-ins against values worked out by hand: tick counts turned into microseconds
 * and milliseconds, the desktop size, a vector stretched to a square, and window settings decoded
 * from bytes and matched to a list of modes. The desktop size and the sine table are shared state,
 * so a test sets them before it calls the code that reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BuiltinTestValues.h"
#include "engine/core/TxSineTable.h"
#include "engine/graphics/TxDesktopRect.h"
#include "runekiln/lib/builtins/DisplayBuiltins.h"
#include "runekiln/lib/builtins/OptionsWindowSettings.h"
#include "runekiln/lib/builtins/StretchToSquare.h"
#include "runekiln/lib/builtins/TickClock.h"
#include "runekiln/lib/core/RequestGlobals.h"

namespace gml {
namespace {

using test::Result;
using test::Val;

TEST(TickClock, ProductDoesNotOverflowAndConvertsExactly)
{
    // 4294967295 is the largest 32-bit count. Times 1000 it needs 42 bits, so a product taken in
    // 32 bits would wrap.
    EXPECT_EQ(tick_clock_microseconds_at(4294967295u), 4294967295000ull);
    EXPECT_EQ(tick_clock_milliseconds(tick_clock_microseconds_at(4294967295u)), 4294967295.0);
    EXPECT_EQ(tick_clock_milliseconds(tick_clock_microseconds_at(1234u)), 1234.0);

    // The current-time global follows the clock (two reads a moment apart).
    uint64_t before = TickClockMicroseconds();
    store_current_time();
    uint64_t after = TickClockMicroseconds();
    double stored = value_number(&current_time_global());
    if (after >= before) {  // no 32-bit wrap in between
        EXPECT_GE(stored, tick_clock_milliseconds(before));
        EXPECT_LE(stored, tick_clock_milliseconds(after));
    }
}

TEST(DisplayBuiltins, DesktopSizeAndEmptyVideoCapture)
{
    TxSetDesktopSize(2560, 1440);
    Result r;
    display_get_width(r.out());
    EXPECT_EQ(r.Number(), 2560.0);
    display_get_height(r.out());
    EXPECT_EQ(r.Number(), 1440.0);
    // Puts the shared size back to 0 by 0, so later tests do not read 2560 by 1440.
    TxSetDesktopSize(0, 0);

    Val text("file.avi"), n(30), array(1);
    value_set_real(value_element(array.get(), 2), 5);
    // Counted once the arguments exist, so the comparison below sees only nodes the two calls took
    // or gave back.
    size_t nodes = test::nodes_in_use();
    video_capture_start(r.out(), text.get(), n.get(), array.get());
    EXPECT_EQ(r.Number(), 0.0);
    video_capture_call(r.out(), text.get());
    EXPECT_EQ(r.Number(), 0.0);
    EXPECT_EQ(test::nodes_in_use(), nodes);  // the caller's values are untouched
    EXPECT_EQ(text.Text(), "file.avi");
}

TEST(StretchToSquare, ScalesToTheSquareEdge)
{
    TxFillSineTable();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // (p, q) goes in and (x, y) is expected. The length of (1, 1) is 1.414 and becomes the reach
    // along each axis, giving (1.414, 1.414); (0, -2) lies on an axis and stays as it is.
    struct Case {
        double p, q, x, y;
    } cases[] = {
        {1, 0, 1, 0},
        {0, -2, 0, -2},
        {1, 1, std::sqrt(2.0), std::sqrt(2.0)},  // the diagonal reaches the corner
        {-3, 3, -3 * std::sqrt(2.0), 3 * std::sqrt(2.0)},
        {0, 0, 0, 0},
        {nan, 1, 0, 0},  // no region: (0, 0)
    };
    // Within the table's resolution of one step (2 pi / 4096).
    for (const Case& c : cases) {
        StretchedVector v = stretch_to_square(c.p, c.q);
        EXPECT_NEAR(v.x, c.x, 5e-3) << c.p << "," << c.q;
        EXPECT_NEAR(v.y, c.y, 5e-3) << c.p << "," << c.q;
    }
}

TEST(OptionsWindowSettings, DecodeAndChoice)
{
    // Four little-endian 32-bit words: A0 05 is 0x05A0 = 1440, 84 03 is 0x0384 = 900, then 0 and
    // 2.
    const uint8_t file[16] = {0xA0, 0x05, 0, 0, 0x84, 0x03, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    WindowSettingsWords w = decode_window_settings(file, sizeof(file));
    EXPECT_EQ(w.width, 1440);
    EXPECT_EQ(w.height, 900);
    EXPECT_EQ(w.third, 0);
    EXPECT_EQ(w.mode, 2);
    // A short file keeps the defaults for the words it lacks; no file at all
    // gives every default.
    WindowSettingsWords shortFile = decode_window_settings(file, 6);
    // Six bytes hold the whole width but only half of the height word, so the height stays at 768
    // although its two bytes alone would read 900.
    EXPECT_EQ(shortFile.width, 1440);
    EXPECT_EQ(shortFile.height, 768);
    EXPECT_EQ(shortFile.mode, -1);

    // The expected choices number the modes without the 800 entries: 1024 is 0 and 1440, at index
    // 4, is 2. A width of 800, or one not listed such as 1366, gives -1.
    const int32_t modes[] = {800, 1024, 1280, 800, 1440, 1920};
    struct Case {
        int32_t width, mode;
        int32_t resolution, windowMode;
    } cases[] = {
        {1440, 0, 2, 1}, {1024, 1, 0, 0}, {800, -1, -1, 0}, {1920, 5, 3, 2}, {1366, 2, -1, 2},
    };
    for (const Case& c : cases) {
        WindowSettingsWords words;
        words.width = c.width;
        words.mode = c.mode;
        OptionsWindowChoice choice = options_window_choice(words, modes, 6);
        EXPECT_EQ(choice.resolutionChoice, c.resolution) << c.width;
        EXPECT_EQ(choice.windowMode, c.windowMode) << c.mode;
    }
    // A missing file: window mode 0 (mode -1) and the third word 1.
    OptionsWindowChoice missing = options_window_choice(decode_window_settings(nullptr, 0), nullptr, 0);
    EXPECT_EQ(missing.windowMode, 0);
    EXPECT_EQ(missing.thirdWord, 1.0);
    EXPECT_EQ(missing.resolutionChoice, -1);
}

}  // namespace
}  // namespace gml
