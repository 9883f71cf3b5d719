// The checks and counters of achievements 4, 9 to 17 and 22: the flag checks
// by room with their files (the entry each situation marks, the award with
// every entry set, the file rewritten whether or not anything changed,
// nothing at all without a player where the check reads one); the
// kill-per-weapon flags and when their file is written; the counters'
// files, from 1 when missing or damaged; the no-shot and reactive-prop
// achievements in their rooms only.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/support/worlds/FinishedLevelWorld.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/state/tallies/KillsPerWeapon.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"

namespace resultstest {

namespace {

using Check = void (*)(gml::GMLInstance*, gml::GMLInstance*);

// Placed in an achievement's file before a check runs. The checks write lines of 0 and 1, so
// reading this text back proves that nothing was written, and losing it proves a write even when
// no flag changed.
constexpr const char* kUntouched = "untouched";

// Achievement 17's counter in the form of the other checks.
void count_kill(gml::GMLInstance* self, gml::GMLInstance*) { achievement17_count(self); }

// Shared ground for the achievement tests: it runs one check at a time, reports whether that call
// gave the award, and places or removes the players and files a case needs.
class AchievementChecks : public FinishedLevelWorld {
protected:
    // Removes the players and special callers a test may have left behind, before the base class
    // takes its world down. Some tests, such as the one for the thrown weapon's report, rely on
    // this and clear nothing themselves.
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objPlayerSleeper, ObjectId::objPlayerRoller, ObjectId::objPlayableCop,
                                ObjectId::objThrownWeapon, ObjectId::objMouseGunShot})
            Clear(object);
        FinishedLevelWorld::TearDown();
    }
    // Also called for files that do not exist: the counter test deletes the damaged copy after
    // every case, though only one case produces it. The result is therefore ignored.
    static void Delete(const std::string& name)
    {
        Value path(qwv2::progress::progress_path(name.c_str())), ignored;
        gml::file_delete(ignored.out(), path.get());
    }
    // Runs the check with a fresh award flag and notices cleared after it;
    // whether the achievement was awarded.
    bool Run(Check check, int achievement, gml::GMLInstance* self = nullptr)
    {
        // Without this reset an award from an earlier case would be reported as this call's. It
        // also means that a case which needs the award already held cannot go through this helper;
        // the counter test calls its checks directly.
        SetAt(GlobalSlot::achievements, achievement, 0);
        // Only the caller can be replaced, the second instance stays the same. Achievement 14
        // needs this because it behaves differently for a thrown weapon or a mouse gun shot.
        check(self != nullptr ? self : self_.get(), self_.get());
        const bool awarded = At(GlobalSlot::achievements, achievement) == 1;
        Clear(ObjectId::objAchievementNamesDisplay);
        return awarded;
    }
    // The player stays until it is cleared, so a loop over cases has to remove it before a case
    // that expects none. The sprite matters only to the weapon checks, which derive the weapon
    // from it.
    gml::GMLInstance* Player(ObjectId character, double sprite = 0)
    {
        gml::GMLInstance* player = Create(character, 50, 50);
        gml::script::set(player, gml::script::Builtin::sprite_index, sprite);
        return player;
    }
};

// A flag check: its achievement, its flag array and the global whose value
// picks the entry (kNoChoice: none).
struct FlagCheck {
    // Binds a check to the data it works on, so that one runner can serve achievements 9 to 13.
    Check check;
    int achievement;
    GlobalSlot flags;
    GlobalSlot choice;
};
constexpr GlobalSlot kNoChoice = GlobalSlot::hard_mode;

// One call: the room, the player (objPlayerParent: none) with its kill
// count, or the value chosen; the flags before and after, one digit each
// (after nullptr: the file is not written and nothing changes), the award.
struct FlagCase {
    // The setting has two uses: it becomes the player's kill_count when the case has a player, and
    // the value of the choice global when the check has one. The length of the flag string is also
    // the number of flags that are set and compared.
    const char* what;
    RoomId room;
    ObjectId player;
    double setting;
    const char* before;
    const char* after;
    bool awarded;
};

