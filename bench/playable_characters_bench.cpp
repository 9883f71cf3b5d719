// The playable characters 169, 185, 763, 866, 1048, 1067, 859, 1347, 324,
// 1051, 1199, 2104, 2157 and 1225 on the 640 x 480
// level with walls round it and 30 enemies about, none touching: each one's
// step while D is held in a pose without a contact sweep, its step in an
// attack pose (the charge pose 126, whose sweep visits all 30 enemies), and
// its draw as the game thread records it (the twins' also with both guns
// out); the displacement with corner
// sliding beside a wall; and the discard pieces and the rush's blow sounds
// in a step that passes none of their frames.
#include <benchmark/benchmark.h>

#include "Software/Code/characters/attack_chain/ComboSwingSounds.h"
#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/characters/player_behaviour/CornerSlide.h"
#include "Software/Code/characters/player_behaviour/DiscardPieces.h"
#include "Software/Code/characters/playable_characters/AkimboPlayer.h"
#include "Software/Code/characters/playable_characters/DualWieldPlayer.h"
#include "Software/Code/characters/playable_characters/PlayerGunDiscarder.h"
#include "Software/Code/characters/playable_characters/PlayerGunner.h"
#include "Software/Code/characters/playable_characters/PlayerTinted.h"
#include "Software/Code/characters/playable_characters/PlayerWithPartner.h"
#include "Software/Code/characters/playable_characters/VariantFamily.h"
#include "Software/Code/characters/playable_characters/PlayerRiser.h"
#include "Software/Code/characters/playable_characters/PlayerRoller.h"
#include "Software/Code/characters/playable_characters/PlayerSleeper.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerTurner.h"
#include "Software/Code/characters/playable_characters/RushPlayer.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "bench/support/DrawRecording.h"
#include "tests/Software/Code/characters/player_behaviour/PlayerRuntime.h"

namespace {

using namespace playertest;

using Handler = void (*)(GMLInstance*, GMLInstance*);

// One row of the table below: the object to place, its three event handlers, and the sprite index
// the level gives it once its create has run. The handlers take self and other; the benchmarks
// pass the player as both.
struct BenchCharacter {
    ObjectId object;
    Handler create, step, draw;
    double walkingPose;
};

constexpr double kChargePose = 126;

// Rows are picked by position, both in the registrations and in the single benchmarks further down
// (1, 3, 4, 6 and 7). A new row belongs at the end, since one put in the middle would shift the
// later characters under the wrong names.
constexpr BenchCharacter kBenchCharacters[] = {
    {ObjectId::objPlayerSleeper, qwv2::player::standard_create_handler, objPlayerSleeper_Step, objPlayerSleeper_Draw,
     293},
    {ObjectId::objPlayerRoller, objPlayerRoller_Create, objPlayerRoller_Step, objPlayerRoller_Draw, 326},
    {ObjectId::objPlayerTurner, objPlayerTurner_Create, objPlayerTurner_Step, objPlayerTurner_Draw, 1242},
    {ObjectId::objRushPlayer, objRushPlayer_Create, objRushPlayer_Step, objRushPlayer_Draw, 1401},
    {ObjectId::objPlayerGunDiscarder, objPlayerGunDiscarder_Create, objPlayerGunDiscarder_Step,
     objPlayerGunDiscarder_Draw, 2022},
    {ObjectId::objPlayerRiser, objPlayerRiser_Create, objPlayerRiser_Step, objPlayerRiser_Draw, 1786},
    {ObjectId::objAkimboPlayer, objAkimboPlayer_Create, objAkimboPlayer_Step, objAkimboPlayer_Draw, 462},
    {ObjectId::objDualWieldPlayer, objDualWieldPlayer_Create, objDualWieldPlayer_Step, objDualWieldPlayer_Draw, 2358},
    {ObjectId::objPlayerGunner, objPlayerGunner_Create, objPlayerGunner_Step, objPlayerGunner_Draw, 1092},
    {ObjectId::objPlayerWithPartner, objPlayerWithPartner_Create, objPlayerWithPartner_Step, objPlayerWithPartner_Draw,
     1735},
    {ObjectId::objPlayerTinted, objPlayerTinted_Create, objPlayerTinted_Step, objPlayerTinted_Draw, 2059},
    {ObjectId::objPlayerPrisonVariant, variant_family_create, variant_family_step, variant_family_draw, 3606},
    {ObjectId::objPlayerGuardVariant, variant_family_create, variant_family_step, variant_family_draw, 3699},
    {ObjectId::objPlayerBaseVariant, variant_family_create, variant_family_step, variant_family_draw, 2394},
};

// Holds the runtime, the walled room, the player and the enemies for one benchmark call. It also
// changes state outside itself (the sprite bindings, the tables built from them and the held
// keys), which the destructor puts back before it stops the runtime.
class CharacterLevel : public PlayerRuntime {
public:
    explicit CharacterLevel(const BenchCharacter& character) : character_(character)
    {
        Start();
        // The bindings come first and the two table builds after them; the destructor keeps the
        // same order when it unbinds, so the tables do not go on describing sprites that are no
        // longer bound.
        BindSpritesExcept({});
        sprite_tables_build();
        player_anim_end_table_build();
        std::vector<std::string> map = WalledRoom(30, 40);
        Draw(map);
        player = Put(character.object, 88, 248);
        // The create handler is called by hand, and the pose is set after it so that whatever
        // sprite the create picks does not replace the one to be measured.
        character.create(player, player);
        script::set(player, Builtin::sprite_index, character.walkingPose);
        // Three rows of ten, at x 200 to 560 and y 100, 180 and 260. The nearest column is 112
        // pixels right of the player's start at x 88, which leaves room to walk without touching
        // an enemy.
        for (int i = 0; i < 30; ++i) Put(ObjectId::objEnemyChaserA, 200.0 + 40 * (i % 10), 100.0 + 80 * (i / 10));
        DefaultKeys();
    }
    ~CharacterLevel()
    {
        ReleaseAllKeys();
        UnbindSprites();
        sprite_tables_build();
        player_anim_end_table_build();
        Stop();
    }
    void Step() { character_.step(player, player); }

