// The kit's alarm that repeats sound 108, as two scene objects of two homes
// (the story scenes' cue controller, the cutscenes' cue object) run it: it
// plays and sets itself 300 steps on while the owner's repeat_sound is not 0
// (negative values too), and leaves the alarm off once it is 0.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/worlds/LevelSelectWorld.h"
#include "tests/support/HeardSounds.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "tests/support/GameWorld.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace levelselecttest {
namespace {

// The homes of the two owners.
constexpr qwv2::SubsystemTablesFunction kSoundCueHomes[] = {&qwv2::story_scenes_registrations,
                                                            &qwv2::cutscenes_registrations};

class SoundRepeatAlarm : public ::testing::Test, protected LevelSelectWorld {
protected:
    SoundRepeatAlarm() : LevelSelectWorld(kLevelSelectRoom, kSoundCueHomes) {}
    void SetUp() override
    {
        ASSERT_TRUE(world_.Start(Spec("sound repeat alarm test")));
        sounds_.Load({kRepeated});
    }
    void TearDown() override
    {
        sounds_.Unload();
        EXPECT_TRUE(world_.Stop());
    }

    static constexpr int32_t kRepeated = 108;
    worldsupport::GameWorld world_;
    shared_test::HeardSounds sounds_;
};

TEST_F(SoundRepeatAlarm, RepeatsWhileTheFlagIsSet)
{
    struct Case {
        double flag;
        bool plays;
    };
    for (ObjectId owner : {ObjectId::objSoundCueSceneController, ObjectId::objSoundCueCutsceneObject}) {
        for (const Case& c : {Case{1, true}, Case{-2, true}, Case{0, false}}) {
            gml::GMLInstance* self = Create(owner);
            Set(self, VariableId::repeat_sound, c.flag);
            gml::instance_alarm_set_steps(self->alarms, 0, -1);
            Fire(self, gml::kEventAlarm, 0);
            EXPECT_EQ(sounds_.TakeHeard(), c.plays ? std::vector<int32_t>{kRepeated} : std::vector<int32_t>{})
                << ToIndex(owner) << " " << c.flag;
            EXPECT_EQ(gml::instance_alarm_steps(self->alarms, 0), c.plays ? 300 : -1) << c.flag;
            gml::instance_destroy(self);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
}

}  // namespace
}  // namespace levelselecttest
