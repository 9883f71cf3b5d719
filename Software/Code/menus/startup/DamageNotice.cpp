/*
 * Turns the damage reports from the platform layer into one on-screen notice and keeps it until it
 * is closed. startup_notice_open takes the reports, builds the texts and stores them in a single
 * file-wide state; the draw, text and showing calls only read that state, and startup_notice_close
 * clears it and says whether the screen leaves. Each draw measures the texts again, so their scale
 * follows the font and the room size.
 */
#include "Software/Code/menus/startup/DamageNotice.h"

#include <algorithm>
#include <vector>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "platform/KeptFile.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::VariableId;

// What each kept file is to the player, and what the game did when it was
// damaged: with nothing of it kept, and with part of it kept.
struct DamagedFileText {
    const char* file;
    const char* what;
    const char* nothingKept;
    const char* partlyKept;
};
constexpr DamagedFileText kDamagedFileTexts[] = {
    {"savedata.vfs", "The saved progress", "The game starts without it.",
     "The game keeps what it could read and starts without the rest."},
    {"controls.dat", "The controls file", "The bindings were reset to their defaults.",
     "The bindings it could not read were reset to their defaults."},
};
// The fallback for a file name not in the table; its own file field is never compared.
constexpr DamagedFileText kAnyDamagedFile = {"", "The file", "The game starts without it.",
                                             "The game keeps what it could read."};

constexpr const char* kNoticePrompt = "CONTINUE";
// Each text's share of the room's width and height at most.
constexpr double kNoticeWidthShare = 0.9;
constexpr double kNoticeHeadingHeightShare = 0.2;
constexpr double kNoticeBodyHeightShare = 0.4;
constexpr double kNoticePromptHeightShare = 0.12;

// Open and close both replace this whole, so no text or flag carries over from one notice to the
// next.
struct NoticeState {
    StartupNoticeText text;
    bool showing = false;
    bool leaveAfter = false;
};
NoticeState g_startupNotice;

const DamagedFileText& text_of_file(const std::string& file)
{
    for (const DamagedFileText& text : kDamagedFileTexts)
        if (file == text.file) return text;
    return kAnyDamagedFile;
}

// A damage's lines: what was damaged, what the game did, where its bytes
// are.
std::string damage_lines(const platform::DamageNotice& damage)
{
    // For controls.dat, partly kept, with no outcome and no copy, the result is: The controls file
    // (controls.dat) is damaged.#The bindings it could not read were reset to their defaults.#It
    // cannot be moved aside, so the game saves nothing over it.
    const DamagedFileText& text = text_of_file(damage.file);
    std::string lines = std::string(text.what) + " (" + damage.file + ") is damaged.#";
    // An outcome sent with the damage wins over the table's sentences.
    if (!damage.outcome.empty()) lines += damage.outcome;
    else lines += damage.partlyKept ? text.partlyKept : text.nothingKept;
    lines += "#";
    if (damage.keptAs.empty()) lines += "It cannot be moved aside, so the game saves nothing over it.";
    else lines += "Its bytes are kept in " + platform::FileNameOf(damage.keptAs) + ".";
    return lines;
}

double notice_room_width() { return gml::value_number(&gml::room_width_global()); }
double notice_room_height() { return gml::value_number(&gml::room_height_global()); }

void notice_font(FontId font) { gml::draw_set_font(Value(qwv2::catalogue::ToIndex(font))); }

// Serves string_width and string_height alike. Both measure in the current font, so notice_font
// has to be called first.
double notice_measure(gml::GMLValue* (*measure)(gml::GMLValue*, const gml::GMLValue*), const Value& text)
{
    Value size;
    measure(size.get(), text.get());
    return gml::value_number(size.get());
}

// The scale at which the text, in the current font, fits its share of the
// room; never above its own size.
double notice_fit(const Value& text, double heightShare)
{
    const double width = notice_measure(&gml::string_width, text);
    const double height = notice_measure(&gml::string_height, text);
    double scale = 1.0;
    // The tests keep a text of no width or height from dividing by zero. In a room 640 wide, a
    // text 1152 wide gets 0.9 * 640 / 1152 = 0.5; if its height would allow 0.75, the smaller 0.5
    // wins and both limits hold.
    if (width > 0) scale = std::min(scale, kNoticeWidthShare * notice_room_width() / width);
    if (height > 0) scale = std::min(scale, heightShare * notice_room_height() / height);
    return scale;
}

