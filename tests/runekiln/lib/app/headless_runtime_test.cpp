// The headless start that tests, benchmarks and fuzz targets stand on: it
// makes exactly the parts asked for and takes them all down again, fills
// the resource tables before the managers sized from them, leaves a manager
// it did not make to its maker, and finds instance records left behind.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

// One part a start can make, and whether it exists now. (The audio
// manager is left out: it would open the machine's sound device.)
struct HeadlessPart {
    const char* name;
    // A pointer to member, so that a loop can switch on one option at a time through
    // options.*part.option.
    bool gml::HeadlessOptions::*option;
    // Asks at the moment of the call, so the same entry serves before a start, after it and after
    // a stop. The lambdas in the table capture nothing, which lets them convert to this plain
    // function pointer.
    bool (*exists)();
};

// The tests loop over this table, so a part that is not listed here is neither switched on nor
// looked for by them.
const HeadlessPart kHeadlessParts[] = {
    {"sine table", &gml::HeadlessOptions::sineTable, [] { return gml::SineTableExists(); }},
    {"graphics", &gml::HeadlessOptions::graphics, [] { return gml::RunekilnGraphics::Instance() != nullptr; }},
    {"file handles", &gml::HeadlessOptions::fileHandles, [] { return gml::FileHandleTable::Instance() != nullptr; }},
    {"surfaces", &gml::HeadlessOptions::surfaces, [] { return gml::SurfaceTable::Instance() != nullptr; }},
    {"rooms", &gml::HeadlessOptions::rooms, [] { return gml::RoomManager::Instance() != nullptr; }},
    {"resources", &gml::HeadlessOptions::resources, [] { return gml::ResourceDatabase::Instance() != nullptr; }},
    {"atlases", &gml::HeadlessOptions::atlases, [] { return gml::AtlasManager::Instance() != nullptr; }},
    {"sprites", &gml::HeadlessOptions::sprites, [] { return gml::SpriteManager::Instance() != nullptr; }},
    {"instances", &gml::HeadlessOptions::instances, [] { return gml::InstanceManager::Instance() != nullptr; }},
    {"input", &gml::HeadlessOptions::input, [] { return gml::InputManager::Instance() != nullptr; }},
    {"collision", &gml::HeadlessOptions::collision, [] { return gml::CollisionManager::Instance() != nullptr; }},
    {"primitives", &gml::HeadlessOptions::primitives, [] { return gml::PrimitiveRenderer::Instance() != nullptr; }},
    {"fonts", &gml::HeadlessOptions::fonts, [] { return gml::FontManager::Instance() != nullptr; }},
    {"ticks", &gml::HeadlessOptions::ticks, [] { return gml::TickManager::Instance() != nullptr; }},
    {"button images", &gml::HeadlessOptions::buttonImages, [] { return gml::ButtonImages::Instance() != nullptr; }},
    {"saves", &gml::HeadlessOptions::saves, [] { return gml::RKSaveManager::Instance() != nullptr; }},
    {"handles", &gml::HeadlessOptions::handles, [] { return gml::HandleRegistry::Instance() != nullptr; }},
};

// Starts one runtime per part with only that option set, then looks for each listed part. A start
// that quietly makes a second part fails just as one that makes none.
TEST(HeadlessRuntime, MakesExactlyThePartAskedForAndTakesItDown)
{
    for (const HeadlessPart& part : kHeadlessParts) {
        gml::HeadlessOptions options;
        options.*part.option = true;
        gml::HeadlessRuntime runtime;
        ASSERT_TRUE(runtime.Start(options)) << part.name;
        // Entries are told apart by their address in the table: the expected value is true only
        // where the inner loop meets the part that was asked for.
        for (const HeadlessPart& other : kHeadlessParts)
            EXPECT_EQ(other.exists(), &other == &part) << other.name << " with only " << part.name;
        EXPECT_TRUE(runtime.Stop()) << part.name;
        // The parts are process-wide, so one that survived the stop would also be found in the
        // next round, where it was not asked for.
        for (const HeadlessPart& other : kHeadlessParts)
            EXPECT_FALSE(other.exists()) << other.name << " after a stop of " << part.name;
    }
}

