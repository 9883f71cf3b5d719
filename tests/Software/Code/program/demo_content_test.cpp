// The game's application in this process on the generated demo content:
// its loader runs every stage on the content the content tool writes, and
// its frames enter the first room, change rooms and save and load the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "engine/threads/ServiceCommandQueue.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace {

std::vector<std::string>& journal()
{
    static std::vector<std::string> entries;
    return entries;
}

void note(const char* what, gml::GMLInstance* self)
{
    journal().push_back(std::string(what) + " " + std::to_string(self->id));
}

void on_create(gml::GMLInstance* self, gml::GMLInstance*) { note("create", self); }
void on_game_start(gml::GMLInstance* self, gml::GMLInstance*) { note("game start", self); }
void on_room_start(gml::GMLInstance* self, gml::GMLInstance*) { note("room start", self); }
void on_code(gml::GMLInstance* self, gml::GMLInstance*) { note("code", self); }
void on_room_code(gml::GMLInstance*, gml::GMLInstance*) { journal().push_back("room code 40"); }

// The demo's objects 610 (parent), 611 (its child), 612 and 613.
const gml::EventRegistration kDemoEvents[] = {
    {610, 0, 0, on_create},     {612, 0, 0, on_create},     {613, 0, 0, on_create},
    {610, 7, 2, on_game_start}, {612, 7, 2, on_game_start}, {613, 7, 2, on_game_start},
    {610, 7, 4, on_room_start}, {612, 7, 4, on_room_start}, {613, 7, 4, on_room_start},
};
const gml::RegistrationList kDemoEventLists[] = {{"demo", kDemoEvents, {}}};
constexpr gml::RoomCreationCode kDemoRoomCode[] = {{40, on_room_code}};
constexpr gml::InstanceCreationCode kDemoInstanceCode[] = {{40, 100003, on_code}, {40, 100001, on_code}};
const gml::CreationCodeList kDemoCode[] = {{"demo", kDemoRoomCode, kDemoInstanceCode}};

using demoapp::RoomsTable;

// The demo's own rooms, as the demo description gives them but without the
// rooms that are played before them (their objects take the game's
// handlers), so that room 40 comes first.
void write_demo_rooms_content(const filetest::TempFolder& folder, RoomsTable rooms)
{
    const std::string description = folder / "demo_rooms.json";
    ASSERT_TRUE(demoapp::run(
        demoapp::quoted(RK_PYTHON) + " -c " +
        demoapp::quoted("import json, sys; d = json.load(open(sys.argv[1])); "
                        "d.pop(\"catalogue_rooms\"); "
                        "d[\"rooms\"] = [r for r in d[\"rooms\"] if r[\"name\"].startswith(\"rmDemo\")]; "
                        "json.dump(d, open(sys.argv[2], \"w\"))") +
        " " + demoapp::quoted(demoapp::content_tool() + "demo.json") + " " + demoapp::quoted(description)));
    demoapp::write_content(folder, description, rooms);
}

class DemoContent : public ::testing::TestWithParam<RoomsTable>, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(write_demo_rooms_content(folder_, GetParam()));
        journal().clear();
        // The demo's objects and rooms are not the game's: their handlers and
        // creation code are handed to the runtime the way the game's are.
        gml::event_registrations_set({qwv2::kGameObjectCount, {}, kDemoEventLists, nullptr});
        gml::creation_code_set(kDemoCode);
        Open(folder_);
    }

    void TearDown() override { Close(); }

    static gml::GMLValue* Mark(int32_t id)
    {
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(id);
        return core && core->instance ? core->instance->UserSlot(48) : nullptr;
    }

    filetest::TempFolder folder_;
};

