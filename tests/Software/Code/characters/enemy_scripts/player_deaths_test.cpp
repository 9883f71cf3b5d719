// The deaths of the playable characters at an enemy's hands: the character
// lookup and the death class; the touch death's body, piece, ring burst
// and spared cases, row by row; its variant half with the victim's corpse;
// the run-down by the common kind and by the brute; the bullet death row by
// row and its variant half; the instances of the player family the touch
// hand-over visits.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Software/Code/kit/gore/CharacterRunDown.h"
#include "Software/Code/characters/enemy_scripts/PlayerTouchDeath.h"
#include "Software/Code/kit/characters/CharacterLookup.h"
#include "Software/Code/kit/gore/BulletDeathReaction.h"
#include "Software/Code/kit/gore/RingBurst.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "platform/CRand.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "tests/Software/Code/characters/enemy_scripts/ScriptsWorld.h"
#include "tests/engine/files/FileTestSupport.h"
#include "tests/support/HeardSounds.h"

namespace {

using namespace attack_test;
using qwv2::catalogue::GlobalSlot;
using enum ObjectId;

// The lookup matches the beginning of the sprite's name, with upper and lower case told apart, and
// falls back to objPlayerWithUseKey. The names with Fox show that the longer prefixes must win
// over the short one: sprFoxGuardRun is the guard, while sprFoxGuar lacks one letter and is plain
// objPlayableFox.
TEST(CharacterLookup, NamePrefixesPickTheCharacter)
{
    struct Case {
        const char* name;
        ObjectId character;
    } cases[] = {
        {"sprHogWalk", objPlayerWithUseKey},
        {"sprGnuRoll", objPlayableGnu},
        {"sprLyn", objPlayableLyn},
        {"sprNicAim", objAmmoPlayable},
        {"sprIbiPair", objPlayableIbi},
        {"sprElkTwin", objPlayableElk},
        {"sprCopWalk", objPlayableCop},
        {"sprVipRun", objPlayableVip},
        {"sprEnfRise", objPlayableEnf},
        {"sprHeiDual", objPlayableHeir},
        {"sprAutWalk", objKillCountPlayable},
        {"sprFoxPrisonWalk", objPlayableFoxPrison},
        {"sprFoxPrison", objPlayableFoxPrison},
        {"sprFoxGuardRun", objPlayableFoxGuard},
        {"sprFoxGuar", objPlayableFox},
        {"sprFoxy", objPlayableFox},
        {"sprFox", objPlayableFox},
        {"sprFo", objPlayerWithUseKey},
        {"sprhogWalk", objPlayerWithUseKey},
        {"sprGNUWalk", objPlayerWithUseKey},
        {"xsprGnu", objPlayerWithUseKey},
        {"", objPlayerWithUseKey},
    };
    for (const Case& c : cases) EXPECT_EQ(character_from_name(c.name), ToIndex(c.character)) << c.name;
    // A sprite that does not exist has no name.
    EXPECT_EQ(character_from_sprite_name(-1), ToIndex(objPlayerWithUseKey));
}

TEST(CharacterLookup, DeathClassByKillerSprite)
{
    // Pairs of killer sprite and expected class. The match is on exact sprites and not on ranges:
    // 1572 is class 5 and its neighbour 1573 is class 0, as are -1 and 0.
    const std::pair<double, double> cases[] = {{1572, 5}, {196, 1},  {3970, 1}, {1121, 1}, {1164, 1},
                                               {1449, 1}, {2300, 1}, {2301, 1}, {3285, 1}, {3584, 1},
                                               {3631, 1}, {3683, 0}, {-1, 0},   {0, 0},    {1573, 0}};
    for (const auto& [sprite, deathClass] : cases) EXPECT_EQ(death_class_from_sprite(sprite), deathClass) << sprite;
}

// Killer and victim share a row with the killer 40 to the left, so away from the killer is
// direction 0 and the expected positions need only simple sums.
constexpr double kKillerX = 100, kVictimX = 140, kRowY = 90;
// Sprites of more than one frame, so that "last frame" is seen.
constexpr int32_t kManyFrames = 6;
// The corpse and body sprites whose frames the tests read. With six frames the last one is 5,
// which cannot be mistaken for the first.
constexpr double kLongSprites[] = {3366, 1769, 2188, 2598, 45, 18, 1598, 1772};

// The deaths are counted toward achievement 16 in its counter file, so the
// world has a save-data store (HOME in a fresh temporary folder).
class PlayerDeaths : public ScriptsWorld {
protected:
    bool Files() const override { return true; }
    void SetUp() override
    {
        // The root paths are static state that outlives the test, so they are saved before being
        // changed and TearDown puts them back.
        for (int kind = 0; kind < kTxMountKindCount; ++kind) roots_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        ScriptsWorld::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the file system is built on a world that did not come up.
        if (HasFatalFailure()) return;
        // The save-data mount must be ready before any death happens, because the tests read the
        // count back from a file there.
        TxFileSystem::Create<TxPCFileSystem>();
        store_ = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        ASSERT_TRUE(store_ && store_->WaitUntilAvailable());
        // The frame counts are changed in the sprite records of the resource database, after the
        // world's SetUp has run.
        for (double sprite : kLongSprites)
            gml::ResourceDatabase::Instance()->GetSpriteRecord(static_cast<int32_t>(sprite))->frameCount = kManyFrames;
    }
    void TearDown() override
    {
        // Undone from the inside out: the mount is let go before the file system that made it, and
        // the root paths come back last, when nothing uses them.
        store_.Release();
        TxFileSystem::Destroy();
        ScriptsWorld::TearDown();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, roots_[kind], true);
    }
    // The deaths counted so far: the count in achievement 16's file.
    static long achievement16_deaths()
    {
        const std::string path = "savedata:" + std::string("achievements\\achievement16");
        TxPointer<TxFile> file = TxFile::Open(TxString(path.c_str()), kTxFileRead, true);
        // A file that is not there counts as zero deaths. The first death can then be checked as a
        // step from 0 to 1 like any later one.
        if (!file || !file->IsReady()) return 0;
        std::string text(static_cast<size_t>(file->GetSize()), '\0');
        // Cut to the number of bytes really read, so a short read leaves no zero bytes at the end.
        // An empty text gives 0 in atol.
        if (!text.empty()) text.resize(file->Read(text.data(), static_cast<uint32_t>(text.size())));
        return std::atol(text.c_str());
    }
    // A character of the object, and a killer to its left showing the sprite.
    GMLInstance* Victim(ObjectId character, double killerSprite)
    {
        // The killer is kept in killer_ and only the victim is returned, so a test takes the
        // killer from the member after this call.
        killer_ = Put(objChaserEnemy, kKillerX, kRowY);
        script::set(killer_, Builtin::sprite_index, killerSprite);
        return Put(character, kVictimX, kRowY);
    }
    GMLInstance* One(ObjectId object)
    {
        // More than one instance gives null just as none does, so a non-null result also proves
        // that there is a single one.
        const std::vector<GMLInstance*> all = Live(object);
        return all.size() == 1 ? all[0] : nullptr;
    }
    static double Alarm(GMLInstance* i, int32_t n) { return gml::instance_alarm_steps(i->alarms, n); }
    static double Sprite(GMLInstance* i) { return script::get(i, Builtin::sprite_index); }
    static double Frame(GMLInstance* i) { return script::get(i, Builtin::image_index); }
    static double Direction(GMLInstance* i) { return script::get(i, Builtin::direction); }
    static double Speed(GMLInstance* i) { return script::get(i, Builtin::speed); }

