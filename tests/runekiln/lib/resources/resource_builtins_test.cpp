/*
 * Calls the room, tile, sound, sprite and background functions that scripts use and checks the
 * values they return along with the records, layers and draw batch they leave behind. Arguments
 * and results travel as GMLValue objects, the result being written through the first pointer. The
 * fixture adds a content folder, a file system and an audio manager to the base world and removes
 * them in reverse. Tests about the current room have to enter one first, since a request alone
 * changes nothing yet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/TxAudioManager.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "room_world.h"
#include "support/AudioFixtures.h"
#include "support/FmodTestOutputs.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/graphics/TextureRecord.h"
#include "runekiln/lib/resources/BackgroundBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/value/ValueNode.h"

namespace {

using gml::GMLValue;
using rk_test::journal;

GMLValue Real(double v)
{
    GMLValue value;
    gml::value_init_real(&value, v);
    return value;
}

// Calls a builtin of one argument and returns its result as a number. Use it only where a number
// is expected; a result that may be undefined is checked by its tag instead.
double Number(GMLValue* (*builtin)(GMLValue*, const GMLValue*), double arg)
{
    GMLValue a = Real(arg);
    GMLValue result;
    builtin(&result, &a);
    return gml::value_number(&result);
}

class ResourceBuiltins : public rk_test::RoomWorld {
protected:
    // Sounds 3 and 4 are in the table; only 3 has its file, a short beep
    // in a content folder. The mix is taken from the sound library's test
    // output.
    void SetUp() override
    {
        RoomWorld::SetUp();
        // The root paths are read and set without a file system instance, so they outlast the one
        // made here. They are kept so that TearDown can put them back for later tests.
        for (int kind = 0; kind < kTxMountKindCount; ++kind) savedRoots_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder_.Path()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem::Instance()->CreateMount(kTxMountContent);
        // 2205 samples at 22050 per second make a beep of a tenth of a second.
        filetest::WriteFile(folder_ / "beep.wav", audiotest::Wav(audiotest::Level(0.5f, 2205, 1), 22050, 1));
        // The test output is installed before the audio manager is created. pull_ starts as null
        // and is filled through the pointer passed here, so a test checks it before pulling.
        audiotest::InstallTestOutputs(44100, 1, &pull_, [] { return 0.0; });
        gml::ResourceDatabase::Instance()->SetSounds({false, false, false, true, true});
        gml::AudioManager::Create();
    }
    void TearDown() override
    {
        // The audio manager goes first, while the output factory and the file system it was
        // created with are still in place.
        gml::AudioManager::Destroy();
        FMOD::SetOutputFactory(nullptr);
        TxFileSystem::Destroy();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, savedRoots_[kind], true);
        RoomWorld::TearDown();
    }

    filetest::TempFolder folder_;
    TxString savedRoots_[kTxMountKindCount];
    FMOD::PullOutput* pull_ = nullptr;
};

TEST_F(ResourceBuiltins, RoomOrderNeighbours)
{
    struct Case {
        double room, next, previous;
    };
    // A 0 has two senses here: the previous of room 1 really is room 0, while the handles -1 and
    // 99 also give 0. Handle 5 gives -1 both ways. Room 2 goes on to 0, but room 0 does not go
    // back to 2.
    const Case cases[] = {{0, 1, 0}, {1, 2, 0}, {2, 0, 1}, {5, -1, -1}, {-1, 0, 0}, {99, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Number(gml::room_next, c.room), c.next) << c.room;
        EXPECT_EQ(Number(gml::room_previous, c.room), c.previous) << c.room;
    }
    EXPECT_EQ(Number(gml::room_exists, 3), 1.0);
    // Handle 12 is free until a room is duplicated; the first copy then takes it.
    EXPECT_EQ(Number(gml::room_exists, 12), 0.0);
}

TEST_F(ResourceBuiltins, RoomChangesThroughTheBuiltins)
{
    GMLValue result;
    GMLValue room = Real(2);
    gml::room_goto(&result, &room);
    EXPECT_EQ(Rooms().RoomRequest(), 2);
    ASSERT_TRUE(Change());
    // The builtin takes no room argument and counts from the current room, so the change to room 2
    // must be carried out first. From 2 the next is 0, as in the neighbour table.
    gml::room_goto_next(&result);
    EXPECT_EQ(Rooms().RoomRequest(), 0);
    GMLValue unknown = Real(500);
    // Reset to -1 so that a request written for the unknown room 500 would show.
    Rooms().SetRoomRequest(-1);
    gml::room_goto(&result, &unknown);
    EXPECT_EQ(Rooms().RoomRequest(), -1);
}

TEST_F(ResourceBuiltins, DuplicatedRoomsGetAHandleAndAName)
{
    GMLValue result;
    EXPECT_EQ(Number(gml::room_duplicate, 1), 12.0);
    EXPECT_EQ(Number(gml::room_exists, 12), 1.0);
    // The builtin answers 0 where ResourceDatabase::DuplicateRoom answers -1, so a script sees 0
    // and not a negative handle.
    EXPECT_EQ(Number(gml::room_duplicate, 40), 0.0) << "an unknown handle";
    GMLValue copy = Real(12);
    gml::room_get_name(&result, &copy);
    ASSERT_EQ(gml::value_tag(&result), gml::ValueTag::String);
    // The string result is released by hand before the variable goes out of use; the numeric
    // results in these tests are simply overwritten.
    gml::value_release(&result);
    ASSERT_TRUE(Enter(12));
    EXPECT_NE(Find(100010), nullptr) << "the copy's placed instances";
    EXPECT_NE(std::find(journal().begin(), journal().end(), "room code 1"), journal().end())
        << "a copy runs its source room's creation code";
}

TEST_F(ResourceBuiltins, RoomRecordChangesNeedARecord)
{
    GMLValue result;
    GMLValue room = Real(2), x = Real(11), y = Real(12), object = Real(4), none = Real(40);
    gml::room_instance_add(&result, &room, &x, &y, &object);
    // The first added instance gets id 200000, well clear of the ids of placed instances such as
    // 100020.
    EXPECT_EQ(gml::value_number(&result), 200000.0);
    gml::room_instance_add(&result, &none, &x, &y, &object);
    EXPECT_EQ(gml::value_number(&result), -1.0);
    GMLValue width = Real(1000);
    gml::room_set_width(&result, &room, &width);
    // Room 40 has no record, so the call has nothing to change and must simply return.
    gml::room_set_height(&result, &none, &width);
    EXPECT_EQ(gml::ResourceDatabase::Instance()->GetRoomRecord(2)->width, 1000);
    gml::room_tile_clear(&result, &room);
    EXPECT_TRUE(gml::ResourceDatabase::Instance()->GetRoomRecord(2)->tiles.empty());
    // The room is entered after the edits because its instances and size come from the record: the
    // placed 100020, the added 200000 and the width 1000.
    ASSERT_TRUE(Enter(2));
    EXPECT_EQ(Live(), (std::vector<int32_t>{100020, 200000}));
    EXPECT_EQ(gml::value_number(&gml::room_width_global()), 1000.0);
    // Entering may have left lines in the journal; cleared, it holds just what the next call
    // causes.
    journal().clear();
    // Room 2 is both current and recorded, so the call has two effects: the live instances are
    // destroyed, in order, and the record's list is emptied.
    gml::room_instance_clear(&result, &room);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(journal(), (std::vector<std::string>{"destroy 100020", "destroy 200000"}));
    EXPECT_TRUE(gml::ResourceDatabase::Instance()->GetRoomRecord(2)->instances.empty());
}

TEST_F(ResourceBuiltins, TilesOfTheCurrentRoom)
{
    GMLValue result;
    GMLValue bg = Real(1), zero = Real(0), size = Real(16), x = Real(100), y = Real(100), depth = Real(50);
    // The comma operator runs tile_add first and then reads the result it wrote.
    EXPECT_EQ((gml::tile_add(&result, &bg, &zero, &zero, &size, &size, &x, &y, &depth), gml::value_number(&result)),
              -1.0)
        << "no current room";
    ASSERT_TRUE(Enter(2));
    gml::tile_add(&result, &bg, &zero, &zero, &size, &size, &x, &y, &depth);
    double first = gml::value_number(&result);
    // The second tile has the same place, size and depth as the first, so the find below can only
    // choose between them by age.
    gml::tile_add(&result, &bg, &zero, &zero, &size, &size, &x, &y, &depth);
    double second = gml::value_number(&result);
    EXPECT_EQ(first, 1.0) << "the room's own tile took id 0";
    EXPECT_EQ(Number(gml::tile_get_x, first), 100.0);
    EXPECT_EQ(Number(gml::tile_get_depth, second), 50.0);

    // The point (105, 105) lies inside both tiles, which cover 100 to 116 on each axis.
    GMLValue px = Real(105), py = Real(105);
    gml::tile_layer_find(&result, &depth, &px, &py);
    EXPECT_EQ(gml::value_number(&result), second) << "the most recent first";
    // Deleting at a point takes every tile there on that depth, not just the one a find would
    // return.
    gml::tile_layer_delete_at(&result, &depth, &px, &py);
    EXPECT_EQ(Number(gml::tile_exists, first), 0.0);
    EXPECT_EQ(Number(gml::tile_exists, second), 0.0);
    GMLValue gone = Real(first);
    // A deleted tile gives an undefined value, not a number, so the tag is compared.
    gml::tile_get_x(&result, &gone);
    EXPECT_EQ(gml::value_tag(&result), gml::ValueTag::Undefined);

    // Id 0 is the room's own tile, which the deletion at depth 50 did not touch.
    GMLValue id = Real(0), region = Real(2);
    gml::tile_set_region(&result, &id, &region, &region, &region, &region);
    EXPECT_EQ(Number(gml::tile_get_left, 0), 2.0);
    gml::tile_set_background(&result, &id, &bg);
    EXPECT_EQ(Number(gml::tile_get_background, 0), 1.0);
    GMLValue from = Real(10), to = Real(20);
    // This tile makes a layer at depth 20 exist before the tiles of depth 10 are moved there. The
    // move therefore joins a layer already in use, and tile 0 is then hidden and deleted with it.
    gml::tile_add(&result, &bg, &zero, &zero, &size, &size, &x, &y, &to);
    gml::tile_layer_depth(&result, &from, &to);
    EXPECT_EQ(Number(gml::tile_get_depth, 0), 20.0);
    gml::tile_layer_hide(&result, &to);
    EXPECT_TRUE(Rooms().CurrentRoom()->layers.FindLayer(20)->hidden);
    gml::tile_layer_delete(&result, &to);
    EXPECT_EQ(Number(gml::tile_exists, 0), 0.0);
}

TEST_F(ResourceBuiltins, SoundsPlayThroughTheirRecords)
{
    ASSERT_TRUE(gml::AudioManager::Instance()->LoadSound(3, TxString("content:beep.wav")));
    // Sound 4 is in the sound table, so the load fails for want of the file and not because of the
    // index.
    EXPECT_FALSE(gml::AudioManager::Instance()->LoadSound(4, TxString("content:none.wav")));
    gml::HandleRegistry::Instance()->Sounds().CreateAt(3);
    gml::HandleRegistry::Instance()->Sounds().CreateAt(4);  // a handle without a loaded record
    GMLValue result;
    GMLValue sound = Real(3), silent = Real(4), unknown = Real(9), volume = Real(0.25);
    EXPECT_EQ(Number(gml::sound_isplaying, 3), 0.0);
    gml::sound_play(&result, &sound);
    // Neither a handle whose sound did not load nor a number without a handle may start anything.
    gml::sound_loop(&result, &silent);
    gml::sound_loop(&result, &unknown);
    EXPECT_EQ(Number(gml::sound_isplaying, 3), 1.0);
    EXPECT_EQ(Number(gml::sound_isplaying, 4), 0.0);
    gml::sound_volume(&result, &sound, &volume);
    EXPECT_FLOAT_EQ(gml::AudioManager::Instance()->FindSoundRecord(3)->GetEntries()[0].volume, 0.25f);
    // The engine starts the beep, the output plays it to its end, and the
    // next engine update sees it has ended.
    TxAudioManager::Instance()->Update();
    ASSERT_NE(pull_, nullptr);
    // 10000 samples at 44100 per second are about 0.23 seconds, more than the tenth of a second
    // the beep lasts.
    pull_->Pull(10000);
    TxAudioManager::Instance()->Update();
    EXPECT_EQ(Number(gml::sound_isplaying, 3), 0.0) << "every channel finished";
    gml::sound_play(&result, &sound);
    // No engine update lies between the stop and the question, so the stop itself must end the
    // playing state.
    gml::sound_stop(&result, &sound);
    EXPECT_EQ(Number(gml::sound_isplaying, 3), 0.0);
}

TEST_F(ResourceBuiltins, SpriteFactsAndFrameTextures)
{
    EXPECT_EQ(Number(gml::sprite_exists, 0), 1.0);
    EXPECT_EQ(Number(gml::sprite_exists, 7), 0.0);
    EXPECT_EQ(Number(gml::sprite_get_width, 1), 8.0);
    EXPECT_EQ(Number(gml::sprite_get_number, 1), 2.0);
    EXPECT_EQ(Number(gml::sprite_get_width, 44), 0.0);

    // A run-time sprite made from a surface has no frames: its one texture
    // serves every frame, negative ones too.
    int32_t made = gml::SpriteManager::Instance()->CreateDynamicSprite(40, 30, 0);
    // The sprite manager hands out the index; the test makes the handle of the same number before
    // asking the builtins about it.
    gml::HandleRegistry::Instance()->Sprites().CreateAt(made);
    EXPECT_EQ(Number(gml::sprite_get_number, made), 0.0);
    EXPECT_EQ(Number(gml::sprite_get_height, made), 30.0);
    EXPECT_EQ(Number(gml::sprite_exists, made), 1.0);

    // Gives the texture handle of one frame as a number, so equal numbers mean the same texture.
    auto texture = [](double sprite, double frame) {
        GMLValue s = Real(sprite), f = Real(frame), result;
        gml::sprite_get_texture(&result, &s, &f);
        return gml::value_number(&result);
    };
    double frame0 = texture(made, 0);
    EXPECT_EQ(texture(made, 5), frame0);
    EXPECT_EQ(texture(made, -3), frame0);
    double second = texture(1, 1);
    EXPECT_EQ(texture(1, 7), second) << "frame 7 of 2 is frame 1";
    EXPECT_EQ(texture(1, -1), second) << "negative frames wrap into the frames";
    EXPECT_NE(texture(1, 0), second);
    EXPECT_EQ(texture(40, 0), 0.0);
    gml::TextureRecord* record = gml::HandleRegistry::Instance()->Textures().Get(static_cast<int32_t>(second));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->source, 1);
    EXPECT_EQ(record->frame, 1);

    // The textures pool cleared (a loaded game): a new texture is made.
    gml::HandleRegistry::Instance()->Textures().Clear();
    EXPECT_GE(texture(1, 1), 0.0);
    // A handle remembered from before the clear would lead to no record here, so the builtin has
    // to notice that the pool lost it.
    EXPECT_NE(gml::HandleRegistry::Instance()->Textures().Get(static_cast<int32_t>(texture(1, 1))), nullptr);
}

TEST_F(ResourceBuiltins, ObjectsAndBackgroundsByIndex)
{
    EXPECT_EQ(Number(gml::object_get_sprite, 3), 0.0);
    EXPECT_EQ(Number(gml::object_get_sprite, 30), -1.0);
    EXPECT_EQ(Number(gml::background_get_width, 1), 0.0) << "a background record of no size";
    EXPECT_EQ(Number(gml::background_get_height, 9), 0.0);

    // Background 1's image lies on page 0 at u 0.25, v 0.5, 1/64 of the page
    // per pixel.
    gml::AtlasManager* atlases = gml::AtlasManager::Instance();
    atlases->InstallPages(1);
    // The slot is filled by hand with a page and an empty texture, so the draw finds its page
    // without an atlas being read.
    gml::AtlasPageSlot* page = atlases->GetPage(0, false);
    page->page = std::make_unique<gml::AtlasPage>();
    page->page->texture = TxPointer<TxTexture2d>(new TxTexture2d());
    gml::BackgroundFrame frame;
    frame.page = 0;
    frame.leftU = 0.25f;
    frame.topV = 0.5f;
    frame.uPerPixel = frame.vPerPixel = 1.0f / 64.0f;
    atlases->InstallBackgroundFrame(1, frame);

    gml::draw_background_part_ext_exec(1, 0, 0, -1, 5, 3.0f, 4.0f, 2.0f, 3.0f, 0x0000FF, 0.5f);
    EXPECT_EQ(gml::SpriteManager::Instance()->BatchTexture().Get(), page->page->texture.Get());
    const gml::SpriteManager::BatchEntry& entry = gml::SpriteManager::Instance()->LastClosedEntry();
    // The part starts at the image's left edge, hence u 0.25. Its height of 5 pixels at 1/64 of
    // the page each spans 5/64 in v.
    EXPECT_FLOAT_EQ(entry.words[22], 0.25f);
    EXPECT_FLOAT_EQ(entry.words[25], 5.0f / 64.0f);
    // On screen the part starts at x 3, and its height of 5 scaled by 3 gives 15.
    EXPECT_FLOAT_EQ(entry.words[18], 3.0f);
    EXPECT_FLOAT_EQ(entry.words[27], 15.0f);
    // The colour's low byte, 0xFF, becomes 1.0 in the first word, and the alpha argument 0.5 is
    // the fourth.
    EXPECT_FLOAT_EQ(entry.words[0], 1.0f);
    EXPECT_FLOAT_EQ(entry.words[3], 0.5f);
    int32_t entries = gml::SpriteManager::Instance()->BatchEntryCount();
    gml::draw_background_exec(9, 0.0f, 0.0f);
    EXPECT_EQ(gml::SpriteManager::Instance()->BatchEntryCount(), entries) << "no record, no draw";
}

}  // namespace