// The test makes the tick manager first and then asks the runtime for it too. The start reports
// the clash by returning false but still makes the collision manager, and from then on only that
// one is the runtime's to take down.
TEST(HeadlessRuntime, AManagerThatExistsIsLeftToItsMaker)
{
    ASSERT_TRUE(gml::TickManager::Create());
    gml::TickManager* mine = gml::TickManager::Instance();
    {
        // The inner scope ends the runtime before the last check, so both ways down are covered:
        // the explicit stop and the destructor after it.
        gml::HeadlessRuntime runtime;
        EXPECT_FALSE(runtime.Start({.collision = true, .ticks = true})) << "a manager made twice is a set-up fault";
        EXPECT_NE(gml::CollisionManager::Instance(), nullptr) << "the rest is made all the same";
        EXPECT_TRUE(runtime.Stop());
        EXPECT_EQ(gml::CollisionManager::Instance(), nullptr);
        EXPECT_EQ(gml::TickManager::Instance(), mine);
    }
    EXPECT_EQ(gml::TickManager::Instance(), mine) << "nor does the runtime's end take it";
    // The test made this manager and has to remove it, or a later start in this process that asks
    // for ticks would fail.
    gml::TickManager::Destroy();
}

// Event handlers are plain functions without a place for test state, so they count in globals. A
// test that reads the counts has to reset them first.
int g_headlessCreates = 0;
int g_headlessDestroys = 0;
void HeadlessCreate(gml::GMLInstance*, gml::GMLInstance*) { ++g_headlessCreates; }
void HeadlessDestroy(gml::GMLInstance*, gml::GMLInstance*) { ++g_headlessDestroys; }

// Objects 0 (parent), 1 (its child) and 2; seven sprites, three fonts.
void FillHeadlessTables(gml::ResourceDatabase& database)
{
    // Each record's position equals its object index. That makes 2 the highest valid index, which
    // the test of registrations that do not fit relies on.
    std::vector<gml::ObjectRecord> objects(3);
    for (int32_t i = 0; i < 3; ++i) {
        objects[static_cast<size_t>(i)].objectIndex = i;
        objects[static_cast<size_t>(i)].spriteIndex = -1;
    }
    // The only parent link in the table: object 1 can take handlers from object 0, while object 2
    // stands alone and shows what happens without a parent.
    objects[1].parentIndex = 0;
    database.SetObjects(objects);
    // Seven sprites against three fonts: the differing counts show whether each manager was sized
    // from its own table.
    database.SetSprites(std::vector<gml::SpriteSize>(7, {1, 8, 8}));
    database.SetFonts({true, true, true});
}

// Only object 0 registers handlers. Creating one instance each of objects 0, 1 and 2 therefore
// runs the create handler twice, once directly and once by inheritance.
const gml::EventRegistration kHeadlessEvents[] = {
    {0, gml::kEventCreate, 0, HeadlessCreate},
    {0, gml::kEventDestroy, 0, HeadlessDestroy},
};
const gml::RegistrationList kHeadlessLists[] = {{"headless test", kHeadlessEvents, {}}};

// Options for a small world in which instances can be created, with the given room as the current
// one. The runtime gets the caller's room by pointer, so the room has to outlive the runtime.
gml::HeadlessOptions HeadlessWorld(gml::ResidentRoom* room)
{
    // Designated initialisers must follow the order in which HeadlessOptions declares its members,
    // so a new one has to be put in at its declared place. Options not named here keep their
    // defaults.
    return {.variableCount = 48 + 8,
            .rooms = true,
            .resources = true,
            .sprites = true,
            .instances = true,
            .collision = true,
            .fonts = true,
            .tables = FillHeadlessTables,
            .events = kHeadlessLists,
            .handles = true,
            .room = room,
            .roomWidth = 320.0,
            .roomHeight = 200.0};
}

