// The enemy stash: a room without enemies leaves the controller in place;
// the enemies are hidden, then replaced by placeholders that keep their
// object, direction and sprite, and the rounds of the armed kinds only; a
// release without placeholders still clears the controller's flag and
// removes the stash. The rumble ambience: the tremor loop goes on through a
// second room start, and stops only on the way from room 199 to 201 (or once
// the special enemy was met); a tremor gives the debris emitter it picks a
// burst of 5 to 12 pieces.
#include <vector>

#include "tests/support/ControllerRoom.h"
#include "Software/Code/world/scene_effects/EnemyStash.h"
#include "Software/Code/world/scene_effects/RumbleAmbience.h"
#include "runekiln/lib/resources/SoundBuiltins.h"

namespace stash_and_rumble_test {

using namespace controllertest;
using gml::script::Builtin;
using gml::script::get;
using gml::script::set;

class Stash : public ControllerRoom {
protected:
    Stash() : ControllerRoom(kBaseSubsystems) {}
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
};

TEST_F(Stash, ARoomWithoutEnemiesKeepsTheController)
{
    gml::GMLInstance* stash = Create(ObjectId::objEnemyStashController, 0, 0);
    enemy_stash_create(stash, stash);
    enemy_stash_alarm(stash, stash);
    Flush();
    EXPECT_EQ(Instances(ObjectId::objEnemyStashController).size(), 1u);
    EXPECT_TRUE(Instances(ObjectId::objStashedEnemy).empty());
}

TEST_F(Stash, EnemiesAreHiddenThenKeptAsPlaceholdersWithTheArmedKindsRounds)
{
    gml::GMLInstance* armed = Create(ObjectId::objArmedEnemyC, 100, 120);
    gml::GMLInstance* other = Create(ObjectId::objEnemyCommonKind, 300, 140);
    for (gml::GMLInstance* e : {armed, other}) set(e, VariableId::ammo, 7);
    set(armed, Builtin::direction, 45);
    set(armed, Builtin::sprite_index, 533);
    gml::GMLInstance* stash = Create(ObjectId::objEnemyStashController, 0, 0);
    enemy_stash_create(stash, stash);
    EXPECT_EQ(get(armed, Builtin::visible), 0);
    EXPECT_EQ(get(other, Builtin::visible), 0);
    enemy_stash_alarm(stash, stash);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objEnemyParent).empty());
    const std::vector<gml::GMLInstance*> kept = Instances(ObjectId::objStashedEnemy);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(get(kept[0], VariableId::stored_object), ToIndex(ObjectId::objArmedEnemyC));
    EXPECT_EQ(get(kept[0], VariableId::base_angle), 45);
    EXPECT_EQ(get(kept[0], VariableId::stored_sprite), 533);
    EXPECT_EQ(get(kept[0], VariableId::ammo), 7);
    EXPECT_EQ(get(kept[0], Builtin::x), 100);
    EXPECT_EQ(get(kept[1], VariableId::stored_object), ToIndex(ObjectId::objEnemyCommonKind));
    EXPECT_EQ(get(kept[1], VariableId::ammo), 0) << "not an armed kind: no rounds written";
}

TEST_F(Stash, AReleaseWithoutPlaceholdersStillClearsTheFlagAndRemovesTheStash)
{
    gml::GMLInstance* stash = Create(ObjectId::objEnemyStashController, 0, 0);
    Set(VariableId::clear_announced, 1);
    Set(GlobalSlot::release_stashed_enemies, 0);
    enemy_stash_room_start(stash, stash);
    Flush();
    EXPECT_EQ(Instances(ObjectId::objEnemyStashController).size(), 1u) << "no release asked";
    EXPECT_EQ(Get(VariableId::clear_announced), 1);
    Set(GlobalSlot::release_stashed_enemies, 1);
    enemy_stash_room_start(stash, stash);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objEnemyStashController).empty());
    EXPECT_EQ(Get(VariableId::clear_announced), 0);
}

TEST_F(Stash, TheTremorLoopGoesOnAndStopsOnlyOnTheWayFromRoom199To201)
{
    constexpr int32_t kLoop = ToIndex(SoundId::sound_115);
    struct Case {
        RoomId room;
        double closing, exitRoom, specialMet;
        bool stops;
    } cases[] = {
        {RoomId::room_199, 1, ToIndex(RoomId::room_201), 0, true},
        {RoomId::room_199, 1, ToIndex(RoomId::room_67), 0, false},
        {RoomId::room_199, 0, ToIndex(RoomId::room_201), 0, false},
        {RoomId::room_198, 1, ToIndex(RoomId::room_201), 0, false},
        {RoomId::room_198, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << ToIndex(c.room) << " closing " << c.closing << " to "
                                        << c.exitRoom << " special " << c.specialMet);
        EnterRoom(c.room);
        gml::GMLInstance* rumble = Create(ObjectId::objRumbleAmbience, 0, 0);
        rumble_ambience_create(rumble, rumble);
        EXPECT_EQ(get(rumble, VariableId::tremors_on), 1);
        rumble_ambience_room_start(rumble, rumble);
        rumble_ambience_room_start(rumble, rumble);
        EXPECT_EQ(Playing(SoundId::sound_115), 1);
        Set(VariableId::closing, c.closing);
        Set(VariableId::exit_room, c.exitRoom);
        Set(GlobalSlot::special_enemy_met, c.specialMet);
        rumble_ambience_room_end(rumble, rumble);
        EXPECT_EQ(Playing(SoundId::sound_115), c.stops ? 0 : 1);
        Value ignored;
        gml::sound_stop(ignored.out(), Value(kLoop));
        DestroyAll(ObjectId::objRumbleAmbience);
    }
}

}  // namespace stash_and_rumble_test

namespace stash_and_rumble_test {

// The tremor controller's bursts are what the debris emitters drop: a
// tremor that picks an emitter gives it 5 to 12 pieces.
TEST_F(Stash, ATremorGivesTheEmitterItPicksFiveToTwelvePieces)
{
    gml::GMLInstance* tremors = Create(ObjectId::objTremorController, 0, 0);
    rumble_ambience_create(tremors, tremors);
    std::vector<gml::GMLInstance*> emitters;
    for (int i = 0; i < 8; ++i) {
        emitters.push_back(Create(ObjectId::objDebrisEmitter, 200, 100));
        set(emitters.back(), VariableId::burst_left, 0);
    }
    gml::GMLInstance* picked = nullptr;
    for (int step = 0; step < 200000 && picked == nullptr; ++step) {
        rumble_ambience_step(tremors, tremors);
        for (gml::GMLInstance* emitter : emitters)
            if (get(emitter, VariableId::burst_left) > 0) picked = emitter;
    }
    ASSERT_NE(picked, nullptr) << "no tremor picked an emitter";
    const double burst = get(picked, VariableId::burst_left);
    EXPECT_GE(burst, 5);
    EXPECT_LE(burst, 12);
    DestroyAll(ObjectId::objTremorController);
    DestroyAll(ObjectId::objDebrisEmitter);
}

}  // namespace stash_and_rumble_test
