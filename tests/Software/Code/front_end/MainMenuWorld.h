// The main menu with its events as the game registers them (the front end's
// table), over the save-data store (HOME in a fresh temporary folder),
// surfaces on a fake graphics back-end, the runtime's audio manager on a
// test output, and a room table holding the menu's room and every room its
// rows lead to. Keys and clicks reach the menu through its key-press and
// mouse events (event_perform), as the input events deliver them; a tick
// runs the draw, then the step, as the loop does.
#pragma once

#include "Software/Code/shared_scripts/ChoiceWorld.h"

#include <optional>
#include <string>
#include <vector>

#include "Software/Code/app/Registration.h"
#include "Software/Code/front_end/MainMenuDraw.h"
#include "Software/Code/front_end/MainMenuStep.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/render/RenderTestDoubles.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "support/FmodTestOutputs.h"

namespace qwv2 {
// Declared by hand for Options, which copies the registered events out of this table instead of
// naming handlers one by one.
SubsystemTables front_end_registrations();
}  // namespace qwv2

namespace mainmenutest {

using namespace choicetest;
using gml::script::Value;

// A test calls Open for the menu, drives it with Press, Click and Tick, then reads the outcome
// through Rows, the Global readers, RoomRequest, EndRequested or the store helpers. SetUp changes
// process-wide state (root paths, the audio output factory), which TearDown puts back.
class MainMenuWorld : public ChoiceWorld {
protected:
    static constexpr double kMenuWidth = 640;
    static constexpr double kMenuHeight = 360;

    gml::HeadlessOptions Options() override
    {
        // events_ has to be filled before lists_[0] is built from it, or the list would hold no
        // handlers.
        for (const qwv2::EventEntry& entry : qwv2::front_end_registrations().events)
            events_.push_back(entry.registration);
        lists_[0] = {"main menu test", events_, {}};
        gml::HeadlessOptions options = ChoiceWorld::Options();
        options.graphics = true;
        options.fileHandles = options.surfaces = options.audio = options.saves = true;
        options.roomWidth = kMenuWidth;
        options.roomHeight = kMenuHeight;
        // The init capture copies the base world's table function before the assignment replaces
        // it, so the new function can run the old one first and then add the rooms.
        options.tables = [objects = options.tables](gml::ResourceDatabase& data) {
            objects(data);
            const RoomId ids[] = {RoomId::rmMenuHome,
                                  RoomId::rmFirstLevelRoom,
                                  RoomId::rmFirstLevelEntryRoom,
                                  RoomId::rmNewGameFirstRoom,
                                  RoomId::rmContinueRoom,
                                  RoomId::rmNewGameChosenRoom,
                                  RoomId::rmOptionsRoom,
                                  RoomId::room_2};
            // The records are made at their full number and filled in place; order repeats the
            // room indexes in the same sequence as ids. A new menu row that leads elsewhere needs
            // its room added to ids.
            std::vector<gml::RoomRecord> rooms(std::size(ids));
            std::vector<int32_t> order;
            for (size_t i = 0; i < rooms.size(); ++i) {
                rooms[i].roomIndex = static_cast<int16_t>(ToIndex(ids[i]));
                rooms[i].width = static_cast<int32_t>(kMenuWidth);
                rooms[i].height = static_cast<int32_t>(kMenuHeight);
                rooms[i].speed = 60;
                order.push_back(ToIndex(ids[i]));
            }
            data.SetRoomTable(std::move(rooms), order);
        };
        options.events = lists_;
        return options;
    }