// Turns a row of flag digits into globals, runs the check and compares three things: the flags,
// the file and the award.
class FlagChecks : public AchievementChecks {
protected:
    void RunCases(const FlagCheck& check, const std::vector<FlagCase>& cases)
    {
        const std::string name = "achievements\\achievement" + std::to_string(check.achievement);
        for (const FlagCase& c : cases) {
            SCOPED_TRACE(c.what);
            const std::string before = c.before;
            EnterRoom(c.room);
            // Each digit becomes a number, so "0100" sets entry 1 to 1 and the other three to 0.
            // The runner touches no entry beyond the string's length.
            for (size_t i = 0; i < before.size(); ++i) SetAt(check.flags, static_cast<int>(i), before[i] - '0');
            if (check.choice != kNoChoice) SetGlobal(check.choice, c.setting);
            if (c.player != ObjectId::objPlayerParent)
                gml::script::set(Player(c.player), VariableId::kill_count, c.setting);
            // Written last, after the room, flags and player are in place, so that a changed file
            // can only come from the check.
            Write(name, kUntouched);
            EXPECT_EQ(Run(check.check, check.achievement), c.awarded);
            std::string after, lines;
            for (size_t i = 0; i < before.size(); ++i) {
                const bool held = At(check.flags, static_cast<int>(i)) != 0;
                after += held ? '1' : '0';
                lines += held ? "1\n" : "0\n";
            }
            EXPECT_EQ(after, c.after != nullptr ? c.after : c.before);
            // A missing file reads as an empty optional and matches neither text, so a check that
            // deleted its file would fail too.
            EXPECT_EQ(Read(name), std::optional<std::string>(c.after != nullptr ? lines : kUntouched));
            // A player left over would be found by the next case, and a case without a player
            // would then test nothing.
            for (ObjectId object : {ObjectId::objPlayerSleeper, ObjectId::objPlayerRoller, ObjectId::objPlayableCop})
                Clear(object);
        }
    }
};

using enum ObjectId;
// The parent object is never created by these tests, which leaves it free to mean that the case
// has no player.
constexpr ObjectId kNoPlayer = objPlayerParent;
constexpr const char* kNotWritten = nullptr;

// The player's object picks the entry: objPlayerSleeper marks entry 1 and objPlayerRoller entry 0.
// A character without an entry changes no flag, yet the file is rewritten. With no player, or in a
// room outside the set, the file stays as it was.
TEST_F(FlagChecks, CharacterClearsMarkThePlayersCharacter)
{
    RunCases(
        {achievement9_check, 9, GlobalSlot::character_clear_flags, kNoChoice},
        {
            {"room 11, character 169", RoomId::rmFirstLevelRoom, objPlayerSleeper, 0, "0000", "0100", false},
            {"room 11, the others held", RoomId::rmFirstLevelRoom, objPlayerSleeper, 0, "1011", "1111", true},
            {"room 338, character 185", RoomId::room_338, objPlayerRoller, 0, "0001", "1001", false},
            {"another character, still written", RoomId::rmCharacterChoiceA, objPlayableCop, 0, "0100", "0100", false},
            {"without a player", RoomId::rmFirstLevelRoom, kNoPlayer, 0, "1011", kNotWritten, false},
            {"outside its rooms", RoomId::room_58, objPlayerSleeper, 0, "1011", kNotWritten, false},
        });
}

// The chosen value is cut to a whole number, so style 1.7 marks entry 1. Values outside the three
// entries, such as 4 or -1, mark nothing, but the file is still rewritten because the room belongs
// to the check.
TEST_F(FlagChecks, StyleAndLoadoutClearsMarkTheValueChosen)
{
    RunCases({achievement10_check, 10, GlobalSlot::style_clear_flags, GlobalSlot::style_index},
             {
                 {"room 125, style 2", RoomId::room_125, kNoPlayer, 2, "000", "001", false},
                 {"room 372, style 1.7, the others held", RoomId::room_372, kNoPlayer, 1.7, "101", "111", true},
                 {"a style past the array", RoomId::room_224, kNoPlayer, 4, "010", "010", false},
                 {"a negative style", RoomId::room_224, kNoPlayer, -1, "010", "010", false},
             });
    // Room 133 with loadout 1 marks entry 1, so the room only decides whether the check runs. In
    // room 58 nothing is written although loadout 0 would be a valid entry.
    RunCases({achievement11_check, 11, GlobalSlot::loadout_clear_flags, GlobalSlot::loadout_index},
             {
                 {"room 69, loadout 0", RoomId::room_69, kNoPlayer, 0, "000", "100", false},
                 {"room 360, loadout 2, the others held", RoomId::room_360, kNoPlayer, 2, "110", "111", true},
                 {"the loadout, not the room, picks", RoomId::room_133, kNoPlayer, 1, "000", "010", false},
                 {"outside its rooms", RoomId::room_58, kNoPlayer, 0, "000", kNotWritten, false},
             });
    // The last style case leaves style_index at -1. Both choices go back to 0 so that no
    // out-of-range value is left behind.
    SetGlobal(GlobalSlot::style_index, 0);
    SetGlobal(GlobalSlot::loadout_index, 0);
}