// Creates an instance of the object at (4, 4) the way a script would, through values, and gives
// back its record. Needs a started runtime with instances, because the instance manager is used
// without a check.
gml::GMLInstance* HeadlessCreateInstance(int32_t object)
{
    gml::GMLValue x, y, index, id;
    gml::value_init_real(&x, 4.0);
    gml::value_init_real(&y, 4.0);
    gml::value_init_real(&index, object);
    gml::instance_create(&id, &x, &y, &index);
    // The creation call hands back only an id in its first argument. The id is looked up again to
    // reach the record, and one that is not found becomes nullptr, which the callers assert
    // against.
    gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(&id));
    return core ? core->instance : nullptr;
}

TEST(HeadlessRuntime, TheTablesComeBeforeTheManagersSizedFromThemAndTheEventsOverTheirParents)
{
    // Declared before the runtime so that it is destroyed after it, also when an ASSERT leaves the
    // test early.
    gml::ResidentRoom room(6);
    gml::HeadlessRuntime runtime;
    ASSERT_TRUE(runtime.Start(HeadlessWorld(&room)));
    // The seven and three come from FillHeadlessTables. Managers made before that callback ran
    // could not have been sized from its tables.
    EXPECT_EQ(gml::SpriteManager::Instance()->SpriteCount(), 7);
    EXPECT_EQ(gml::FontManager::Instance()->FontCount(), 3);
    // One row per object. ASSERT, because the lines below index the handler tables up to 2 and
    // must not do so on a smaller table.
    ASSERT_EQ(gml::event_table_size, 3);
    EXPECT_EQ(gml::object_create_events[1], &HeadlessCreate) << "the child takes its parent's handler";
    EXPECT_EQ(gml::object_create_events[2], nullptr);
    EXPECT_EQ(gml::RoomManager::Instance()->CurrentRoom(), &room);
    EXPECT_EQ(gml::room_global(), 6);
    EXPECT_EQ(gml::value_number(&gml::room_width_global()), 320.0);
    EXPECT_EQ(gml::value_number(&gml::room_height_global()), 200.0);
    EXPECT_TRUE(runtime.Stop());
    // The event tables are process-wide as well, so the stop has to empty them for the next
    // runtime.
    EXPECT_EQ(gml::event_table_size, 0);
}

// A registration for an object that does not exist makes the start return false and leaves an
// entry in the event report. The stop must still succeed afterwards and take down what the failed
// start had made.
TEST(HeadlessRuntime, RegistrationsThatDoNotFitTheObjectsFailTheStart)
{
    // Index 3 is one past the last object, since the tables hold objects 0 to 2.
    static const gml::EventRegistration kBeyond[] = {{3, gml::kEventCreate, 0, HeadlessCreate}};
    static const gml::RegistrationList kBeyondLists[] = {{"beyond", kBeyond, {}}};
    gml::HeadlessRuntime runtime;
    EXPECT_FALSE(runtime.Start({.resources = true, .tables = FillHeadlessTables, .events = kBeyondLists}));
    EXPECT_TRUE(runtime.EventReport().Any());
    EXPECT_TRUE(runtime.Stop());
    EXPECT_EQ(gml::event_table_size, 0);
    EXPECT_EQ(gml::ResourceDatabase::Instance(), nullptr);
}

TEST(HeadlessRuntime, TheStopFreesTheInstancesWithoutTheirDestroyEventsAndClearsTheRequests)
{
    gml::ResidentRoom room(6);
    gml::HeadlessRuntime runtime;
    ASSERT_TRUE(runtime.Start(HeadlessWorld(&room)));
    // Other tests share these counters, so they start from zero here.
    g_headlessCreates = g_headlessDestroys = 0;
    ASSERT_NE(HeadlessCreateInstance(0), nullptr);
    ASSERT_NE(HeadlessCreateInstance(1), nullptr);
    ASSERT_NE(HeadlessCreateInstance(2), nullptr);
    // Object 0 has the handler, object 1 inherits it and object 2 has none: three instances, two
    // calls.
    EXPECT_EQ(g_headlessCreates, 2);
    // Every request a script of this runtime made: the next runtime in the
    // process starts without them.
    gml::GMLValue* const requests[] = {&gml::restart_request_global(), &gml::end_request_global(),
                                       &gml::load_request_global()};
    for (gml::GMLValue* request : requests) gml::value_set_real(request, 1.0);
    EXPECT_TRUE(runtime.Stop()) << "every record and core went back";
    // Objects 0 and 1 do have a destroy handler, so zero calls shows that the stop frees instances
    // without running script events.
    EXPECT_EQ(g_headlessDestroys, 0);
    EXPECT_EQ(gml::value_number(&gml::restart_request_global()), 0.0) << "the restart";
    EXPECT_EQ(gml::value_number(&gml::end_request_global()), 0.0) << "the game's end";
    EXPECT_EQ(gml::value_number(&gml::load_request_global()), 0.0) << "the load";
}

