// The contact kill and the finisher lookups: player_step_combat killing a
// touching gangster with a class-0 swing (the corpse, pop-up and points;
// the victim and what it leaves are made and cleared outside the timing),
// and one call of each lookup of the body sprites, the player sprite class,
// the finisher choice and the finisher victim sprites, each with a key its
// table reaches late.
#include <cstdint>
#include <functional>

#include <benchmark/benchmark.h>

#include "Software/Code/characters/player_behaviour/BodySprites.h"
#include "Software/Code/characters/player_behaviour/CombatTables.h"
#include "Software/Code/characters/player_behaviour/ContactKill.h"
#include "Software/Code/characters/player_behaviour/FinisherChoice.h"
#include "Software/Code/characters/player_behaviour/FinisherVictims.h"
#include "Software/Code/characters/player_behaviour/SpriteClass.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "tests/Software/Code/characters/player_behaviour/PlayerRuntime.h"

namespace {

using namespace playertest;
using namespace qwv2::player;

// The scene is built anew for each call of a benchmark function: sprites bound, the player at
// (100, 100) and an empty list for the kills. Google Benchmark may call a function several times
// to settle its iteration count, so the destructor has to take back the binding that the
// constructor made.
class CombatRoom : public PlayerRuntime {
public:
    CombatRoom()
    {
        Start();
        EnterRoom(RoomId::room_3);
        BindSpritesExcept({});
        // Both table builds come after the sprites are bound. The destructor keeps the same order,
        // unbinding first and building second, so the tables follow the binding both ways before
        // the runtime stops.
        sprite_tables_build();
        player_combat_tables_build();
        player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
        Value list;
        gml::ds_list_create(list.out());
        // The global receives the list's id; the local Value only carries it from ds_list_create
        // to here.
        gml::value_copy(script::global(GlobalSlot::kill_sprite_list), list.get());
    }
    ~CombatRoom()
    {
        UnbindSprites();
        sprite_tables_build();
        player_combat_tables_build();
        Stop();
    }
    // Clears by object kind, so it needs no pointer to the victim or to anything the kill has
    // made. The player's kind is not named here, because one player serves all iterations of a
    // loop.
    static void Clear()
    {
        for (ObjectId object : {ObjectId::objEnemyCorpse, ObjectId::objComboScorePopup, ObjectId::objFinishableCrawler,
                                ObjectId::objFlungFragment, ObjectId::objEnemyParent, ObjectId::objHitParticle})
            script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
        // One flush after all the walks empties the destroy queue, so instances of one iteration
        // don't pile up into the next.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }

    GMLInstance* player = nullptr;
};

// objGangMeleeRandom: a gang member, whose class-0 corpse is sprite 213.
constexpr ObjectId kGangster = ObjectId::objGangMeleeRandom;

// Each iteration needs a new victim, since the call uses it up. The timer therefore runs only
// around player_step_combat, while placing and clearing happen between PauseTiming and
// ResumeTiming.
void ContactKillClass0(benchmark::State& state)
{
    CombatRoom room;
    script::set(room.player, Builtin::sprite_index, 13);
    Value object(object_index(kGangster)), zero(0.0), result;
    for (auto _ : state) {
        state.PauseTiming();
        // The victim stands 12 pixels to the right of the player, at 112 against 100, and on the
        // same y.
        GMLInstance* victim = PlayerRuntime::Put(kGangster, 112, 100);
        state.ResumeTiming();
        // The victim is passed as self and the player as other; swapping them would ask for a
        // different contact.
        player_step_combat(result.out(), victim, room.player, object, zero, zero, zero, zero, zero);
        state.PauseTiming();
        CombatRoom::Clear();
        state.ResumeTiming();
    }
    // This is the global as it stands after the loop, not an average per iteration.
    state.counters["kill_count"] = script::global_number(GlobalSlot::kill_count);
}
BENCHMARK(ContactKillClass0)->Unit(benchmark::kMicrosecond);

// Shared body of the captures below. The pose goes on the player's sprite_index once, before the
// loop, and the lookup then runs on an unchanged scene. Every figure includes the indirect call
// through std::function, so compare the figures with each other rather than reading them as the
// bare cost of a table.
void Lookup(benchmark::State& state, const std::function<double(CombatRoom&, GMLInstance*)>& lookup, double pose)
{
    CombatRoom room;
    script::set(room.player, Builtin::sprite_index, pose);
    GMLInstance* victim = PlayerRuntime::Put(ObjectId::objMafiaGunStatic, 112, 100);
    double last = 0;
    for (auto _ : state) {
        last = lookup(room, victim);
        benchmark::DoNotOptimize(last);
    }
    // Reporting the last answer beside the time shows which entry the key led to, so a changed
    // table is noticed even when the speed stays the same.
    state.counters["result"] = last;
}

// Runs inside the timed lambdas, so the captures that use it also measure one read of
// object_index.
double object_of(GMLInstance* i) { return script::get(i, Builtin::object_index); }

BENCHMARK_CAPTURE(
    Lookup, corpse_sprite_class0,
    [](CombatRoom& r, GMLInstance* v) { return corpse_sprite_class0(v, r.player, object_of(v)); }, 13);
BENCHMARK_CAPTURE(
    Lookup, corpse_sprite_class1,
    [](CombatRoom& r, GMLInstance* v) { return corpse_sprite_class1(v, r.player, object_of(v)); }, 13);
BENCHMARK_CAPTURE(
    Lookup, corpse_sprite_class2,
    [](CombatRoom& r, GMLInstance* v) { return corpse_sprite_class2(v, r.player, object_of(v)); }, 13);
BENCHMARK_CAPTURE(
    Lookup, cut_piece_sprite, [](CombatRoom& r, GMLInstance* v) { return cut_piece_sprite(v, r.player, object_of(v)); },
    13);
BENCHMARK_CAPTURE(
    Lookup, corpse_sprite_class5,
    [](CombatRoom& r, GMLInstance* v) { return corpse_sprite_class5(v, r.player, object_of(v)); }, 13);
BENCHMARK_CAPTURE(
    Lookup, corpse_sprite_class6,
    [](CombatRoom& r, GMLInstance* v) { return corpse_sprite_class6(v, r.player, object_of(v)); }, 13);
BENCHMARK_CAPTURE(
    Lookup, corpse_sprite_class7,
    [](CombatRoom& r, GMLInstance* v) { return corpse_sprite_class7(v, r.player, object_of(v)); }, 13);
BENCHMARK_CAPTURE(
    Lookup, downed_body_sprite, [](CombatRoom&, GMLInstance* v) { return downed_body_sprite(v); }, 13);
BENCHMARK_CAPTURE(
    Lookup, faction_body_sprite, [](CombatRoom&, GMLInstance* v) { return faction_body_sprite(v); }, 13);
BENCHMARK_CAPTURE(
    Lookup, is_special_enemy_kind, [](CombatRoom&, GMLInstance* v) { return is_special_enemy_kind(object_of(v)); }, 13);
BENCHMARK_CAPTURE(
    Lookup, player_sprite_class, [](CombatRoom&, GMLInstance* v) { return sprite_class(v); }, 2531);
// Here the key is the argument, 3581; the 9 at the end is just the pose that Lookup gives the
// player.
BENCHMARK_CAPTURE(
    Lookup, downed_sprite_is_special, [](CombatRoom&, GMLInstance*) { return downed_sprite_is_special(3581); }, 9);
// Nothing is passed to this lookup, so the 3995 can reach it only through the scene, where Lookup
// has set it as the player's sprite_index.
BENCHMARK_CAPTURE(
    Lookup, player_pose_drops_weapon, [](CombatRoom&, GMLInstance*) { return player_pose_drops_weapon(); }, 3995);
BENCHMARK_CAPTURE(
    Lookup, finisher_object_special, [](CombatRoom&, GMLInstance*) { return finisher_object_special(); }, 9);
BENCHMARK_CAPTURE(
    Lookup, finisher_sprite_special, [](CombatRoom&, GMLInstance*) { return finisher_sprite_special(); }, 9);
BENCHMARK_CAPTURE(
    Lookup, finisher_object, [](CombatRoom&, GMLInstance*) { return finisher_object(296); }, 3695);
BENCHMARK_CAPTURE(
    Lookup, finisher_sprite, [](CombatRoom&, GMLInstance*) { return finisher_sprite(nullptr, 296); }, 2545);
BENCHMARK_CAPTURE(
    Lookup, finisher_victim_sprite_special,
    [](CombatRoom&, GMLInstance*) { return finisher_victim_sprite_special(3581); }, 9);
// The key is made of an object index and the number 1455, with 3923 as the pose.
BENCHMARK_CAPTURE(
    Lookup, finisher_victim_sprite,
    [](CombatRoom&, GMLInstance*) { return finisher_victim_sprite(object_index(ObjectId::objEnemyDowned), 1455); },
    3923);

}  // namespace