// Here the room picks the entry: 139 marks entry 0, 354 entry 1 and 321 entry 2. A kill stops the
// check before it writes, unlike a character without an entry in achievement 9. The case with two
// kills starts from "101", where a wrong mark for room 124 would complete the set and give the
// award.
TEST_F(FlagChecks, NoKillClearsMarkTheirPairOfRoomsOnlyWithoutAKill)
{
    RunCases({achievement12_check, 12, GlobalSlot::no_kill_clear_flags, kNoChoice},
             {
                 {"room 139 without kills", RoomId::room_139, objPlayerSleeper, 0, "000", "100", false},
                 {"room 354, as room 124", RoomId::room_354, objPlayerSleeper, 0, "000", "010", false},
                 {"room 321, the others held", RoomId::room_321, objPlayerSleeper, 0, "110", "111", true},
                 {"room 124 with two kills", RoomId::room_124, objPlayerSleeper, 2, "101", kNotWritten, false},
                 {"without a player", RoomId::room_110, kNoPlayer, 0, "110", kNotWritten, false},
             });
}

// This check marks nothing itself. It rewrites the file in whatever room it is called, and gives
// the award only when all ten flags are set; with entry 5 missing it does not.
TEST_F(FlagChecks, PicturesFoundAreCheckedInEveryRoom)
{
    RunCases({achievement13_check, 13, GlobalSlot::picture_flags, kNoChoice},
             {
                 {"one picture short", RoomId::room_58, kNoPlayer, 0, "1111101111", "1111101111", false},
                 {"every picture found", RoomId::room_5, kNoPlayer, 0, "1111111111", "1111111111", true},
             });
}

// Sprites 11 and 16 show weapon 0, sprite 9 weapon 6; sprite 2 none.
class WeaponKills : public AchievementChecks {
protected:
    // Gives the three sprite constants their own numbers and only then builds the sprite tables,
    // which read them. Built earlier, the tables would not connect these sprites with their
    // weapons.
    void SetUp() override
    {
        AchievementChecks::SetUp();
        // A fatal assertion in the base class's SetUp returns from that function only, so this one
        // has to stop by itself instead of building tables on an unfinished world.
        if (HasFatalFailure()) return;
        for (int32_t sprite : {11, 16, 9}) gml::value_set_real(resource_constant(ResourceKind::Sprite, sprite), sprite);
        sprite_tables_build();
    }
    // Undoes SetUp in reverse: the constants are emptied first and the tables rebuilt from them,
    // so the sprites set here do not reach other tests.
    void TearDown() override
    {
        for (int32_t sprite : {11, 16, 9}) {
            gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, sprite);
            gml::value_destroy(constant);
            gml::value_clear(constant);
        }
        sprite_tables_build();
        AchievementChecks::TearDown();
    }
};

