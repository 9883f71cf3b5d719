// The test world of the devices and breakables: the doors, props and walls
// world (every object a 16 x 16 sprite centred on its origin, the sprite
// tables built) with the devices' tables, the content's collision lists, a
// save-data store for achievement 15's counter file, and the sounds the breaks play. Seeded, so each test
// draws the same numbers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/Globals.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "platform/CRand.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables devices_registrations();
SubsystemTables devices_shared_users_registrations();
}  // namespace qwv2

namespace devices_test {

using namespace props_test;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::SoundId;

inline double Sprite(SpriteId id) { return ToIndex(id); }
inline int32_t Sound(SoundId id) { return ToIndex(id); }

// A pose of the player's that the sprite-kind table lists as a strike, and
// one it does not.
constexpr double kStrikePose = ToIndex(SpriteId::sprite_126);
constexpr double kWalkPose = kCentredSprite;

class DevicesWorld : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) roots_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        ASSERT_TRUE(Start({qwv2::devices_shared_users_registrations(), qwv2::devices_registrations()}, true));
        worldsupport::use_content_collision_lists();
        TxFileSystem::Create<TxPCFileSystem>();
        store_ = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        ASSERT_TRUE(store_ && store_->WaitUntilAvailable());
        ASSERT_NO_FATAL_FAILURE(sounds_.Load(
            {Sound(SoundId::sound_91), Sound(SoundId::sound_92), Sound(SoundId::sound_76), Sound(SoundId::sound_70),
             Sound(SoundId::sound_97), Sound(SoundId::sound_99), Sound(SoundId::sound_17), Sound(SoundId::sndImpact),
             Sound(SoundId::sound_98), Sound(SoundId::sound_12)}));
        countedBefore_ = FileCount();
        platform::CSrand(89);
        script::set_global(GlobalSlot::screen_shake, 0);
    }
    void TearDown() override
    {
        sounds_.Unload();
        store_.Release();
        TxFileSystem::Destroy();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, roots_[kind], true);
    }

    // What this test added to the count in achievement 15's file (the
    // store may hold earlier counts).
    long Counted() const { return FileCount() - countedBefore_; }
    static long FileCount()
    {
        TxPointer<TxFile> file = TxFile::Open(TxString("savedata:achievements\\achievement15"), kTxFileRead, true);
        if (!file || !file->IsReady()) return 0;
        std::string text(static_cast<size_t>(file->GetSize()), '\0');
        if (!text.empty()) text.resize(file->Read(text.data(), static_cast<uint32_t>(text.size())));
        return std::atol(text.c_str());
    }

    // An instance showing `sprite`, turned by `angle`.
    static GMLInstance* Placed(ObjectId object, double x, double y, double sprite, double angle = 0)
    {
        GMLInstance* placed = Put(object, x, y);
        script::set(placed, Builtin::sprite_index, sprite);
        script::set(placed, Builtin::image_angle, angle);
        return placed;
    }
    // A projectile at (x, y) flying along `direction`.
    static GMLInstance* Shot(ObjectId projectile, double x, double y, double direction = 0, double speed = 0)
    {
        GMLInstance* shot = Put(projectile, x, y);
        script::set(shot, Builtin::image_angle, direction);
        script::set(shot, Builtin::direction, direction);
        script::set(shot, Builtin::speed, speed);
        return shot;
    }
    // The player character at (x, y), facing `facing`, in `pose`.
    static GMLInstance* Player(double x, double y, double facing, double pose)
    {
        GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, x, y);
        script::set(player, Builtin::sprite_index, pose);
        script::set(player, VariableId::aim_direction, facing);
        return player;
    }
    std::vector<int32_t> Heard() const { return sounds_.TakeHeard(); }
    bool HeardSound(SoundId id) const
    {
        for (int32_t s : heard_)
            if (s == Sound(id)) return true;
        return false;
    }
    // Keeps what played since the last call for HeardSound.
    void Listen() { heard_ = sounds_.TakeHeard(); }
    static double Shake() { return script::global_number(GlobalSlot::screen_shake); }

    shared_test::HeardSounds sounds_;
    std::vector<int32_t> heard_;
    long countedBefore_ = 0;
    TxPointer<TxMount> store_;
    TxString roots_[kTxMountKindCount];
};

}  // namespace devices_test
