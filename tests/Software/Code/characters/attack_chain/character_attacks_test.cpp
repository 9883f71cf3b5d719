// The later characters' attack scripts through the attack chain (the
// inspector, the fox, the fox's prison and guard variants over their two
// sprite sets, the author, the viper): every swing and firearm row, the
// inspector's room rule and prop swing, its shotgun held as 1340, the
// double barrels' sprites by ammo; and the special move's swing cues.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Software/Code/characters/attack_chain/ComboSwingSounds.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "tests/Software/Code/characters/attack_chain/AttackRun.h"

namespace {

using namespace attack_test;
using qwv2::attack::kKeep;
using qwv2::catalogue::RoomId;

// Applies the single-attack method to the later characters: spawn a fighter with Shooter, run
// Attack, compare the RunOutcome. The wide tables are handed to the shared row checkers, while the
// inspector's tests also change the room and place a prop. The combo test leaves the chain aside
// and calls special_swing_sounds directly on a player whose sprite, frame and image speed it sets
// by hand. The room number is global state that the inspector test changes, so that test has to
// put it back.
class CharacterAttacks : public ::testing::Test, public AttackRun {
protected:
    void SetUp() override { Begin(); }
    void TearDown() override { End(); }
};

TEST_F(CharacterAttacks, EverySwingRowSwings)
{
    // The columns are those of the swing table in AttackScripts: held sprite, swing sprite, image
    // speed, delay, flag and an optional sound. The knife and shard rows again use 0.6 and 16. The
    // viper's sprite_3923 carries kNoSwingSound, so it has to swing silently. The author has two
    // sprite sets whose matching weapons share speed and delay, for example 0.35 and 30 for both
    // bats, so a change to one set usually needs the other checked too.
    const SwingCase cases[] = {
        {"inspector, 1239", ToIndex(SpriteId::sprite_1239), ToIndex(SpriteId::sprite_1247), 0.35, 32, false},
        {"inspector, 3995", ToIndex(SpriteId::sprite_3995), ToIndex(SpriteId::sprite_3994), 0.35, 32, false},
        {"inspector, knife", ToIndex(SpriteId::sprite_1240), ToIndex(SpriteId::sprite_1248), 0.6, 16, false},
        {"inspector, bat", ToIndex(SpriteId::sprite_1238), ToIndex(SpriteId::sprite_1246), 0.35, 30, false},
        {"inspector, 1241", ToIndex(SpriteId::sprite_1241), ToIndex(SpriteId::sprite_1249), 0.35, 25, false},
        {"inspector, 2335", ToIndex(SpriteId::sprite_2335), ToIndex(SpriteId::sprite_2339), 0.35, 25, false},
        {"inspector, 3361", ToIndex(SpriteId::sprite_3361), ToIndex(SpriteId::sprite_3362), 0.35, 25, false},
        {"fox, empty-handed", ToIndex(SpriteId::sprPreviewFox), ToIndex(SpriteId::sprite_2417), 0.35, 25, true},
        {"fox, knife", ToIndex(SpriteId::sprite_2400), ToIndex(SpriteId::sprite_2411), 0.6, 16, false},
        {"fox, bat", ToIndex(SpriteId::sprite_2396), ToIndex(SpriteId::sprite_2406), 0.35, 30, false},
        {"fox, club", ToIndex(SpriteId::sprite_2397), ToIndex(SpriteId::sprite_2407), 0.35, 25, false},
        {"fox, 3908", ToIndex(SpriteId::sprite_3908), ToIndex(SpriteId::sprite_3909), 0.35, 30, false},
        {"prison variant, empty-handed", ToIndex(SpriteId::sprite_3606), ToIndex(SpriteId::sprite_3612), 0.35, 25,
         true},
        {"prison variant, shard", ToIndex(SpriteId::sprite_3604), ToIndex(SpriteId::sprite_3610), 0.6, 16, false},
        {"prison variant, brush", ToIndex(SpriteId::sprite_3602), ToIndex(SpriteId::sprite_3608), 0.35, 28, false},
        {"prison variant, big pipe", ToIndex(SpriteId::sprite_3601), ToIndex(SpriteId::sprite_3607), 0.35, 30, false},
        {"prison variant, stick", ToIndex(SpriteId::sprite_3605), ToIndex(SpriteId::sprite_3611), 0.35, 25, false},
        {"guard variant, empty-handed", ToIndex(SpriteId::sprite_3699), ToIndex(SpriteId::sprite_3706), 0.35, 25, true},
        {"guard variant, shard", ToIndex(SpriteId::sprite_3697), ToIndex(SpriteId::sprite_3703), 0.6, 16, false},
        {"guard variant, brush", ToIndex(SpriteId::sprite_3695), ToIndex(SpriteId::sprite_3701), 0.35, 28, false},
        {"guard variant, big pipe", ToIndex(SpriteId::sprite_3694), ToIndex(SpriteId::sprite_3700), 0.35, 30, false},
        {"guard variant, stick", ToIndex(SpriteId::sprite_3693), ToIndex(SpriteId::sprite_3705), 0.35, 25, false},
        {"author, first set empty-handed", ToIndex(SpriteId::sprFinalAfterUse), ToIndex(SpriteId::sprite_2013), 0.35,
         25, true},
        {"author, second set empty-handed", ToIndex(SpriteId::sprite_2553), ToIndex(SpriteId::sprite_2538), 0.35, 25,
         true},
        {"author, knife", ToIndex(SpriteId::sprite_2548), ToIndex(SpriteId::sprite_2549), 0.6, 16, false},
        {"author, first set bat", ToIndex(SpriteId::sprite_2014), ToIndex(SpriteId::sprite_2003), 0.35, 30, false},
        {"author, second set bat", ToIndex(SpriteId::sprite_2542), ToIndex(SpriteId::sprite_2530), 0.35, 30, false},
        {"author, first set chain", ToIndex(SpriteId::sprite_2329), ToIndex(SpriteId::sprite_2333), 0.35, 30, false},
        {"author, second set chain", ToIndex(SpriteId::sprite_2543), ToIndex(SpriteId::sprite_2531), 0.35, 30, false},
        {"author, first set club", ToIndex(SpriteId::sprite_2015), ToIndex(SpriteId::sprite_2004), 0.35, 25, false},
        {"author, second set club", ToIndex(SpriteId::sprite_2544), ToIndex(SpriteId::sprite_2532), 0.35, 25, false},
        {"author, first set pipe", ToIndex(SpriteId::sprite_2099), ToIndex(SpriteId::sprite_2466), 0.35, 25, false},
        {"author, second set pipe", ToIndex(SpriteId::sprite_2551), ToIndex(SpriteId::sprite_2535), 0.35, 25, false},
        {"viper, empty-handed", ToIndex(SpriteId::sprPreviewViper), ToIndex(SpriteId::sprite_1421), 0.35, 25, true},
        {"viper, bottle", ToIndex(SpriteId::sprite_1404), ToIndex(SpriteId::sprite_1414), 0.35, 22, false},
        {"viper, 3923 without a sound", ToIndex(SpriteId::sprite_3923), ToIndex(SpriteId::sprite_3858), 0.35, 32, false,
         kNoSwingSound},
        {"viper, second bottle", ToIndex(SpriteId::sprite_1403), ToIndex(SpriteId::sprite_1413), 0.35, 18, false},
        {"viper, knife", ToIndex(SpriteId::sprite_1407), ToIndex(SpriteId::sprite_1418), 0.6, 16, false},
        {"viper, bat", ToIndex(SpriteId::sprite_1402), ToIndex(SpriteId::sprite_1412), 0.35, 30, false},
        {"viper, club", ToIndex(SpriteId::sprite_1405), ToIndex(SpriteId::sprite_1415), 0.35, 25, false},
        {"viper, 3869", ToIndex(SpriteId::sprite_3869), ToIndex(SpriteId::sprite_3870), 0.35, 25, false},
    };
    CheckSwingRows(cases);
}

TEST_F(CharacterAttacks, EveryFirearmRowShoots)
{
    // The columns follow the firearm table in AttackScripts, with two optional ones at the end.
    // The 7 in three of the author's rows belongs to guns that fire beside the muzzle, and the
    // final true marks the nail gun's secondary shot. kKeep in place of a fired sprite or image
    // speed means the value must not change: sprite_1340 keeps its sprite but still gets speed
    // 0.5, while sprite_2395 keeps both. Sound and alert are independent: sprite_2404 plays the
    // silencer's sound_69 and alerts, whereas the author's 9mm plays sound_18 and does not.
    const FirearmCase cases[] = {
        {"inspector, shotgun", ToIndex(SpriteId::sprite_1242), ToIndex(SpriteId::sprite_1250), 0.5, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, false},
        {"inspector, shotgun held as 1340 keeps it", ToIndex(SpriteId::sprite_1340), kKeep, 0.5, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, false},
        {"inspector, 1244", ToIndex(SpriteId::sprite_1244), ToIndex(SpriteId::sprite_1251), 0.5, 1,
         ToIndex(SoundId::sound_21), true, 3, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"inspector, 2334", ToIndex(SpriteId::sprite_2334), ToIndex(SpriteId::sprite_2338), 0.5, 3,
         ToIndex(SoundId::sound_110), true, 3, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"inspector, 2336", ToIndex(SpriteId::sprite_2336), ToIndex(SpriteId::sprite_2340), 0.5, 3,
         ToIndex(SoundId::sound_111), true, 5, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"inspector, 1237", ToIndex(SpriteId::sprite_1237), ToIndex(SpriteId::sprite_1245), 0.5, 3,
         ToIndex(SoundId::sound_18), true, 14, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"inspector, silent gun", ToIndex(SpriteId::sprite_2337), ToIndex(SpriteId::sprite_2341), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 14, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"fox, shotgun", ToIndex(SpriteId::sprite_2402), ToIndex(SpriteId::sprite_2413), 0.3, 1,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, false},
        {"fox, shotgun as 2395 keeps sprite and speed", ToIndex(SpriteId::sprite_2395), kKeep, kKeep, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, false},
        {"fox, double barrel at ammo 2", ToIndex(SpriteId::sprite_2398), ToIndex(SpriteId::sprite_2408), 0.5, 2,
         ToIndex(SoundId::sound_20), true, 12, 8, 12, 0, true, false},
        {"fox, M16", ToIndex(SpriteId::sprite_2401), ToIndex(SpriteId::sprite_2412), 0.5, 3, ToIndex(SoundId::sound_21),
         true, 3, 6, 1, ToIndex(SpriteId::sprite_310), true, false},
        {"fox, silencer", ToIndex(SpriteId::sprite_2403), ToIndex(SpriteId::sprite_2414), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 12, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"fox, assault rifle", ToIndex(SpriteId::sprite_2399), ToIndex(SpriteId::sprite_2410), 0.5, 3,
         ToIndex(SoundId::sound_113), true, 6, 6, 1, ToIndex(SpriteId::sprite_310), true, false},
        {"fox, submachine gun", ToIndex(SpriteId::sprite_2405), ToIndex(SpriteId::sprite_2416), 0.5, 3,
         ToIndex(SoundId::sound_18), true, 5, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"fox, 2404 sounds like the silencer but alerts", ToIndex(SpriteId::sprite_2404),
         ToIndex(SpriteId::sprite_2415), 0.5, 3, ToIndex(SoundId::sound_69), true, 5, 6, 1,
         ToIndex(SpriteId::sprite_309), true, false},
        {"prison variant, shotgun", ToIndex(SpriteId::sprite_3719), ToIndex(SpriteId::sprite_3720), 0.3, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, false},
        {"prison variant, magnum: no casing, no glow", ToIndex(SpriteId::sprite_3603), ToIndex(SpriteId::sprite_3609),
         0.5, 3, ToIndex(SoundId::sound_114), true, 14, 6, 1, 0, false, false},
        {"guard variant, shotgun", ToIndex(SpriteId::sprite_3698), ToIndex(SpriteId::sprite_3704), 0.3, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, false},
        {"guard variant, magnum", ToIndex(SpriteId::sprite_3696), ToIndex(SpriteId::sprite_3702), 0.5, 3,
         ToIndex(SoundId::sound_114), true, 14, 6, 1, 0, false, false},
        {"author, shotgun", ToIndex(SpriteId::sprite_2552), ToIndex(SpriteId::sprite_2565), 0.3, 1,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, false},
        {"author, double barrel at ammo 2", ToIndex(SpriteId::sprite_2545), ToIndex(SpriteId::sprite_2546), 0.5, 2,
         ToIndex(SoundId::sound_20), true, 12, 8, 12, 0, true, false},
        {"author, M16 beside the muzzle", ToIndex(SpriteId::sprite_2550), ToIndex(SpriteId::sprite_2534), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 3, 6, 1, ToIndex(SpriteId::sprite_310), true, false, 7},
        {"author, silencer beside the muzzle", ToIndex(SpriteId::sprite_2539), ToIndex(SpriteId::sprite_2536), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 12, 6, 1, ToIndex(SpriteId::sprite_309), true, false, 7},
        {"author, 9mm makes no noise", ToIndex(SpriteId::sprite_2541), ToIndex(SpriteId::sprite_2529), 0.5, 3,
         ToIndex(SoundId::sound_18), false, 12, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"author, submachine gun", ToIndex(SpriteId::sprite_2540), ToIndex(SpriteId::sprite_2537), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 5, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"author, assault rifle beside the muzzle", ToIndex(SpriteId::sprite_2547), ToIndex(SpriteId::sprite_2533), 0.5,
         3, ToIndex(SoundId::sound_113), true, 6, 6, 1, ToIndex(SpriteId::sprite_310), true, false, 7},
        {"viper, shotgun", ToIndex(SpriteId::sprite_1409), ToIndex(SpriteId::sprite_1420), 0.3, 3,
         ToIndex(SoundId::sound_20), true, 30, 6, 8, ToIndex(SpriteId::sprite_311), true, false},
        {"viper, double barrel at ammo 2", ToIndex(SpriteId::sprite_1406), ToIndex(SpriteId::sprite_1416), 0.5, 2,
         ToIndex(SoundId::sound_20), true, 12, 8, 12, 0, true, false},
        {"viper, M16", ToIndex(SpriteId::sprite_1478), ToIndex(SpriteId::sprite_1477), 0.5, 3,
         ToIndex(SoundId::sound_21), true, 3, 6, 1, ToIndex(SpriteId::sprite_310), true, false},
        {"viper, 1408", ToIndex(SpriteId::sprite_1408), ToIndex(SpriteId::sprite_1419), 0.5, 3,
         ToIndex(SoundId::sound_18), true, 3, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"viper, silenced pistol", ToIndex(SpriteId::sprite_1482), ToIndex(SpriteId::sprite_1481), 0.5, 3,
         ToIndex(SoundId::sound_69), false, 12, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"viper, submachine gun", ToIndex(SpriteId::sprite_1410), ToIndex(SpriteId::sprite_1422), 0.5, 3,
         ToIndex(SoundId::sound_18), true, 5, 6, 1, ToIndex(SpriteId::sprite_309), true, false},
        {"viper, assault rifle", ToIndex(SpriteId::sprite_1479), ToIndex(SpriteId::sprite_1480), 0.5, 3,
         ToIndex(SoundId::sound_113), true, 6, 6, 1, ToIndex(SpriteId::sprite_310), true, false},
        {"viper, nail gun fires the secondary shot", ToIndex(SpriteId::sprite_3856), ToIndex(SpriteId::sprite_3857),
         0.5, 3, ToIndex(SoundId::sound_148), false, 20, 6, 1, 0, true, false, 0, true},
    };
    CheckFirearmRows(cases);
}

TEST_F(CharacterAttacks, DoubleBarrelsShowTheirSecondSpriteUnlessAmmoIsTwo)
{
    // Ammo 2 is covered by the firearm table above, where these guns show their first sprite. Here
    // 1 and 3 both lead to the second one, so the amount has to equal two, not merely reach it.
    const DoubleBarrelCase cases[] = {
        {ToIndex(SpriteId::sprite_2398), 1, ToIndex(SpriteId::sprite_2409)},
        {ToIndex(SpriteId::sprite_2398), 3, ToIndex(SpriteId::sprite_2409)},
        {ToIndex(SpriteId::sprite_2545), 1, ToIndex(SpriteId::sprite_2564)},
        {ToIndex(SpriteId::sprite_2545), 3, ToIndex(SpriteId::sprite_2564)},
        {ToIndex(SpriteId::sprite_1406), 1, ToIndex(SpriteId::sprite_1417)},
    };
    CheckDoubleBarrels(cases);
}

TEST_F(CharacterAttacks, InspectorsEmptyHandsFollowTheRoomAndTheProp)
{
    // Stands for a row without a prop. It is negative so that it cannot be mistaken for a
    // distance.
    constexpr double kNoProp = -1;
    // Two separate triggers are combined here. Company near makes the inspector swing, except in
    // room 240, where it raises event_flag instead. A prop closer than 56 pixels causes a swing in
    // either room. With an enemy and a prop at 20 in room 240 both effects appear, flag 1 and a
    // swing; in the ordinary room the same pair still gives a single swing.
    struct Case {
        const char* name;
        // True puts the row in room 240, false in the ordinary attack room.
        bool flagRoom;
        Company company;
        double propDistance;
        bool swings;
        // Stays 0 in room 240 when nobody is near: the prop alone does not raise the flag.
        double eventFlag;
    } cases[] = {
        {"alone, no prop: nothing", false, Company::kAlone, kNoProp, false, 0},
        {"alone, prop at 56: nothing", false, Company::kAlone, 56, false, 0},
        {"alone, prop at 55.9: the prop swing", false, Company::kAlone, 55.9, true, 0},
        {"with a knocked-down enemy", false, Company::kDowned, kNoProp, true, 0},
        {"enemy and prop near: one swing", false, Company::kEnemy, 20, true, 0},
        {"room 240 with an enemy: only the flag", true, Company::kEnemy, kNoProp, false, 1},
        {"room 240 with an enemy and the prop near: the flag and the prop swing", true, Company::kEnemy, 20, true, 1},
        {"room 240 alone with the prop near: the prop swing", true, Company::kAlone, 20, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The room number alone: no room change runs in this world.
        gml::GMLValue room;
        // The room is set for each row, also for the ordinary one, so no row inherits room 240
        // from the row before it.
        gml::value_init_real(&room, c.flagRoom ? ToIndex(RoomId::room_240) : kAttackRoomIndex);
        gml::room_set(&room);
        GMLInstance* self = Shooter(ToIndex(SpriteId::sprPreviewInspector), 0, 0, c.company);
        // Cleared before the attack so that a 1 afterwards can come only from this step.
        SetVar(self, VariableId::event_flag, 0);
        // The prop goes straight above the fighter, so the difference in y is the whole distance.
        // 55.9 is inside the reach and 56 is already outside.
        if (c.propDistance != kNoProp) Put(ObjectId::objBumpProp, kRunX, kRunY - c.propDistance);
        const RunOutcome run = Attack(self);
        EXPECT_EQ(Var(self, VariableId::event_flag), c.eventFlag);
        EXPECT_EQ(run.sprite, c.swings ? ToIndex(SpriteId::sprite_1257) : ToIndex(SpriteId::sprPreviewInspector));
        // The delay shows whether a swing took place: 25 after one, 0 when nothing happened or
        // just the flag was raised.
        EXPECT_EQ(run.delay, c.swings ? 25 : 0);
        // Exactly one sound, also when enemy and prop are both near, so the two triggers must not
        // swing twice in one step.
        EXPECT_EQ(run.heard.size(), c.swings ? 1u : 0u);
    }
    // The last rows leave room 240 set, and this puts the ordinary room back for whatever runs
    // next. The checks in the loop are EXPECTs, which let the test continue to this point after a
    // failure; an ASSERT there would return early and skip the reset.
    gml::GMLValue room;
    gml::value_init_real(&room, kAttackRoomIndex);
    gml::room_set(&room);
}

TEST_F(CharacterAttacks, ShotgunHeldAs1340FiresAgainWithoutWaitingForAnAnimation)
{
    // The pose has no separate fired sprite, so the second attack below needs no sprite put back,
    // unlike the stream test in AttackScripts.
    GMLInstance* self = Shooter(ToIndex(SpriteId::sprite_1340), 3, 0);
    Attack(self);
    // The first shot leaves a delay of 30. Without clearing it the second call would only count
    // down and not fire.
    SetVar(self, VariableId::attack_delay, 0);
    const RunOutcome second = Attack(self);
    EXPECT_EQ(second.sprite, ToIndex(SpriteId::sprite_1340));
    // Two shots from ammo 3 leave 1, which confirms that both calls fired.
    EXPECT_EQ(second.ammo, 1);
    // The bullets of the first shot are still in the world and are counted again: 2 shots of 8
    // make 16. The two casings add up the same way.
    EXPECT_EQ(second.bullets.size(), 16u);
    EXPECT_EQ(second.casings.size(), 2u);
}

TEST_F(CharacterAttacks, TheComboSoundsASwingAtEachStrikeItCrosses)
{
    // The rows describe a half-open interval: a cue sounds when frame - speed < cue <= frame. At
    // frame 4.2 and speed 0.35 the step covers 3.85 to 4.2 and crosses cue 4; at 3.9 it does not
    // reach it. Landing on 6 counts, and at 6.35 the step starts on 6, so that cue does not sound
    // twice. With speed 0 or a negative speed the interval is empty.
    struct Case {
        const char* name;
        // The frame is where the animation stands now, and the speed tells how far it came in this
        // step.
        double sprite, frame, speed;
        // The number of cues crossed, not of sounds that can be told apart. The row from frame 2
        // to 14 crosses six.
        size_t sounds;
    } cases[] = {
        {"reaching cue 4", ToIndex(SpriteId::sprite_3871), 4.2, 0.35, 1},
        {"just short of cue 4", ToIndex(SpriteId::sprite_3871), 3.9, 0.35, 0},
        {"exactly on cue 6 from below", ToIndex(SpriteId::sprite_3871), 6, 0.35, 1},
        {"having left cue 6 a step ago", ToIndex(SpriteId::sprite_3871), 6.35, 0.35, 0},
        {"standing still on a cue", ToIndex(SpriteId::sprite_3871), 8, 0, 0},
        {"running backward over a cue", ToIndex(SpriteId::sprite_3871), 9.8, -0.35, 0},
        {"a large advance over cues 4 to 14", ToIndex(SpriteId::sprite_3871), 14, 12, 6},
        {"beyond the last cue", ToIndex(SpriteId::sprite_3871), 140, 0.35, 0},
        {"the last cue", ToIndex(SpriteId::sprite_3871), 131.2, 0.35, 1},
        {"the held pose", ToIndex(SpriteId::sprite_3869), 4.2, 0.35, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is not reset between these rows. Players from earlier rows may remain, but the
        // call below works on the one just placed.
        GMLInstance* self = Put(ObjectId::objRushPlayer, kRunX, kRunY);
        script::set(self, Builtin::sprite_index, c.sprite);
        script::set(self, Builtin::image_index, c.frame);
        script::set(self, Builtin::image_speed, c.speed);
        // Drops what earlier rows played, right before the call, so the count belongs to this row
        // alone.
        sounds_.StopAll();
        // Called directly, without Attack, so neither ammo nor delay nor company plays a part. The
        // same instance is passed for both arguments.
        special_swing_sounds(self, self);
        // The two swing sounds are heard as two indexes, however many cues
        // played them.
        const size_t heard = sounds_.TakeHeard().size();
        // None and one can be told apart exactly. Six cues still show up as at most two indexes,
        // so for larger counts the test can only ask for at least one.
        if (c.sounds <= 1) {
            EXPECT_EQ(heard, c.sounds);
        } else {
            EXPECT_GE(heard, 1u) << "several cues in one advance";
        }
        // The function may read the frame but not move it. Otherwise the animation would skip or
        // repeat frames, and the next step would judge its cues from a wrong position.
        EXPECT_EQ(script::get(self, Builtin::image_index), c.frame) << "nothing is written";
    }
}

}  // namespace
