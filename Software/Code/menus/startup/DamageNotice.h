// The notice of a damaged file, shown by the start-up choice screen before
// its choice (or, on a start that asks nothing, before it leaves): the files
// the start found damaged (the save store, the controls), what the game did
// with each and the name of the copy of its bytes, with CONTINUE under them.
// The damages come from platform::TakeDamageNotices, so each is shown once,
// on the start that found it. Enter, a left click or a pad's accept goes on.
#pragma once

#include <string>

namespace gml {
class GMLInstance;
}  // namespace gml

// The notice's texts as drawn: the heading (font 91), the lines of every
// damage joined by the line break "#" (font 90) and the prompt (font 89).
struct StartupNoticeText {
    std::string heading;
    std::string body;
    std::string prompt;
};

// Takes the damages told since the last start; true when there is one to
// show, which then shows until startup_notice_close. leaveAfter: whether
// the screen goes on to the next room once the notice is closed (a start
// that asks nothing), rather than to its choice.
bool startup_notice_open(bool leaveAfter);
bool startup_notice_showing();
// The texts of the notice showing (empty when none shows).
StartupNoticeText startup_notice_text();
// Draws the notice in the screen's colours, pulsing with the caller's
// phase, each text fitted to the room's width.
void startup_notice_draw(gml::GMLInstance* self);
// Closes the notice; answers whether the screen now leaves for the next
// room.
bool startup_notice_close();