    // Set by Victim(). After Clear() it points to an instance of the finished round until Victim()
    // is called again.
    GMLInstance* killer_ = nullptr;

private:
    // The order of these members matters. They are built from the top, and homeVariable_ takes its
    // value from home_. They are destroyed from the bottom, so the environment is restored before
    // the folder goes away.
    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
    TxString roots_[kTxMountKindCount];
    TxPointer<TxMount> store_;
};

// In the tables below this value means that the death gave the body no sprite of its own for that
// case.
constexpr double kOwn = kAttackActorSprite;  // the sprite every object shows in this world

// Every character is killed once by a killer of each class. One row gives the body's sprite for
// each class and describes the piece thrown with it; what does not depend on the character is
// checked in the loop.
TEST_F(PlayerDeaths, TouchDeathBodyAndPieceByCharacterAndClass)
{
    struct Case {
        ObjectId character;
        double body[3];       // by class 0, 1, 5
        int32_t pieceSprite;  // -1 none, 0 as made, 312 for 312 or 313, else that sprite
        double pieceFrame;    // -1 as made
        // Width in degrees of the range for the piece's direction, which starts 15 below the
        // body's. A spread of 30 gives -15 up to 15, a spread of 20 gives -15 up to 5.
        double spread;
    } cases[] = {
        {objPlayerWithUseKey, {18, 18, 1577}, 0, -1, 30},     {objKillCountPlayable, {2034, 2100, kOwn}, -1, -1, 0},
        {objPlayableFox, {2422, 2423, kOwn}, 2426, -1, 30},   {objPlayableFoxPrison, {3613, 3615, kOwn}, -1, -1, 0},
        {objPlayableFoxGuard, {3707, 3709, kOwn}, -1, -1, 0}, {objPlayableHeir, {2379, 2380, kOwn}, -1, -1, 0},
        {objPlayableExtra, {3265, 3266, kOwn}, -1, -1, 0},    {objPlayableEnf, {1796, 1797, kOwn}, -1, -1, 0},
        {objPlayableLyn, {294, 348, kOwn}, 312, 0, 20},       {objPlayableGnu, {328, 329, kOwn}, 312, 3, 30},
        {objPlayableIbi, {1747, 1743, kOwn}, 312, 1, 30},     {objPlayableCop, {1253, 1254, 3932}, -1, -1, 0},
        {objPlayableVip, {1425, 1425, 1425}, 3568, 4, 30},    {objPlayableElk, {1821, 1821, 1821}, 312, 2, 20},
        {objAmmoPlayable, {1167, 1167, kOwn}, -1, -1, 0},
    };
    // One killer sprite for each column of body: 196 and 1572 are classes 1 and 5 in the lookup
    // test, and 2 stands for class 0.
    const double killerSprites[] = {2, 196, 1572};
    script::set_global(GlobalSlot::loadout_choice, 4);
    for (const Case& c : cases) {
        for (int32_t column = 0; column < 3; ++column) {
            SCOPED_TRACE(std::to_string(ToIndex(c.character)) + " class column " + std::to_string(column));
            // The counter file goes on growing from row to row, so each death is checked as a
            // difference and not as a total.
            const long counted = achievement16_deaths();
            GMLInstance* victim = Victim(c.character, killerSprites[column]);
            kill_players_by_touch(killer_);
            EXPECT_EQ(achievement16_deaths(), counted + 1);
            EXPECT_FALSE(Alive(victim));
            EXPECT_EQ(script::global_number(GlobalSlot::caller_id), script::get(killer_, Builtin::id));
            GMLInstance* body = One(objDeadBody);
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(Sprite(body), c.body[column]);
            EXPECT_EQ(Direction(body), 0);  // away from the killer on its left
            EXPECT_EQ(script::get(body, Builtin::image_angle), 0);
            EXPECT_GE(Speed(body), 1);
            EXPECT_LT(Speed(body), 3);
            // Two characters burst into a ring when the killer is of class 5. For them alarm 1 is
            // set to 120 instead of alarm 0 to 6, and the ring takes the place of the hit
            // particles. The others die the ordinary way even under that killer.
            const bool ringBurst = column == 2 && (c.character == objPlayerWithUseKey || c.character == objPlayableCop);
            EXPECT_EQ(Alarm(body, ringBurst ? 1 : 0), ringBurst ? 120 : 6);
            EXPECT_EQ(Live(objRingBurstParticle).empty(), !ringBurst);
            EXPECT_EQ(Live(objHitParticle).size(), ringBurst ? 0u : (c.character == objPlayerWithUseKey ? 6u : 2u));
            EXPECT_EQ(Live(objFlungFragment).size(), c.character == objAmmoPlayable ? 1u : 0u);
            GMLInstance* piece = One(objSpinningPiece);
            ASSERT_EQ(piece != nullptr, c.pieceSprite >= 0);
            if (piece != nullptr) {
                // The piece starts 24 from the victim along the body's direction, here 140 + 24 =
                // 164.
                EXPECT_NEAR(script::get(piece, Builtin::x), kVictimX + 24, 1e-9);
                EXPECT_GE(Speed(piece), 3);
                EXPECT_LT(Speed(piece), 5);
                // Brings the angle into the range from -180 to 180, so that 350 becomes -10 and
                // can be compared with limits on both sides of zero.
                const double turn = std::remainder(Direction(piece), 360.0);
                EXPECT_GE(turn, -15);
                EXPECT_LT(turn, -15 + c.spread);
                if (c.pieceSprite == 0) {
                    EXPECT_EQ(Sprite(piece), kOwn);
                } else if (c.pieceSprite == 312) {
                    // The table's 312 stands for a random choice between 312 and 313; only the
                    // frame, checked further down, belongs to the character.
                    EXPECT_TRUE(Sprite(piece) == 312 || Sprite(piece) == 313);
                } else if (c.character == objPlayableVip) {
                    // This character's piece is random as well, either the 3568 of the table or
                    // 1523.
                    EXPECT_TRUE(Sprite(piece) == 3568 || Sprite(piece) == 1523);
                } else {
                    EXPECT_EQ(Sprite(piece), c.pieceSprite);
                }
                if (c.pieceFrame >= 0) {
                    EXPECT_EQ(Frame(piece), c.pieceFrame);
                }
            }
            Clear();
        }
    }
}

