// The game's application in this process on content that the content tool
// writes from a description: the data archive in the content folder and in
// the working folder, the registrations handed to the runtime by the test,
// the runtime's pools given back after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/GameObjects.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/program/QWV2Application.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/CreationCodeKeys.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/CreationCode.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace demoapp {

enum class RoomsTable { Whole, Missing, Truncated };

inline std::string quoted(const std::string& text) { return "'" + text + "'"; }

inline bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

inline std::string content_tool()
{
    std::string folder(RK_SOURCE_DIR);
    folder.append("/tools/content/");
    return folder;
}
// A file of the content tool. Appended, not added: GCC 12 at -O3 takes an
// added literal for an oversized copy once the tool's folder is inlined.
inline std::string content_tool_file(const char* name)
{
    std::string path = content_tool();
    path.append(name);
    return path;
}

// Whether the archive keeps the entry that marks it as the content tool's.
enum class Marker { Kept, Removed };

// The tables of the description (a JSON file) as the program finds them, the
// rooms table whole, left out or cut to half its bytes; without the content
// tool's marker, the archive is as other content would be. The content tool
// writes the archives of whole tables itself, in the same run (with
// QWV2_CONTENT_CACHE set it reads the tables of a description of its own
// folder from the cache: the tests that open the demo do so case by case).
inline void write_content(const filetest::TempFolder& folder, const std::string& description, RoomsTable rooms,
                          Marker marker = Marker::Kept)
{
    const std::string tables = folder / "tables";
    const std::string archives[] = {folder / "Content/qwv2_data_desktop.wad", folder / "qwv2_data_desktop.wad"};
    const bool whole = rooms == RoomsTable::Whole && marker == Marker::Kept;
    filetest::MakeDirectory(folder / "Content");
    // Appended, not added: GCC 12 at -O3 takes the sum for an oversized copy.
    std::string build = quoted(RK_PYTHON);
    build.append(" ").append(quoted(content_tool_file("content_set.py"))).append(" build --json ");
    build.append(quoted(description)).append(" --out ").append(quoted(tables));
    if (whole)
        for (const std::string& archive : archives) build.append(" --archive ").append(quoted(archive));
    ASSERT_TRUE(run(build));
    if (whole) return;
    const std::string roomsFile = tables + "/GL/qwv2_rooms.bin";
    if (rooms == RoomsTable::Missing) std::remove(roomsFile.c_str());
    if (rooms == RoomsTable::Truncated) {
        std::string bytes = filetest::ReadFile(roomsFile).value_or("");
        filetest::WriteFile(roomsFile, bytes.substr(0, bytes.size() / 2));
    }
    if (marker == Marker::Removed) {
        std::string markerFile = tables + "/";
        markerFile.append(qwv2::catalogue::kGeneratedContentMarker);
        ASSERT_EQ(std::remove(markerFile.c_str()), 0);
    }
    for (const std::string& archive : archives)
        ASSERT_TRUE(run(quoted(RK_PYTHON) + " " + quoted(content_tool_file("wad.py")) + " wad --out " +
                        quoted(archive) + " --dir " + quoted(tables)));
}

