// Coming back from a test play: the export keeps a copy of the level the
// editor shows (its floor and settings in the files' form, the level's file
// and floor, the factions the settings allow), and the editor entered again
// after that test play loads the copy instead of starting a new level.
//
// The copy goes with the play room the export made: a game restart, the way
// every fresh start of the editor goes, clears the global that names that
// room, so a fresh start still starts afresh.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::editor {

// Keeps the copy of what the editor shows; the export calls it first.
void testplay_keep_editor(gml::GMLInstance* editor);
// Whether the editor now being made comes back from a test play.
bool testplay_return_pending();
// Loads the kept copy into the editor, at its floor and with its file, and
// forgets it; false (a message shown) when there is none or it is refused.
bool testplay_restore_editor(gml::GMLInstance* editor);

}  // namespace qwv2::editor