// The text centred at (x, y) at scale, upper corners in one colour and
// lower ones in another.
void notice_text(double x, double y, const Value& text, double scale, double upper, double lower)
{
    gml::draw_text_transformed_colour(Value(x), Value(y), text.get(), Value(scale), Value(scale), Value(0),
                                      Value(upper), Value(upper), Value(lower), Value(lower), Value(1));
}

// A text drawn as the screen draws its title: its colours, a black shadow
// and the highlight over it, offset by `lift` pixels up and left.
void notice_layered(double x, double y, const Value& text, double scale, double colour, double shade, double w,
                    double lift)
{
    notice_text(x, y, text, scale, colour, shade);
    // At a lift of 1 the black copy would fall exactly on the first layer and hide it, so it is
    // left out; at a lift of 3 it sits at (x - 2, y - 2), one pixel behind the highlight.
    if (lift > 1) notice_text(x - lift + 1, y - lift + 1, text, scale, kBlack, kBlack);
    notice_text(x - lift, y - lift, text, scale, merge_colour(kYellow, kWhite, w), merge_colour(kOrange, kYellow, w));
}

}  // namespace

bool startup_notice_open(bool leaveAfter)
{
    g_startupNotice = NoticeState{};
    const std::vector<platform::DamageNotice> damages = platform::TakeDamageNotices();
    g_startupNotice.showing = !damages.empty();
    g_startupNotice.leaveAfter = leaveAfter;
    // With nothing to show, the stored leaveAfter has no effect, since startup_notice_close also
    // asks for showing.
    if (!g_startupNotice.showing) return false;
    StartupNoticeText& text = g_startupNotice.text;
    text.heading = damages.size() == 1 ? "DAMAGED FILE" : "DAMAGED FILES";
    for (const platform::DamageNotice& damage : damages) {
        // Two breaks leave a blank line between one damage and the next.
        if (!text.body.empty()) text.body += "##";
        text.body += damage_lines(damage);
    }
    text.prompt = kNoticePrompt;
    return true;
}

bool startup_notice_showing() { return g_startupNotice.showing; }

StartupNoticeText startup_notice_text() { return g_startupNotice.text; }

void startup_notice_draw(gml::GMLInstance* self)
{
    if (!g_startupNotice.showing) return;
    const StartupNoticeText& text = g_startupNotice.text;
    // Swings between 0 and 1 with phase in degrees; phase is only read here, so the caller has to
    // advance it.
    const double w = 0.5 + 0.5 * cosd(get(self, VariableId::phase));
    const double x = notice_room_width() / 2;
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));

    const Value heading(text.heading), body(text.body), prompt(text.prompt);
    notice_font(FontId::font_91);
    notice_layered(x, notice_room_height() / 4, heading, notice_fit(heading, kNoticeHeadingHeightShare),
                   merge_colour(kRed, kFuchsia, w), merge_colour(kMaroon, kRed, w), w, 3);
    notice_font(FontId::fntOptionsNote);
    notice_layered(x, notice_room_height() / 2, body, notice_fit(body, kNoticeBodyHeightShare),
                   merge_colour(kRed, kOrange, w), merge_colour(kMaroon, kRed, w), w, 1);
    notice_font(FontId::font_89);
    notice_layered(x, 0.75 * notice_room_height(), prompt, notice_fit(prompt, kNoticePromptHeightShare),
                   merge_colour(kRed, kFuchsia, w), merge_colour(kMaroon, kRed, w), w, 3);
    // Alignment is global drawing state, so it is set back to left and top for whatever draws
    // next.
    gml::draw_set_halign(Value(0));
    gml::draw_set_valign(Value(0));
}

bool startup_notice_close()
{
    // Read before the reset, which clears both flags.
    const bool leave = g_startupNotice.showing && g_startupNotice.leaveAfter;
    g_startupNotice = NoticeState{};
    return leave;
}