    void SetUp() override
    {
        // The root paths outlive a single test, so they are saved before the next line changes
        // one, and TearDown writes them back.
        for (int kind = 0; kind < kTxMountKindCount; ++kind) roots_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        // The output factory goes in before the base SetUp and comes out after the base TearDown,
        // so it is in place for as long as the base world stands. pull_ is passed by address to
        // receive the output.
        audiotest::InstallTestOutputs(44100, 1, &pull_, [] { return 0.0; });
        ChoiceWorld::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the lines below would run on a half-built world.
        if (HasFatalFailure()) return;
        SetView(0, 0, kMenuWidth, kMenuHeight, 0);
        TxFileSystem::Create<TxPCFileSystem>();
        // The mount is asked of the file system created just above, and is waited for here so that
        // a test can write a save before it opens the menu.
        store_ = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        ASSERT_TRUE(store_ && store_->WaitUntilAvailable());
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        // Makes the slot hold text from the start, since GlobalText answers "<not a string>" for a
        // slot that holds none.
        gml::value_set_string(Global(GlobalSlot::music_track), TxString(""));
    }

    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objMainMenu, ObjectId::objMenuBackdropDrifter, ObjectId::objMenuSkyDrifter})
            Clear(object);
        // Queued drawing is finished before the store, the file system and the base world are
        // taken down under it.
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        // The fixture's own reference to the mount is dropped while the file system still exists.
        store_.Release();
        TxFileSystem::Destroy();
        ChoiceWorld::TearDown();
        FMOD::SetOutputFactory(nullptr);
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, roots_[kind], true);
    }

    static TxString StorePath(const std::string& name) { return TxString(("savedata:" + name).c_str()); }
    // Tests for a file by opening it for reading, so a file that is there but cannot be made ready
    // counts as absent.
    static bool StoreHas(const std::string& name)
    {
        TxPointer<TxFile> file = TxFile::Open(StorePath(name), kTxFileRead, true);
        return file && file->IsReady();
    }
    // Empty bytes still open and close the file, just without a Write call. A failed open is a
    // fatal failure that returns from this helper alone; the calling test carries on unless it
    // checks.
    static void Write(const std::string& name, const std::string& bytes)
    {
        TxPointer<TxFile> file = TxFile::Open(StorePath(name), kTxFileWrite, true);
        ASSERT_TRUE(file && file->IsReady()) << name;
        if (!bytes.empty()) file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        file->Close();
    }

    // EXPECT is used because a fatal assertion cannot return from a function with a result; on
    // failure the caller receives the null pointer.
    gml::GMLInstance* Open()
    {
        gml::GMLInstance* menu = Create(ObjectId::objMainMenu, 0, 0);
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    static double Own(gml::GMLInstance* instance, VariableId variable) { return VariableNumber(instance, variable); }
    static double Element(gml::GMLInstance* instance, VariableId variable, uint32_t index)
    {
        return gml::value_number(gml::value_element_get(Variable(instance, variable), index));
    }
    // The marker for a missing text makes a wrong type show up as a readable mismatch rather than
    // a null dereference.
    static std::string Text(const gml::GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }
    // Takes an entry's number, not a row's; Rows translates one into the other.
    static std::string Label(gml::GMLInstance* menu, uint32_t entry)
    {
        return Text(gml::value_element_get(Variable(menu, VariableId::entry_labels), entry));
    }
    // The labels of the shown rows, top to bottom.
    static std::vector<std::string> Rows(gml::GMLInstance* menu)
    {
        std::vector<std::string> rows;
        // Each row goes through two lookups: if row_entries holds 2 at row 0, the first label
        // returned is entry_labels[2]. The result has row_count strings, and none when that is 0.
        for (uint32_t row = 0; row < static_cast<uint32_t>(Own(menu, VariableId::row_count)); ++row)
            rows.push_back(Label(menu, static_cast<uint32_t>(Element(menu, VariableId::row_entries, row))));
        return rows;
    }
    static double GlobalNumber(GlobalSlot slot) { return gml::value_number(Global(slot)); }
    static std::string GlobalText(GlobalSlot slot) { return Text(Global(slot)); }
    // A negative number means that no room is asked for, which is how TicksUntilAction reads it.
    static int32_t RoomRequest() { return gml::RoomManager::Instance()->RoomRequest(); }
    static bool EndRequested() { return gml::value_number(&gml::end_request_global()) != 0; }
    static bool Live(double surface)
    {
        Value id(surface), exists;
        gml::surface_exists(exists.out(), id.get());
        return exists.Number() == 1.0;
    }
    // The instance is passed as both self and other, and the type and subtype select the handler
    // from the registered events.
    static void Perform(gml::GMLInstance* instance, double type, double subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(instance, instance, t.get(), s.get());
    }
    static void Press(gml::GMLInstance* instance, double key) { Perform(instance, gml::kEventKeyPress, key); }
    static void Click(gml::GMLInstance* instance) { Perform(instance, gml::kEventMouse, gml::kMousePressedAnywhere); }
    // The frame's commands are run and their block started over, as the
    // end of a tick does.
    static void Tick(gml::GMLInstance* menu)
    {
        // The two handlers are called directly rather than through event_perform. The draw comes
        // first, so it shows the state the previous step left, and a key pressed between ticks is
        // first drawn before the step that follows it.
        objMainMenu_Draw(menu, menu);
        objMainMenu_Step(menu, menu);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    // Ticks until a room is asked for or the game's end; the number of
    // ticks, or -1 past the limit.
    static int TicksUntilAction(gml::GMLInstance* menu, int limit)
    {
        // Counting starts at 1 and the check follows the tick, so an action in the first tick
        // answers 1. A limit of 0 runs nothing and answers -1.
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick(menu);
            if (RoomRequest() >= 0 || EndRequested()) return ticks;
        }
        return -1;
    }
    // The opening fade (40 frames) and the glow's decay (100 frames).
    static void Settle(gml::GMLInstance* menu)
    {
        // 140 is the two lengths added, 40 + 100, which is enough even if the decay starts after
        // the fade has ended.
        for (int tick = 0; tick < 140; ++tick) Tick(menu);
    }
    // The track at the back of the manager's list, or an empty string when the list is empty.
    static std::string LastTrack()
    {
        const std::vector<gml::MusicTrack>& tracks = gml::AudioManager::Instance()->GetTracks();
        return tracks.empty() ? std::string() : std::string(tracks.back().name.CStr());
    }

    // Has to stay above homeVariable_: members are initialised in the order of declaration, and
    // that one reads this folder's path. Destruction runs the other way, so the override goes
    // before the folder.
    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
    TxString roots_[kTxMountKindCount];
    TxPointer<TxMount> store_;
    rendertest::FakeBackEndScope backEnd_;
    FMOD::PullOutput* pull_ = nullptr;
    // events_ and lists_ are members, not locals of Options, so that what the returned options
    // refer to lives as long as the fixture.
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
};

}  // namespace mainmenutest