TEST_P(DemoContent, TheFirstRoomIsEnteredOnlyWithItsRoomsTable)
{
    ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
    app_->Frame();
    app_->Step();
    if (GetParam() != RoomsTable::Whole) {
        EXPECT_EQ(Current(), -1) << "no rooms table, no room";
        EXPECT_TRUE(Live().empty());
        return;
    }
    EXPECT_EQ(Current(), 40);
    EXPECT_EQ(gml::room_global(), 40);
    EXPECT_EQ(Live(), (std::vector<int32_t>{100001, 100002, 100003, 100004}));
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"code 100001", "code 100003", "create 100001", "create 100002", "create 100003",
                                        "create 100004", "game start 100001", "game start 100002", "game start 100003",
                                        "game start 100004", "room code 40", "room start 100001", "room start 100002",
                                        "room start 100003", "room start 100004"}))
        << "the child objects take their parent's handlers";

    // The persistent room keeps its instances across a change and back.
    GoTo(41);
    app_->Frame();
    ASSERT_EQ(Current(), 41);
    ASSERT_NE(Mark(100010), nullptr);
    gml::value_set_real(Mark(100010), 6.0);
    GoTo(40);
    app_->Frame();
    EXPECT_EQ(Mark(100010), nullptr);
    GoTo(41);
    app_->Frame();
    ASSERT_EQ(Live(), (std::vector<int32_t>{100010, 100011}));
    EXPECT_EQ(gml::value_number(Mark(100010)), 6.0);

    // A save, then a load, brings them back again.
    gml::GMLValue name, result;
    gml::value_make_string(&name, TxString("tempsave"));
    gml::game_save(&result, &name);
    gml::value_set_real(Mark(100010), 1.0);
    GoTo(42);
    app_->Frame();
    ASSERT_EQ(Current(), 42);
    gml::game_load(&result, &name);
    gml::value_release(&name);
    app_->Frame();
    EXPECT_EQ(Current(), 41);
    EXPECT_EQ(Live(), (std::vector<int32_t>{100010, 100011}));
    EXPECT_EQ(gml::value_number(Mark(100010)), 6.0);

    // A restart goes back to the first room and starts the game again.
    gml::GMLValue restarted;
    gml::game_restart(&restarted);
    journal().clear();
    app_->Frame();  // the request is acted on
    app_->Frame();  // the first room is entered
    EXPECT_EQ(Current(), 40);
    EXPECT_EQ(Live(), (std::vector<int32_t>{100001, 100002, 100003, 100004}));
    EXPECT_NE(std::find(journal().begin(), journal().end(), "game start 100004"), journal().end());
    GoTo(41);
    app_->Frame();
    EXPECT_EQ(gml::value_tag(Mark(100010)), gml::ValueTag::Undefined) << "the kept room was freed by the restart";
}

// A command queued behind a frame's draws that holds the graphics command
// thread until the game thread waits for the queue (or the ring is full, or
// the game thread is past the room change), then notes the image of
// background layer 0 as the draws before it saw it.
struct LayerWitness {
    std::atomic<bool> changed{false};
    std::atomic<int32_t> seen{-2};
};
LayerWitness g_witness;

void witness_layer_zero()
{
    ServiceCommandQueue* queue = gml::RunekilnGraphics::Get().CommandList();
    while (queue->DrainWaiters() == 0 && queue->Count() < queue->Size() - 1 && !g_witness.changed.load())
        std::this_thread::yield();
    g_witness.seen.store(gml::RoomManager::Get().Layer(0).background.background);
}

// Frames drawn while rooms change: the frame after a room change is recorded
// while the draws of the one before may still run on the graphics command
// thread. The change waits for them, so they draw the layers of the room
// they were recorded in, and never a layer being set up.
TEST_P(DemoContent, ARoomChangeLeavesTheLayersToTheDrawsAlreadyQueued)
{
    if (GetParam() != RoomsTable::Whole) GTEST_SKIP() << "needs the rooms";
    ASSERT_EQ(app_->Init(), 1);
    app_->Frame();
    app_->Step();
    ASSERT_EQ(Current(), 40);
    ASSERT_EQ(gml::RoomManager::Get().Layer(0).background.background, 41) << "room 40's first layer shows image 41";
    // Rooms 10 (its first layer shows image 66) and 40 in turn, each frame
    // recorded over the one before without the tick's end between them.
    for (int32_t room : {10, 40, 10, 40}) {
        const int32_t before = gml::RoomManager::Get().Layer(0).background.background;
        SCOPED_TRACE(room);
        g_witness.changed.store(false);
        g_witness.seen.store(-2);
        app_->Frame();
        gml::record_frame_command(&witness_layer_zero);
        GoTo(room);
        app_->Frame();
        g_witness.changed.store(true);
        ASSERT_EQ(Current(), room);
        gml::RunekilnGraphics::Get().FinishFrame();
        EXPECT_EQ(g_witness.seen.load(), before) << "the queued draws saw the new room's layer";
        EXPECT_NE(gml::RoomManager::Get().Layer(0).background.background, before) << "the new room set its layer up";
    }
}

INSTANTIATE_TEST_SUITE_P(RoomsTables, DemoContent,
                         ::testing::Values(RoomsTable::Whole, RoomsTable::Missing, RoomsTable::Truncated),
                         [](const auto& info) {
                             return std::string(info.param == RoomsTable::Whole     ? "Whole"
                                                : info.param == RoomsTable::Missing ? "Missing"
                                                                                    : "Truncated");
                         });

}  // namespace