    GMLInstance* player = nullptr;

private:
    // Held by value, so Step does not depend on how long the caller's row lives.
    BenchCharacter character_;
};

void BM_CharacterStepWalking(benchmark::State& state, const BenchCharacter& character)
{
    CharacterLevel level(character);
    CharacterLevel::HoldKey('D');
    for (auto _ : state) {
        level.Step();
        // The walk is kept between x 88 and 160, short of the first enemies at 200. Only x is put
        // back, outside the timing, so the rest of the player's state carries on from step to
        // step.
        if (CharacterLevel::X(level.player) > 160) {
            state.PauseTiming();
            script::set(level.player, Builtin::x, 88);
            state.ResumeTiming();
        }
    }
    state.counters["x"] = CharacterLevel::X(level.player);
}

void BM_CharacterStepSweepingThirtyEnemies(benchmark::State& state, const BenchCharacter& character)
{
    CharacterLevel level(character);
    // Replaces the walking pose the constructor set. It is set once, before the loop, and not
    // renewed between steps.
    script::set(level.player, Builtin::sprite_index, kChargePose);
    for (auto _ : state) level.Step();
    // Counted after the loop as a check on the load: 30 means that no enemy was lost while the
    // steps ran.
    state.counters["enemies"] = CharacterLevel::LiveCount(ObjectId::objEnemyParent);
}

void BM_CharacterDrawRecording(benchmark::State& state, const BenchCharacter& character)
{
    CharacterLevel level(character);
    // No step runs before the draw, so what is recorded is the state left by the create with the
    // walking pose on top.
    benchsupport::time_draw_recording(state, [&level, &character] { character.draw(level.player, level.player); });
}

// Registers the three benchmarks of one character. The name only labels the results, as in
// BM_CharacterStepWalking/roller_185, while the index chooses the row, so the two must be kept in
// agreement. The steps report in microseconds and the draw in the library's default nanoseconds.
#define RK_CHARACTER_BENCHMARKS(name, index)                                                                  \
    BENCHMARK_CAPTURE(BM_CharacterStepWalking, name, kBenchCharacters[index])->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_CharacterStepSweepingThirtyEnemies, name, kBenchCharacters[index])                   \
        ->Unit(benchmark::kMicrosecond);                                                                      \
    BENCHMARK_CAPTURE(BM_CharacterDrawRecording, name, kBenchCharacters[index])