// The application over content written before Open; Register hands the
// test's registrations to the runtime, and they are taken back after it.
class DemoApp {
protected:
    void Open(const filetest::TempFolder& folder)
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) roots_[kind] = TxFileSystem::GetRootPath(kind);
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, TxString(""), true);
        here_ = std::make_unique<filetest::WorkingDirectory>(folder.Path());
        // The C library's generator as a new process has it. The game runs
        // on the test's own thread, whose generator an earlier game of the
        // process (an earlier case, an earlier start in this case) left
        // wherever it stopped; the screens a test passes through before it
        // seeds the generator draw from it, and what they draw reaches the
        // rooms after.
        platform::CSrand(1);
        register_qwv2_game_hooks();
        app_ = std::make_unique<QWV2Application>();
        gml::RunekilnApplication::SetInstance(app_.get());
        app_->SetLoadingScreenSeconds(0.0);
    }

    // The demo description's content written into the folder, the game's
    // own registrations given to the runtime, and the application over them
    // with the native state a new process has. That state outlives a game's
    // end: the first-load flag an earlier test's game cleared would send this
    // start-up through the restart room, so that the room is entered a tick
    // later and its instances draw other numbers from the seeded generator.
    void OpenDemo(const filetest::TempFolder& folder)
    {
        ASSERT_NO_FATAL_FAILURE(write_content(folder, content_tool_file("demo.json"), RoomsTable::Whole));
        qwv2::progress::reset_native_state();
        ASSERT_TRUE(qwv2::register_game_events(qwv2::game_subsystems()));
        Open(folder);
    }

    void Close()
    {
        if (app_) {
            app_->Shutdown();
            gml::RunekilnApplication::SetInstance(nullptr);
            app_.reset();
        }
        here_.reset();
        gml::event_registrations_set({});
        gml::creation_code_set({});
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, roots_[kind], true);
        // The game's end freed the value pools: values made over them are
        // forgotten before the pools come back for the tests after this one.
        gml::GlobalVariables& globals = gml::global_variables();
        delete[] globals.values;
        globals.values = nullptr;
        globals.count = 0;
        for (int32_t i = 0; i < gml::kEmptyArrayGlobalCount; ++i) gml::value_clear(&gml::empty_array_global(i));
        gml::value_clear(&gml::working_directory_global());
        gml::value_clear(&gml::empty_string_global());
        gml::create_runtime_pools();
        gml::create_slot_table_pool();
    }

    // One tick as the main loop runs it, and ticks until done (at most the
    // limit); whether it is done.
    void Tick()
    {
        app_->UpdateServices();
        app_->Frame();
        app_->Step();
        app_->EndFrame();
    }
    bool TickUntil(const std::function<bool()>& done, int limit)
    {
        for (int i = 0; i < limit && !done(); ++i) Tick();
        return done();
    }

    // The application started and, after the start-up's own room changes,
    // the room entered, with the C library's generator seeded with 1;
    // whether it was entered.
    bool StartInRoom(int32_t room)
    {
        if (app_->Init() != 1) return false;
        Tick();
        platform::CSrand(1);
        for (int32_t i = 0; i < 10 && Current() != room; ++i) {
            GoTo(room);
            Tick();
        }
        return Current() == room;
    }

    // The mouse of the desktop input, a button pressed for one tick, and an
    // instance moved.
    static TxPCInputManager* Input() { return dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()); }
    void Press(int32_t button)
    {
        Input()->SetMouseButton(button);
        Tick();
        Input()->ClearMouseButton(button);
    }
    static void Place(gml::GMLInstance* instance, double x, double y)
    {
        gml::script::set(instance, gml::script::Builtin::x, x);
        gml::script::set(instance, gml::script::Builtin::y, y);
    }

    static std::vector<int32_t> Live()
    {
        std::vector<int32_t> ids;
        for (gml::GMLInstanceCore* c = gml::InstanceManager::Instance()->ByObject().Head(); c; c = c->nextByObject)
            if (c->IsLive()) ids.push_back(c->id);
        return ids;
    }
    // How many paths are live (ids below 4096).
    static int LivePaths()
    {
        int live = 0;
        for (int path = 0; path < 4096; ++path) {
            gml::script::Value exists;
            gml::path_exists(exists.out(), gml::script::Value(path));
            if (exists.Number() != 0) ++live;
        }
        return live;
    }
    static int32_t Current()
    {
        gml::ResidentRoom* room = gml::RoomManager::Instance()->CurrentRoom();
        return room ? room->roomIndex : -1;
    }
    // The live instances of the object and its descendants, and where an
    // instance stands.
    template <class Object>
    static std::vector<gml::GMLInstance*> Instances(Object object)
    {
        std::vector<gml::GMLInstance*> found;
        gml::script::with_object(object, [&found](gml::GMLInstance* i) { found.push_back(i); });
        return found;
    }
    static double X(gml::GMLInstance* i) { return gml::script::get(i, gml::script::Builtin::x); }
    static double Y(gml::GMLInstance* i) { return gml::script::get(i, gml::script::Builtin::y); }
    // A file of the save data as the program left it; none when missing.
    static std::optional<std::string> SaveFile(const char* name)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString((std::string("savedata:") + name).c_str()), kTxFileRead, true);
        if (!file || !file->IsReady()) return std::nullopt;
        std::string out(static_cast<size_t>(file->GetSize()), '\0');
        if (!out.empty()) out.resize(file->Read(out.data(), static_cast<uint32_t>(out.size())));
        return out;
    }
    // A level's floors taken down to the one with its exit zone, as a
    // player clears them: each floor's enemies and knocked-down enemies
    // destroyed through the runtime, then the player stood on the stair
    // whose arrow shows until the next floor is entered. At most `stairs`
    // are taken; whether the exit zone's floor was reached or that many
    // stairs were taken (a floor without a stair that opens stops it).
    bool TakeTheStairsDown(int stairs = 4)
    {
        using qwv2::catalogue::ObjectId;
        for (int floor = 0; floor < stairs; ++floor) {
            if (gml::script::exists(ObjectId::objExitZone)) return true;
            for (ObjectId kind : {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objExtraHostile})
                for (gml::GMLInstance* enemy : Instances(kind)) gml::instance_destroy(enemy);
            gml::GMLInstance* stair = nullptr;
            const auto armed = [&stair] {
                for (gml::GMLInstance* exit : Instances(ObjectId::objLevelExitTrigger))
                    if (gml::script::get(exit, qwv2::catalogue::VariableId::in_control) == 1.0) stair = exit;
                return stair != nullptr;
            };
            gml::GMLInstance* player = gml::script::first_instance(ObjectId::objPlayerParent);
            if (player == nullptr || !TickUntil(armed, 10)) return false;
            // A player just carried in walks on until its alarm gives it
            // back its control; until then a stair only marks itself spent.
            const auto arrived = [player] { return gml::value_number(player->Slot(gml::kVarPersistent)) == 0.0; };
            if (!TickUntil(arrived, 60)) return false;
            const int32_t here = Current();
            // The middle of the stair's strip, a 16-pixel mask from its corner.
            Place(player, X(stair) + 8 * gml::script::get(stair, gml::script::Builtin::image_xscale),
                  Y(stair) + 8 * gml::script::get(stair, gml::script::Builtin::image_yscale));
            if (!TickUntil([here] { return Current() != here; }, 300)) return false;
        }
        return true;
    }
    static void GoTo(int32_t room)
    {
        gml::GMLValue value;
        gml::value_init_real(&value, room);
        gml::room_set(&value);
    }

    std::unique_ptr<filetest::WorkingDirectory> here_;
    std::unique_ptr<QWV2Application> app_;
    TxString roots_[kTxMountKindCount];
};

// A test of the demo content in this process: the program opened over the
// demo description's content in a folder of its own before each test, and
// closed after it.
class DemoTest : public ::testing::Test, protected DemoApp {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenDemo(folder_)); }
    void TearDown() override { Close(); }

    filetest::TempFolder folder_;
};

}  // namespace demoapp