TEST_F(PlayerDeaths, TouchDeathSpecialCases)
{
    // The kill-count character's second pair of sprites.
    GMLInstance* counted = Victim(objKillCountPlayable, 196);
    // With a tally of 2 the same class 1 killer leaves sprite 2561, where the table above has 2100
    // for this character.
    script::set(counted, VariableId::kill_tally, 2);
    kill_players_by_touch(killer_);
    EXPECT_EQ(Sprite(One(objDeadBody)), 2561);
    Clear();

    // objPlayableGnu while it shows 1808: counted and marked, but no body,
    // no piece, and it stays.
    GMLInstance* gnu = Victim(objPlayableGnu, 2);
    // The sprite on show decides here. The same character with its usual sprite gets a body and a
    // piece in the table above.
    script::set(gnu, Builtin::sprite_index, 1808);
    const long deaths = achievement16_deaths();
    kill_players_by_touch(killer_);
    EXPECT_TRUE(Alive(gnu));
    EXPECT_EQ(script::get(gnu, VariableId::status_flag), 1);
    EXPECT_EQ(achievement16_deaths(), deaths + 1);
    EXPECT_TRUE(Live(objDeadBody).empty());
    EXPECT_TRUE(Live(objSpinningPiece).empty());
    Clear();

    // A character with no block is counted and stays.
    GMLInstance* walker = Victim(objPlayerWalker, 2);
    kill_players_by_touch(killer_);
    EXPECT_TRUE(Alive(walker));
    EXPECT_TRUE(Live(objDeadBody).empty());
    Clear();

    // The cop killed by the ring-burst killer is marked instead of bleeding.
    GMLInstance* cop = Victim(objPlayableCop, 1572);
    kill_players_by_touch(killer_);
    EXPECT_EQ(script::get(cop, VariableId::status_flag), 1);
    // The body of this death is animated at a speed of its own; the variant test expects 0.15 for
    // the body with sprite 1577.
    EXPECT_EQ(script::get(One(objDeadBody), Builtin::image_speed), 0.25);
}