// Takes a record straight from the pool, past the instance manager, so that nothing but the stop's
// own check can notice it. The stop answers with false.
TEST(HeadlessRuntime, TheStopFindsARecordLeftBehind)
{
    gml::HeadlessRuntime runtime;
    // Even a start without options gives an instance pool to take from.
    ASSERT_TRUE(runtime.Start({}));
    void* kept = gml::instance_pool()->Take();
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(runtime.Stop());
    // Handed back only after the stop, so the pool must still be usable once a stop has found a
    // record missing.
    gml::instance_pool()->Give(kept);
}

// What the command thread saw of the sprite manager when the recorded
// commands ran.
std::atomic<int> g_commandsRun{0};
// Atomic because the command thread writes the counters while the test thread reads them.
std::atomic<int> g_commandsWithoutSprites{0};
void note_sprite_manager()
{
    // The manager is looked at before the run is counted, so once 50 runs are seen the count of
    // missing managers is final too.
    if (gml::SpriteManager::Instance() == nullptr) ++g_commandsWithoutSprites;
    ++g_commandsRun;
}

TEST(HeadlessRuntime, TheStopRunsOutTheGraphicsCommandsBeforeTheManagersGoEvenOnAGraphicsObjectItDidNotMake)
{
    // Made by the test and not asked for in the options below. The stop must still wait for its
    // commands, because they may use managers the runtime is about to destroy.
    gml::RunekilnGraphics::Create();
    g_commandsRun = 0;
    g_commandsWithoutSprites = 0;
    {
        gml::HeadlessRuntime runtime;
        ASSERT_TRUE(runtime.Start({.sprites = true}));
        // Fifty commands in a row make it likely that some are still waiting when the stop begins,
        // which is the situation under test.
        for (int i = 0; i < 50; ++i) gml::record_frame_command(&note_sprite_manager);
        EXPECT_TRUE(runtime.Stop());
        // Every command ran before the stop came back, each with the
        // managers still there.
        EXPECT_EQ(g_commandsRun.load(), 50);
        EXPECT_EQ(g_commandsWithoutSprites.load(), 0);
    }
    // The graphics object outlives the runtime's scope and goes last, by the hand that made it.
    gml::RunekilnGraphics::Destroy();
}

TEST(HeadlessRuntime, TheConfigurationComesBackAndTheGlobalsGo)
{
    // Start values that differ from the options below (7 against 40, 0 against 68), so that a
    // restored config can be told from one left as the runtime set it.
    gml::runtime_config().globalCount = 7;
    gml::runtime_config().variableCount = 0;
    {
        // This constructor starts the runtime at once, so the result is asked for with Started().
        // There is no explicit stop: the end of the scope has to restore the config and free the
        // globals.
        gml::HeadlessRuntime runtime({.variableCount = 48 + 20, .globalCount = 40, .globals = true});
        EXPECT_TRUE(runtime.Started());
        EXPECT_EQ(gml::runtime_config().variableCount, 48 + 20);
        EXPECT_EQ(gml::global_variables().count, 40);
        ASSERT_NE(gml::slot_table_pool(), nullptr);
    }
    EXPECT_EQ(gml::runtime_config().globalCount, 7);
    EXPECT_EQ(gml::runtime_config().variableCount, 0);
    EXPECT_EQ(gml::global_variables().values, nullptr);
    // Puts the shared config back to zero globals for the tests that follow; the variable count is
    // zero already.
    gml::runtime_config().globalCount = 0;
}

}  // namespace
