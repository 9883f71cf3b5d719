// The demo content with the editor's music tracks in its archive, for the
// tests that work in the editor's room: the demo content has no music, and
// the editor's create names a missing track in a message box. The pointer
// is put on a point of the room as a user moves the mouse there.
#pragma once

#include <string>

#include "Software/Code/DemoApp.h"
#include "Software/Code/editor/level_editor/EditorTables.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"

namespace demoapp {

class DemoEditorRoom : public DemoTest {
protected:
    static constexpr int32_t kEditorRoom = 1;

    void SetUp() override
    {
        DemoTest::SetUp();
        if (HasFatalFailure()) return;
        const std::string tables = folder_ / "tables";
        for (const qwv2::editor::EditorTrack& track : qwv2::editor::editor_tracks()) {
            const std::string path = music_track_path(track.file).substr(std::string("archive:").size());
            filetest::MakeDirectory(tables + "/Music");
            filetest::WriteFile(tables + "/" + path, "OggS");
        }
        for (const std::string& archive :
             {folder_ / "Content/qwv2_data_desktop.wad", folder_ / "qwv2_data_desktop.wad"})
            ASSERT_TRUE(run(quoted(RK_PYTHON) + " " + quoted(content_tool_file("wad.py")) + " wad --out " +
                            quoted(archive) + " --dir " + quoted(tables)));
    }

    // The pointer on the window's point that shows the room point.
    static void PointAt(double x, double y)
    {
        const gml::ScreenPoint screen = gml::room_to_screen({x, y}, 0);
        Input()->SetMousePosition(static_cast<float>(screen.x), static_cast<float>(screen.y));
        gml::InputManager::Instance()->FollowPointer();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) Tick();
    }
};

}  // namespace demoapp