TEST_F(PlayerDeaths, RingBurstSpeedsSwingAroundTheRing)
{
    // The owner stands at (200, 200) while the marks set below are at (50, 60), so the particles'
    // x of 50 shows that the ring is centred on the marks.
    GMLInstance* owner = Put(objChaserEnemy, 200, 200);
    // Seeds until the ring has 10 particles, the count the pattern is told by.
    bool sawTen = false;
    for (uint32_t seed = 1; seed < 400 && !sawTen; ++seed) {
        // A fixed seed for each pass makes the ring's size repeatable, so a failure comes back in
        // the next run.
        platform::CSrand(seed);
        script::set(owner, VariableId::burst_x, 50);
        script::set(owner, VariableId::burst_y, 60);
        ring_burst_at_mark(owner);
        const std::vector<GMLInstance*> ring = Live(objRingBurstParticle);
        const size_t specks = Live(objRingBurstSpeck).size();
        ASSERT_GE(ring.size(), 10u);
        ASSERT_LE(ring.size(), 29u);
        // The script leaves the number of ring particles in the owner's counter.
        EXPECT_EQ(script::get(owner, VariableId::counter), static_cast<double>(ring.size()));
        EXPECT_GE(specks, 8u);
        EXPECT_LE(specks, 16u);
        // The speeds repeat every four particles and swing by 0.2 around 1.6: particle 0 has 1.8,
        // 1 has 1.6, 2 has 1.4, 3 has 1.6, and particle 4 is back at 1.8. The period is the same
        // for every ring size.
        const double speeds[] = {1.8, 1.6, 1.4, 1.6};
        for (size_t k = 0; k < ring.size(); ++k) {
            // The particles share the circle evenly. In a ring of 10 they are 36 degrees apart, so
            // particle 3 flies at 108.
            EXPECT_NEAR(Direction(ring[k]), k * 360.0 / ring.size(), 1e-9);
            EXPECT_NEAR(Speed(ring[k]), speeds[k % 4], 1e-3) << k;
            EXPECT_EQ(script::get(ring[k], Builtin::image_angle), Direction(ring[k]));
            EXPECT_EQ(script::get(ring[k], Builtin::x), 50);
        }
        sawTen = ring.size() == 10;
        Clear();
    }
    // Without this the test could pass after 399 seeds without having met the ring of 10 it was
    // looking for.
    EXPECT_TRUE(sawTen);
}

TEST_F(PlayerDeaths, TouchHandOverVisitsTheWholePlayerFamily)
{
    // A body from an earlier death and a thrown body lie in the room: each
    // is counted and left alone. The body made during the hand-over is not
    // visited by it (the runtime's `with` walks the instances that were
    // there when it began).
    GMLInstance* earlier = Put(objDeadBody, 10, 10);
    GMLInstance* thrown = Put(objPlayerDownedBody, 20, 20);
    GMLInstance* victim = Victim(objPlayerWithUseKey, 2);
    const long deaths = achievement16_deaths();
    kill_players_by_touch(killer_);
    EXPECT_FALSE(Alive(victim));
    EXPECT_TRUE(Alive(earlier));
    EXPECT_TRUE(Alive(thrown));
    // The earlier body and the one made for the victim.
    EXPECT_EQ(Live(objDeadBody).size(), 2u);
    // One for the victim and one for each of the two bodies lying there, so a single touch can
    // raise the count by more than one.
    EXPECT_EQ(achievement16_deaths(), deaths + 3);
}

// The sounds heard at a death, by the killer's sprite and by what the
// death leaves.
class DeathSounds : public PlayerDeaths {
protected:
    void SetUp() override
    {
        PlayerDeaths::SetUp();
        // Holds each sound that the cases below name. It follows the base SetUp because it needs
        // the finished world, and TearDown unloads the sounds before that world is taken down.
        sounds_.Load({13, 17, 22, 23, 76, 95});
    }
    void TearDown() override
    {
        sounds_.Unload();
        PlayerDeaths::TearDown();
    }
    shared_test::HeardSounds sounds_;
};