RK_CHARACTER_BENCHMARKS(sleeper_169, 0);
RK_CHARACTER_BENCHMARKS(roller_185, 1);
RK_CHARACTER_BENCHMARKS(turner_763, 2);
RK_CHARACTER_BENCHMARKS(rush_866, 3);
RK_CHARACTER_BENCHMARKS(gun_discarder_1048, 4);
RK_CHARACTER_BENCHMARKS(riser_1067, 5);
RK_CHARACTER_BENCHMARKS(akimbo_859, 6);
RK_CHARACTER_BENCHMARKS(dual_wield_1347, 7);
RK_CHARACTER_BENCHMARKS(gunner_324, 8);
RK_CHARACTER_BENCHMARKS(with_partner_1051, 9);
RK_CHARACTER_BENCHMARKS(tinted_1199, 10);
// These last three share one set of handlers and differ only in their object and walking pose.
RK_CHARACTER_BENCHMARKS(prison_variant_2104, 11);
RK_CHARACTER_BENCHMARKS(guard_variant_2157, 12);
RK_CHARACTER_BENCHMARKS(base_variant_1225, 13);

// The twins' draw with both guns out (guns together, the aim following
// the pointer): the armed branch of the one draw over their table.
void BM_TwinGunsArmedDrawRecording(benchmark::State& state, size_t character, double armed)
{
    CharacterLevel level(kBenchCharacters[character]);
    // Takes the place of the row's walking pose, which the constructor has already set.
    script::set(level.player, Builtin::sprite_index, armed);
    benchsupport::time_draw_recording(
        state, [&level, character] { kBenchCharacters[character].draw(level.player, level.player); });
}
// After the label come the table row and the armed sprite index: row 6 walks in 462 and is drawn
// here in 1773, row 7 goes from 2358 to 2433.
BENCHMARK_CAPTURE(BM_TwinGunsArmedDrawRecording, akimbo_859, 6, 1773);
BENCHMARK_CAPTURE(BM_TwinGunsArmedDrawRecording, dual_wield_1347, 7, 2433);

// Beside a wall on its right: each step is blocked, probes both corners
// (the wall is too tall to slide past) and moves into contact.
void BM_CornerSlideBesideAWall(benchmark::State& state)
{
    CharacterLevel level(kBenchCharacters[1]);
    // Three pieces at 16 pixel steps, above and below the player's y of 248, with their x 12
    // pixels to the right of the player's 100.
    CharacterLevel::Put(ObjectId::objWall, 112, 224);
    CharacterLevel::Put(ObjectId::objWall, 112, 240);
    CharacterLevel::Put(ObjectId::objWall, 112, 256);
    script::set(level.player, Builtin::x, 100);
    script::set(level.player, Builtin::y, 248);
    // The displacement is called directly, not through a step, so the walls are made solid by hand
    // around the loop and passable again afterwards.
    walls_make_solid();
    // The position is not put back between calls. Without a block, ten calls would carry the
    // player 35 pixels to the right, so the x counter shows whether the wall held.
    for (auto _ : state) qwv2::player::move_with_corner_slide(level.player, 3.5, 0.0);
    walls_make_passable();
    state.counters["x"] = CharacterLevel::X(level.player);
}
BENCHMARK(BM_CornerSlideBesideAWall)->Unit(benchmark::kMicrosecond);

// A discard animation between its frames, and the rush between two blows.
void BM_DiscardPiecesNoFrameCrossed(benchmark::State& state)
{
    CharacterLevel level(kBenchCharacters[4]);
    script::set(level.player, Builtin::sprite_index, 2029);
    // At speed 0.2 one step spans 4.0 to 4.2. The loop does not advance the animation itself, so
    // each call is given this same stretch.
    script::set(level.player, Builtin::image_index, 4.0);
    script::set(level.player, Builtin::image_speed, 0.2);
    for (auto _ : state) qwv2::player::discard_pieces_step(level.player);
}
BENCHMARK(BM_DiscardPiecesNoFrameCrossed);

void BM_ComboSwingSoundsNoFrameCrossed(benchmark::State& state)
{
    CharacterLevel level(kBenchCharacters[3]);
    script::set(level.player, Builtin::sprite_index, 3871);
    // One step spans 16.5 to 16.85 at speed 0.35, which reaches no new whole frame.
    script::set(level.player, Builtin::image_index, 16.5);
    script::set(level.player, Builtin::image_speed, 0.35);
    for (auto _ : state) special_swing_sounds(level.player, level.player);
}
BENCHMARK(BM_ComboSwingSoundsNoFrameCrossed);

}  // namespace