// The player's sprite decides the weapon. The file is written when a new weapon is marked, or on
// every call from a thrown weapon or a mouse gun shot as long as there is a player. The award
// depends only on all 33 flags being set, so an ordinary caller can receive it without a write.
TEST_F(WeaponKills, TheWeaponThePlayerShowsIsMarkedAndItsFileWrittenWhenNew)
{
    struct Case {
        const char* what;
        double sprite;           // the player's; -1: no player
        ObjectId caller;         // objPlayerParent: the ordinary caller (self_)
        // The range is half open: 0 and 6 hold weapons 0 to 5, so sprite 9 with weapon 6 makes
        // seven. Starting at 1 and ending at 33 leaves only weapon 0 open, which sprite 11 fills
        // to complete the set.
        int firstHeld, endHeld;  // the weapons marked before: firstHeld to endHeld - 1
        bool written;
        int marked;  // weapons marked after
        bool awarded;
    } cases[] = {
        {"a new weapon", 9, ObjectId::objPlayerParent, 0, 6, true, 7, false},
        {"a new weapon, the last one", 11, ObjectId::objPlayerParent, 1, 33, true, 33, true},
        {"a weapon already marked, an ordinary caller", 16, ObjectId::objPlayerParent, 0, 6, false, 6, false},
        {"a sprite of no weapon, an ordinary caller", 2, ObjectId::objPlayerParent, 0, 6, false, 6, false},
        {"a sprite of no weapon, the thrown weapon rewrites", 2, ObjectId::objThrownWeapon, 0, 6, true, 6, false},
        {"a sprite of no weapon, the mouse gun's shot rewrites", 2, ObjectId::objMouseGunShot, 0, 6, true, 6, false},
        {"every weapon held, an ordinary caller awards without a file", 2, ObjectId::objPlayerParent, 0, 33, false, 33,
         true},
        {"every weapon held, the thrown weapon awards with a file", 2, ObjectId::objThrownWeapon, 0, 33, true, 33,
         true},
        {"without a player nothing changes", -1, ObjectId::objThrownWeapon, 0, 6, false, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The comparison gives 1 inside the range and 0 outside it. All 33 flags are set again for
        // each case, since the check marks them in place.
        for (int w = 0; w < 33; ++w) SetAt(GlobalSlot::weapon_kill_flags, w, w >= c.firstHeld && w < c.endHeld);
        // A sprite of -1 creates no player; sprite 2 creates one that shows no weapon. The check
        // must treat the two differently when a thrown weapon calls it.
        if (c.sprite >= 0) Player(ObjectId::objPlayerSleeper, c.sprite);
        gml::GMLInstance* caller = c.caller == ObjectId::objPlayerParent ? self_.get() : Create(c.caller, 0, 0);
        Write("achievements\\achievement14", kUntouched);
        EXPECT_EQ(Run(achievement14_check, 14, caller), c.awarded);
        // Counts the flags and builds the expected file in one pass, so the file is compared with
        // the globals as the check left them.
        int marked = 0;
        std::string lines;
        for (int w = 0; w < 33; ++w) {
            const bool held = At(GlobalSlot::weapon_kill_flags, w) != 0;
            marked += held;
            lines += held ? "1\n" : "0\n";
        }
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(Read("achievements\\achievement14"), std::optional<std::string>(c.written ? lines : kUntouched));
        // Both instances go before the next case: the last row needs a world without a player, and
        // a special caller is created afresh each time.
        Clear(ObjectId::objPlayerSleeper);
        if (c.caller != ObjectId::objPlayerParent) Clear(c.caller);
    }
}

// The report comes from the thrown weapon, but the player's sprite 9 decides, so weapon 6 is
// marked. The tracker also leaves the caller's check_flag at 0.
TEST_F(WeaponKills, AThrownWeaponsReportCountsForThePlayersWeapon)
{
    for (int w = 0; w < 33; ++w) SetAt(GlobalSlot::weapon_kill_flags, w, 0);
    Player(ObjectId::objPlayerSleeper, 9);
    gml::GMLInstance* thrown = Create(ObjectId::objThrownWeapon, 0, 0);
    weapon_kill_tracker(thrown, self_.get());
    EXPECT_EQ(At(GlobalSlot::weapon_kill_flags, 6), 1);
    EXPECT_EQ(Own(thrown, VariableId::check_flag), 0);
    // Fourteen characters are seven lines of one digit and a line break, entries 0 to 6. Only the
    // last is 1, because all flags were cleared first.
    EXPECT_EQ(Read("achievements\\achievement14")->substr(0, 14), "0\n0\n0\n0\n0\n0\n1\n");
}

// Achievement 16 goes on counting after its award, from 1000 to 1001, while achievement 15 stops
// and leaves its file at 7. The awards come on reaching 1000, 100 and 50000; one below, as with
// 49999 for achievement 17, gives nothing yet.
TEST_F(AchievementChecks, CountersKeepTheirCountInTheirFileOnly)
{
    struct Case {
        const char* what;
        Check count;
        int achievement;
        // Whether the award is already given before the call. It separates a counter that
        // continues from one that stops.
        bool heldBefore;
        const char* before;  // nullptr: no file
        const char* after;
        bool awarded;
    } cases[] = {
        {"16 without a file counts from 1", achievement16_count, 16, false, nullptr, "1", false},
        {"16 at 999 reaches 1000", achievement16_count, 16, false, "999", "1000", true},
        {"16 counts on after its award", achievement16_count, 16, true, "1000", "1001", true},
        {"16 from a damaged file counts from 1, the file kept", achievement16_count, 16, false, "lost", "1", false},
        {"15 at 99 reaches 100", achievement15_count, 15, false, "99", "100", true},
        {"15 after its award neither reads nor writes", achievement15_count, 15, true, "7", "7", true},
        {"15 without a file counts from 1", achievement15_count, 15, false, nullptr, "1", false},
        {"17 at 49998", count_kill, 17, false, "49998", "49999", false},
        {"17 at 49999 reaches 50000", count_kill, 17, false, "49999", "50000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "achievements\\achievement" + std::to_string(c.achievement);
        // Each case starts from exactly its own file or from none, so a count written by an
        // earlier case of the same achievement cannot be picked up.
        if (c.before != nullptr) Write(name, c.before);
        else Delete(name);
        // Set directly and not through Run, which would reset the award to 0 and lose the cases
        // that start with it held.
        SetAt(GlobalSlot::achievements, c.achievement, c.heldBefore ? 1 : 0);
        c.count(self_.get(), self_.get());
        EXPECT_EQ(At(GlobalSlot::achievements, c.achievement), c.awarded ? 1 : 0);
        EXPECT_EQ(Read(name), std::optional<std::string>(c.after));
        // The expectation is taken from the first character: "lost" does not begin with a digit,
        // so its old text must be found in the copy ending in .damaged. In the other cases no such
        // copy may exist. The cast is needed because isdigit is undefined for negative char
        // values.
        const bool damaged = c.before != nullptr && !std::isdigit(static_cast<unsigned char>(c.before[0]));
        EXPECT_EQ(Read(name + ".damaged"), damaged ? std::optional<std::string>(c.before) : std::nullopt);
        // A copy left here would make a later case of the same achievement fail its check that
        // none exists.
        Delete(name + ".damaged");
        Clear(ObjectId::objAchievementNamesDisplay);
    }
}

// Rooms 58 and 313 give the award, and only when the flag is exactly 1. A flag of 2 is refused, so
// testing merely for a non-zero value would be wrong.
TEST_F(AchievementChecks, Achievement22InItsTwoRoomsWhileNoShotWasFired)
{
    struct Case {
        const char* what;
        RoomId room;
        double noShot;
        bool awarded;
    } cases[] = {
        {"room 58, no shot", RoomId::room_58, 1, true},  {"room 313, no shot", RoomId::room_313, 1, true},
        {"room 58, a shot", RoomId::room_58, 0, false},  {"room 58, the flag 2", RoomId::room_58, 2, false},
        {"room 62, no shot", RoomId::room_62, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        SetGlobal(GlobalSlot::no_shot_fired, c.noShot);
        EXPECT_EQ(Run(achievement22_check, 22), c.awarded);
    }
}

// The award comes when the count becomes exactly 5. The sixth hit still raises it to 6 but gives
// nothing, which shows because Run cleared the award beforehand.
TEST_F(AchievementChecks, Achievement4OnTheFifthReactiveHitOfItsRoomsOnly)
{
    struct Case {
        const char* what;
        RoomId room;
        double hitsBefore;
        double hitsAfter;
        bool awarded;
    } cases[] = {
        {"the fourth hit", RoomId::room_58, 3, 4, false},
        {"the fifth hit", RoomId::room_313, 4, 5, true},
        {"the sixth hit", RoomId::room_62, 5, 6, false},
        {"the fifth hit in room 314", RoomId::room_314, 4, 5, true},
        {"a room outside the set", RoomId::room_5, 4, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        SetGlobal(GlobalSlot::reactive_hits, c.hitsBefore);
        EXPECT_EQ(Run(achievement4_count, 4), c.awarded);
        // In room 5 the count stays at 4, so hits outside the set of rooms are not saved up
        // towards the fifth.
        EXPECT_EQ(gml::value_number(Global(GlobalSlot::reactive_hits)), c.hitsAfter);
    }
}

}  // namespace

}  // namespace resultstest