TEST_F(DeathSounds, ByKillerAndBody)
{
    struct Case {
        const char* name;
        ObjectId character;
        double killerSprite;
        // The walker's entry is a set with one empty list in it, so silence is the single result
        // that passes. The heavy blade has two lists because its second sound is random, 22 or 23.
        std::set<std::vector<int32_t>> heard;  // any one of these
    } cases[] = {
        {"a plain killer", objPlayerWithUseKey, 2, {{13, 17}}},
        {"a heavy blade", objPlayableLyn, 196, {{13, 22}, {13, 23}}},
        {"the ring-burst killer", objPlayableCop, 1572, {{76}}},
        {"no body in the room: no sound", objPlayerWalker, 2, {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Victim(c.character, c.killerSprite);
        kill_players_by_touch(killer_);
        // The whole sequence has to match one of the allowed lists, so an extra or a repeated
        // sound fails too.
        EXPECT_EQ(c.heard.count(sounds_.TakeHeard()), 1u);
        Clear();
    }
    // The run-down's one sound.
    Put(objPlayerWithUseKey, kVictimX, kRowY);
    // The victim is put first, since the run-down looks for a player character already in the
    // room.
    spawn_character_reaction(Put(objEnemyCommonKind, kKillerX, kRowY));
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{95});
}

// A player variant of objPlayerWithUseKey (its sprite has no name) in the
// middle of an execution whose victim's corpse shows sprite 45.
class VariantDeaths : public PlayerDeaths {
protected:
    // The sprite and the stage decide which corpse the execution leaves. The angle of 70 is there
    // to be found again on the corpse, and 45 is the sprite expected where no special one applies.
    GMLInstance* Variant(ObjectId object, double sprite, double stage, double killerSprite)
    {
        GMLInstance* variant = Victim(object, killerSprite);
        script::set(variant, Builtin::sprite_index, sprite);
        script::set(variant, VariableId::finish_state, stage);
        script::set(variant, VariableId::saved_sprite, 45);
        script::set(variant, Builtin::image_angle, 70);
        return variant;
    }
    struct CorpseCase {
        ObjectId variant;
        double sprite, stage;
        double corpseSprite;  // -1: no corpse
        // Frame of the corpse after a touch and after a bullet. They differ only for sprites 1809
        // and 2943: the touch leaves corpse 1769 at frame 2, the bullet at its last frame, 5.
        double touchFrame, shotFrame;
    };
    // The stage can decide whether there is a corpse at all: sprite 2195 leaves one at stages 0
    // and 2 and none at stage 1. Sprite 700 has no corpse of its own and leaves the saved sprite
    // 45. The same sprite 2271 ends at frame 5 for one variant and at frame 0 for the other.
    static constexpr CorpseCase kCorpseCases[] = {
        {objExecutionPressSwings, 2271, 0, 3366, 5, 5}, {objExecutionPressSwings, 2189, 0, 2188, 0, 0},
        {objExecutionPressSwings, 2189, 1, -1, 0, 0},   {objExecutionPressSwings, 2189, 2, -1, 0, 0},
        {objExecutionPressSwings, 2895, 0, 2598, 0, 0}, {objExecutionPressSwings, 2895, 1, -1, 0, 0},
        {objExecutionPressSwings, 1809, 1, 1769, 2, 5}, {objExecutionPressSwings, 2943, 0, 1769, 2, 5},
        {objExecutionPressSwings, 2195, 0, 45, 5, 5},   {objExecutionPressSwings, 2195, 2, 45, 5, 5},
        {objExecutionPressSwings, 2195, 1, -1, 0, 0},   {objExecutionPressSwings, 2942, 1, -1, 0, 0},
        {objExecutionPressSwings, 700, 1, 45, 5, 5},    {objRepeatStrikeExecution, 2271, 0, 3366, 0, 0},
        {objRepeatStrikeExecution, 700, 0, 45, 0, 0},
    };
    void ExpectCorpse(const CorpseCase& c, double frame)
    {
        GMLInstance* corpse = One(objEnemyCorpse);
        // First settles whether there should be a corpse, then leaves quietly when none is
        // expected. The caller passes the touch or the bullet frame, so both tests can share the
        // table.
        ASSERT_EQ(corpse != nullptr, c.corpseSprite >= 0);
        if (corpse == nullptr) return;
        EXPECT_EQ(Sprite(corpse), c.corpseSprite);
        EXPECT_EQ(Frame(corpse), frame);
        EXPECT_EQ(script::get(corpse, Builtin::image_angle), 70);
    }
};

TEST_F(VariantDeaths, TouchLeavesTheVictimsCorpseThenTheBody)
{
    for (const CorpseCase& c : kCorpseCases) {
        SCOPED_TRACE(std::to_string(c.sprite) + " stage " + std::to_string(c.stage));
        const long deaths = achievement16_deaths();
        GMLInstance* variant = Variant(c.variant, c.sprite, c.stage, 2);
        kill_players_by_touch(killer_);
        ExpectCorpse(c, c.touchFrame);
        EXPECT_EQ(achievement16_deaths(), deaths + 1);
        EXPECT_FALSE(Alive(variant));
        GMLInstance* body = One(objDeadBody);
        ASSERT_NE(body, nullptr);
        // Body 18 and alarm 6 are those of objPlayerWithUseKey under a class 0 killer. The
        // variant's sprite has no name, so the lookup falls back to that character.
        EXPECT_EQ(Sprite(body), 18);
        EXPECT_EQ(Alarm(body, 0), 6);
        EXPECT_EQ(Live(objSpinningPiece).size(), 1u);
        Clear();
    }
    // The ring-burst killer: the animated body of class 5, no ring, no blood.
    Variant(objExecutionPressSwings, 700, 0, 1572);
    kill_players_by_touch(killer_);
    GMLInstance* body = One(objDeadBody);
    EXPECT_EQ(Sprite(body), 1577);
    EXPECT_EQ(script::get(body, Builtin::image_speed), 0.15);
    // The alarm is the one used with a ring burst although no ring is made here, so the two do not
    // always go together as they do in the table of the characters.
    EXPECT_EQ(Alarm(body, 1), 120);
    EXPECT_TRUE(Live(objRingBurstParticle).empty());
    EXPECT_TRUE(Live(objHitParticle).empty());
}

TEST_F(VariantDeaths, BulletLeavesTheCorpseAtItsLastFrameThenTheBody)
{
    for (const CorpseCase& c : kCorpseCases) {
        SCOPED_TRACE(std::to_string(c.sprite) + " stage " + std::to_string(c.stage));
        GMLInstance* variant = Variant(c.variant, c.sprite, c.stage, 2);
        // Shot in direction 90 with 3 hits. More than two hits count as heavy, which is why the
        // body below must be at frame 1.
        bullet_death_reaction(variant, killer_, 90, 3);
        ExpectCorpse(c, c.shotFrame);
        EXPECT_FALSE(Alive(variant));
        GMLInstance* body = One(objDeadBody);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(Sprite(body), 1598);
        EXPECT_EQ(Frame(body), 1);
        Clear();
    }
}

TEST_F(PlayerDeaths, BulletDeathBodyByCharacterAndHits)
{
    struct Case {
        ObjectId character;
        // The body's sprite for more than two hits and for two or fewer. Where both are equal, the
        // number of hits makes no difference to that character.
        double heavy, light;
        int32_t prop;  // -1 none, 0 spread as made, 1 straight 312 or 313, 2 spread other sprite
        double propFrame;
    } cases[] = {
        {objKillCountPlayable, 2102, 2101, -1, 0}, {objPlayableFox, 2425, 2424, 2, -1},
        {objPlayableFoxPrison, 3617, 3616, -1, 0}, {objPlayableFoxGuard, 3712, 3710, -1, 0},
        {objPlayableHeir, 2382, 2381, -1, 0},      {objPlayableEnf, 1799, 1798, -1, 0},
        {objPlayableLyn, 295, 349, 1, 0},          {objPlayableGnu, 331, 330, 1, 3},
        {objPlayableElk, 1822, 1822, 1, 2},        {objPlayableIbi, 1744, 1745, 1, 1},
        {objAmmoPlayable, 1160, 1168, -1, 0},      {objPlayableCop, 1256, 1255, -1, 0},
        {objPlayableVip, 1426, 1426, 2, 4},        {objPlayerWalker, kOwn, kOwn, -1, 0},
        {objPlayableExtra, kOwn, kOwn, -1, 0},     {objPlayerWalkerTwin, kOwn, kOwn, -1, 0},
    };
    script::set_global(GlobalSlot::loadout_choice, 4);
    for (const Case& c : cases) {
        // The values lie on either side of the limit: 2 is still light and 3 is heavy.
        for (double hits : {2.0, 3.0}) {
            SCOPED_TRACE(std::to_string(ToIndex(c.character)) + " hits " + std::to_string(hits));
            GMLInstance* victim = Victim(c.character, 2);
            const long deaths = achievement16_deaths();
            bullet_death_reaction(victim, killer_, 120, hits);
            EXPECT_EQ(achievement16_deaths(), deaths + 1);
            // A bullet also removes objPlayerWalker and leaves a body in its place, while the
            // touch death only counts that character and lets it stay.
            EXPECT_FALSE(Alive(victim));
            GMLInstance* body = One(objDeadBody);
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(Sprite(body), hits > 2 ? c.heavy : c.light);
            EXPECT_EQ(Direction(body), 120);
            EXPECT_GE(Speed(body), 1);
            EXPECT_LT(Speed(body), 3);
            EXPECT_EQ(Alarm(body, 0), 6);
            // The bullet death makes no hit particles itself, unlike the touch death, which leaves
            // 2 or 6.
            EXPECT_TRUE(Live(objHitParticle).empty());
            EXPECT_EQ(Live(objFlungFragment).size(), c.character == objAmmoPlayable ? 1u : 0u);
            GMLInstance* prop = One(objSpinningPiece);
            ASSERT_EQ(prop != nullptr, c.prop >= 0);
            if (prop != nullptr) {
                // The prop starts 24 along the shot, and y falls when going up: 90 - 24 * sin(120)
                // is about 69.2.
                EXPECT_NEAR(script::get(prop, Builtin::y), kRowY - 24 * std::sin(120 * M_PI / 180),
                            0.05);  // the sine table's steps
                if (c.prop == 1) {
                    EXPECT_EQ(Direction(prop), 120);
                    EXPECT_TRUE(Sprite(prop) == 312 || Sprite(prop) == 313);
                } else {
                    // A spread prop leaves between 15 degrees below the shot and 5 above it: 120 -
                    // 15 = 105 up to 125. A straight one keeps the shot's direction exactly.
                    EXPECT_GE(Direction(prop), 105);
                    EXPECT_LT(Direction(prop), 125);
                }
                if (c.character == objPlayableFox) {
                    EXPECT_EQ(Sprite(prop), 2426);
                }
                if (c.propFrame >= 0) {
                    EXPECT_EQ(Frame(prop), c.propFrame);
                }
            }
            Clear();
        }
    }
    // objPlayerWithUseKey: sprite 1598 in frame 1 when heavy, else 0 or 2.
    std::set<double> lightFrames;
    // The frame of a light hit is random, so thirty rounds collect what turns up, and the set at
    // the end must hold 0 and 2 and never the heavy frame 1.
    for (int32_t round = 0; round < 30; ++round) {
        for (double hits : {2.0, 3.0}) {
            bullet_death_reaction(Victim(objPlayerWithUseKey, 2), killer_, 0, hits);
            EXPECT_EQ(Sprite(One(objDeadBody)), 1598);
            if (hits > 2) {
                EXPECT_EQ(Frame(One(objDeadBody)), 1);
            } else {
                lightFrames.insert(Frame(One(objDeadBody)));
            }
            EXPECT_EQ(Sprite(One(objSpinningPiece)), kOwn);
            Clear();
        }
    }
    EXPECT_EQ(lightFrames, (std::set<double>{0, 2}));
}

// The common kind flings the character's body along its own course. The bodies share sprite 1772,
// so it is the frame that tells which character was run down.
TEST_F(PlayerDeaths, RunDownByTheCommonKind)
{
    struct Case {
        ObjectId character;
        // Put into kill_tally before the run-down. It matters for objKillCountPlayable, whose body
        // is at frame 7 with a tally of 1 and at frame 12 with 2.
        double tally;
        double frame;  // -1: left as made
        double propSprite;
        double propFrame;  // -1: as made
    } cases[] = {
        {objPlayerWithUseKey, 0, 0, -1, -1},   {objPlayableGnu, 0, 1, 312, 3},
        {objPlayableLyn, 0, 2, 312, 0},        {objPlayableIbi, 0, 3, 312, 1},
        {objPlayableElk, 0, 4, 312, 2},        {objPlayableCop, 0, 5, -1, -1},
        {objPlayableVip, 0, 6, 3568, 4},       {objKillCountPlayable, 1, 7, -1, -1},
        {objKillCountPlayable, 2, 12, -1, -1}, {objPlayableEnf, 0, 8, -1, -1},
        {objAmmoPlayable, 0, 9, -1, -1},       {objPlayableHeir, 0, 10, -1, -1},
        {objPlayableExtra, 0, 10, -1, -1},     {objPlayableFox, 0, 11, 2426, -1},
        {objPlayableFoxPrison, 0, 11, -1, -1}, {objPlayableFoxGuard, 0, 11, -1, -1},
        {objPlayerWalker, 0, -1, -1, -1},
    };
    script::set_global(GlobalSlot::loadout_choice, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(ToIndex(c.character)) + " tally " + std::to_string(c.tally));
        // The character is the first of the player family; a body thrown
        // earlier lies after it.
        GMLInstance* victim = Put(c.character, kVictimX, kRowY);
        GMLInstance* earlier = Put(objPlayerDownedBody, 10, 10);
        script::set(victim, VariableId::kill_tally, c.tally);
        GMLInstance* runner = Put(objEnemyCommonKind, kKillerX, kRowY);
        script::set(runner, Builtin::direction, 30);
        const long deaths = achievement16_deaths();
        spawn_character_reaction(runner);
        // Only one death is counted although two instances of the player family are in the room.
        // The touch death counts each one it visits.
        EXPECT_EQ(achievement16_deaths(), deaths + 1);
        EXPECT_FALSE(Alive(victim));
        EXPECT_EQ(script::get(runner, VariableId::victim_character), ToIndex(c.character));
        const std::vector<GMLInstance*> bodies = Live(objPlayerDownedBody);
        ASSERT_EQ(bodies.size(), 2u);
        // Picks the body made by this run-down; the other was put there by the test.
        GMLInstance* body = bodies[0] == earlier ? bodies[1] : bodies[0];
        // The mark goes to every thrown body in the room, the earlier one included, and not just
        // to the new one.
        for (GMLInstance* each : bodies) EXPECT_EQ(script::get(each, VariableId::status_flag), 1);
        EXPECT_EQ(script::get(body, Builtin::x), kVictimX);
        EXPECT_EQ(Sprite(body), 1772);
        EXPECT_EQ(Direction(body), 30);
        EXPECT_EQ(script::get(body, Builtin::image_angle), 30);
        EXPECT_EQ(Speed(body), 3);
        EXPECT_EQ(Alarm(body, 0), 10);
        if (c.frame >= 0) {
            EXPECT_EQ(Frame(body), c.frame);
        }
        EXPECT_EQ(Live(objFlungFragment).size(), c.character == objAmmoPlayable ? 1u : 0u);
        GMLInstance* prop = One(objSpinningPiece);
        ASSERT_EQ(prop != nullptr, c.propSprite >= 0);
        if (prop != nullptr) {
            EXPECT_EQ(Sprite(prop), c.propSprite);
            if (c.propFrame >= 0) {
                EXPECT_EQ(Frame(prop), c.propFrame);
            }
            // The prop flies faster than the body, 3.75 against 3, within 5 degrees of the
            // runner's direction of 30.
            EXPECT_EQ(Speed(prop), 3.75);
            EXPECT_GE(Direction(prop), 25);
            EXPECT_LT(Direction(prop), 35);
            // The prop starts 19 from the victim along the runner's direction: 140 + 19 * cos(30)
            // is about 156.5. The other two deaths use 24.
            EXPECT_NEAR(script::get(prop, Builtin::x), kVictimX + 19 * std::cos(30 * M_PI / 180), 0.05);
        }
        Clear();
    }
}

TEST_F(PlayerDeaths, RunDownOfAVariantLaysItsVictimsCorpse)
{
    GMLInstance* variant = Put(objExecutionPressSwings, kVictimX, kRowY);
    // With this sprite the corpse is 1769 at frame 2, the same as after a touch death, and the
    // saved sprite 45 set below is not used.
    script::set(variant, Builtin::sprite_index, 1809);
    script::set(variant, VariableId::saved_sprite, 45);
    GMLInstance* runner = Put(objEnemyCommonKind, kKillerX, kRowY);
    spawn_character_reaction(runner);
    EXPECT_FALSE(Alive(variant));
    GMLInstance* corpse = One(objEnemyCorpse);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(Sprite(corpse), 1769);
    EXPECT_EQ(Frame(corpse), 2);
    EXPECT_EQ(Frame(One(objPlayerDownedBody)), 0);  // the sprite's name gives objPlayerWithUseKey
}

// The brute's kill empties the room of the player family, but its own kind of body stays,
// including one from before. The execution's victim is also given its final look before the
// variant is removed.
TEST_F(PlayerDeaths, BruteKillLeavesItsBodyAndClearsThePlayerFamily)
{
    for (ObjectId character : {objPlayerWithUseKey, objPlayableFoxPrison, objPlayableFoxGuard}) {
        SCOPED_TRACE(ToIndex(character));
        GMLInstance* victim = Put(character, kVictimX, kRowY);
        GMLInstance* earlier = Put(objDeadBodyVariant, 10, 10);
        // An ordinary dead body is removed by this kill, whereas the touch hand-over leaves such a
        // body where it lies.
        GMLInstance* other = Put(objDeadBody, 20, 20);
        GMLInstance* variant = Put(objExecutionPressSwings, 30, 30);
        script::set(variant, VariableId::saved_sprite, 45);
        script::set(variant, Builtin::image_angle, 70);
        GMLInstance* victimCorpse = Put(objEnemyCorpse, 30, 30);
        // The variant knows its victim's corpse by the id in created. No new corpse is needed
        // here: the existing one takes over the variant's saved sprite and angle.
        script::set(variant, VariableId::created, script::get(victimCorpse, Builtin::id));
        GMLInstance* brute = Put(objBruteEnemy, kKillerX, kRowY);
        script::set(brute, Builtin::direction, 200);
        const long deaths = achievement16_deaths();
        brute_kill_player(brute);
        // The victim, the ordinary body and the variant all disappear, yet the whole kill counts
        // as one death.
        EXPECT_EQ(achievement16_deaths(), deaths + 1);
        EXPECT_TRUE(Alive(brute));
        EXPECT_FALSE(Alive(victim));
        EXPECT_FALSE(Alive(other));
        EXPECT_FALSE(Alive(variant));
        EXPECT_EQ(script::get(brute, VariableId::victim_character), ToIndex(character));
        const std::vector<GMLInstance*> bodies = Live(objDeadBodyVariant);
        ASSERT_EQ(bodies.size(), 2u);
        GMLInstance* body = bodies[0] == earlier ? bodies[1] : bodies[0];
        for (GMLInstance* each : bodies) EXPECT_EQ(script::get(each, VariableId::status_flag), 1);
        EXPECT_EQ(Direction(body), 200);
        EXPECT_EQ(script::get(body, Builtin::image_angle), 200);
        EXPECT_EQ(Speed(body), 3);
        // The new body carries a sprite for later in saved_sprite: 3676 for objPlayableFoxPrison
        // and 3711 for the other two characters.
        EXPECT_EQ(script::get(body, VariableId::saved_sprite), character == objPlayableFoxPrison ? 3676 : 3711);
        EXPECT_EQ(Sprite(victimCorpse), 45);
        // The corpse is set to its last frame, 6 - 1 = 5, because sprite 45 is among those given
        // six frames in SetUp.
        EXPECT_EQ(Frame(victimCorpse), kManyFrames - 1);
        EXPECT_EQ(script::get(victimCorpse, Builtin::image_angle), 70);
        Clear();
    }
}

}  // namespace
