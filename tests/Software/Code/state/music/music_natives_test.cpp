// The music natives over the runtime's audio manager (heard through the
// pull output), music_change_track and the restart music flag file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/worlds/MusicWorld.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using musictest::MusicWorld;
using musictest::Text;
using musictest::Value;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// Calls the music natives the way a script does, with boxed values, and compares the outcome in
// the manager's track list and volume, the pulled sound, the script variables and the restart flag
// file. The helpers that start, change, mark or resume music also run a tick, so a check after
// them sees the updated state. The helpers for levels and fades run none, which lets a test read
// the volume at once or move time on by a chosen amount. Marking writes the track of the current
// room to the flag file, and resuming uses that file up, so the room has to be set first.
class MusicNatives : public MusicWorld {
protected:
    void Play(const char* name, double loop = 1.0)
    {
        Value track(name), looping(loop), result;
        music_play(result.get(), track.get(), looping.get());
        Tick();
    }
    // Takes a percentage, not a factor: 50 becomes a relative level of 0.5, and values outside 0
    // to 100 end up at the nearer limit. The track argument stays unset.
    void RelativeLevel(double percent)
    {
        Value track, level(percent), result;
        music_relative_level_set(result.get(), track.get(), level.get());
    }
    // Runs no tick of its own. The time is in milliseconds while the tests tick in seconds, so a
    // fade of 2000 needs two calls of Tick(1.0) to finish.
    void Fade(double percent, double milliseconds)
    {
        Value track, level(percent), time(milliseconds), result;
        music_fade(result.get(), track.get(), level.get(), time.get());
    }
    // Takes a factor from 0 to 1, unlike the percentages of the relative level and the fade; 1.5
    // ends up as 1.0.
    static void Setting(double value)
    {
        Value level(value), result;
        music_volume_set(result.get(), level.get());
    }
    // The test instance stands in for both self and other. The native leaves current_track and
    // done_flag on it, which the tests read back through Own().
    void Change(const char* name)
    {
        Value track(name), result;
        music_change_track(result.get(), self_.get(), self_.get(), track.get());
        Tick();
    }
    // Needs the room set beforehand, because the line written to the flag file depends on it.
    void Mark()
    {
        Value result;
        restart_music_mark(result.get(), self_.get(), self_.get());
        Tick();
    }
    // Acts as one step after a load. With no flag file present it leaves the music alone.
    void Resume()
    {
        Value result;
        restart_music_resume(result.get(), self_.get(), self_.get());
        Tick();
    }
    static void SetRoom(int32_t room)
    {
        Value index(room);
        gml::room_set(index.get());
    }
    float Volume() const { return manager_->GetMusicVolume(); }
};

TEST_F(MusicNatives, TrackNamesPlayFromTheArchiveMusicFolder)
{
    struct Case {
        const char* name;
        const char* path;
        // A row with false here still expects its path in the track list: a missing file leaves an
        // entry that makes no sound.
        bool sounds;
    };
    // The last four characters are cut before leading slashes and dots are skipped. The row
    // "\\.mp3" shows the order: cutting first leaves a lone backslash, then nothing, hence ".ogg",
    // whereas skipping first would leave "mp3" and give "mp3.ogg".
    const Case cases[] = {
        {"\\Ashfall.mp3", "archive:Music/Ashfall.ogg", true},
        {"..\\Ashfall.mp3", "archive:Music/Ashfall.ogg", true},
        {"\\..Ashfall.mp3", "archive:Music/Ashfall.ogg", true},
        {"Ashfall.ogg", "archive:Music/Ashfall.ogg", true},
        {"/./Sensor.mp3", "archive:Music/Sensor.ogg", true},
        {"\\malice.mp3", "archive:Music/malice.ogg", true},
        {"\\Nowhere.mp3", "archive:Music/Nowhere.ogg", false},
        {"abc", "archive:Music/abc.ogg", false},  // shorter than four: kept whole
        {"\\ab", "archive:Music/ab.ogg", false},
        {"\\.mp3", "archive:Music/.ogg", false},
        {"", "archive:Music/.ogg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(music_track_path(c.name), c.path);
        Play(c.name);
        EXPECT_EQ(LastTrack(), c.path);
        ASSERT_EQ(manager_->GetTracks().size(), 1u) << "a play stops and drops every track before it";
        EXPECT_EQ(Playing(), c.sounds);
        // A sounding track at full volume peaks near 0.5, so 0.4 separates it from silence with
        // some room for variation.
        EXPECT_EQ(PeakOfNext() > 0.4f, c.sounds) << "a missing track plays nothing";
    }
}

TEST_F(MusicNatives, AnyLoopValueButZeroLoops)
{
    struct Case {
        double loop;
        uint8_t loops;
    };
    // NaN compares unequal to zero and so loops, and 0.25 would be lost if the value were turned
    // into an integer before the comparison.
    const Case cases[] = {{0.0, 0}, {1.0, 1}, {-1.0, 1}, {0.25, 1}, {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const Case& c : cases) {
        Play("\\Ashfall.mp3", c.loop);
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(manager_->GetTracks().empty());
        EXPECT_EQ(manager_->GetTracks().back().loop, c.loops) << c.loop;
    }
}

// The music volume through a run of setter calls: the setting times the
// relative level, except that a play goes back to the setting alone.
TEST_F(MusicNatives, VolumeIsTheSettingTimesTheRelativeLevel)
{
    enum Action { kSetting, kRelative, kPlay };
    struct Step {
        Action action;
        double value;
        float volume;
        double relative;
    };
    // The rows build on each other, so their order matters. After 0.5 and 50 percent the volume is
    // 0.25; the play lifts it to 0.5 yet the stored relative level stays 0.5, and setting 50
    // percent again brings back 0.25. A relative level of 0 also keeps the later setting of 0.8
    // silent until 100 percent is set.
    const Step steps[] = {
        {kSetting, 0.5, 0.5f, 1.0},       {kRelative, 50, 0.25f, 0.5}, {kPlay, 0, 0.5f, 0.5},
        {kRelative, 50, 0.25f, 0.5},      {kRelative, 250, 0.5f, 1.0}, {kRelative, -10, 0.0f, 0.0},
        {kSetting, 0.8, 0.0f, 0.0},       {kRelative, 100, 0.8f, 1.0}, {kSetting, 1.5, 1.0f, 1.0},
        {kRelative, 12.5, 0.125f, 0.125},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++n);
        if (step.action == kSetting) Setting(step.value);
        else if (step.action == kRelative) RelativeLevel(step.value);
        else Play("\\Ashfall.mp3");
        EXPECT_FLOAT_EQ(Volume(), step.volume);
        EXPECT_FLOAT_EQ(audio_->GetStreamVolume(), step.volume);
        // Checked apart from the volume, since after a play the volume no longer shows the
        // relative level.
        EXPECT_NEAR(qwv2::progress::native_state().musicRelativeLevel, step.relative, 1e-7);
    }
    // The last setting was limited to 1.0, so the volume is now 0.5 and a track peaking at 0.5
    // comes out at 0.25.
    RelativeLevel(50);
    Tick();
    EXPECT_NEAR(PeakOfNext(), 0.25f, 0.03f) << "half of a track at half level";
}

TEST_F(MusicNatives, AFadeEndsAtItsTargetWhateverTheSetting)
{
    Setting(0.5);
    Play("\\Ashfall.mp3");
    ASSERT_FLOAT_EQ(Volume(), 0.5f);
    // The target is the volume itself and is not multiplied by the setting: from 0.5 towards 1.0,
    // half of the time gives 0.75.
    Fade(100, 2000);
    Tick(1.0);
    EXPECT_NEAR(Volume(), 0.75f, 1e-5f);
    Tick(1.0);
    EXPECT_FLOAT_EQ(Volume(), 1.0f);
    // Time past the end must not carry the volume beyond the target.
    Tick(1.0);
    EXPECT_FLOAT_EQ(Volume(), 1.0f);
    EXPECT_NEAR(PeakOfNext(), 0.5f, 0.03f);

    // A fade over no time is ignored; so is the fractional part of the time.
    Fade(20, 0.9);
    // The 0.9 milliseconds are cut to 0, so even a whole second later the volume has not moved
    // towards 0.2.
    Tick(1.0);
    EXPECT_FLOAT_EQ(Volume(), 1.0f);
    // Down from where the last setter left the volume.
    RelativeLevel(40);
    // The setting of 0.5 outlived the fade, so 40 percent starts this one at 0.2, and half of the
    // way to 0 is 0.1.
    Fade(0, 1000);
    Tick(0.5);
    EXPECT_NEAR(Volume(), 0.1f, 1e-5f);
}

TEST_F(MusicNatives, PauseSilencesAndResumeGoesOn)
{
    Value result;
    music_pause(result.get());
    music_resume(result.out());
    EXPECT_TRUE(manager_->GetTracks().empty()) << "no music: nothing to do";

    Play("\\Ashfall.mp3");
    music_resume(result.out());
    Tick();
    EXPECT_TRUE(Playing()) << "resuming a playing track changes nothing";
    music_pause(result.out());
    // Pauses do not add up: one resume below is enough after two of them.
    music_pause(result.out());
    Tick();
    ASSERT_TRUE(Channel());
    EXPECT_TRUE(Channel()->IsPaused());
    EXPECT_EQ(audiotest::SoundingFrames(Pull(4410)), 0u);
    music_resume(result.out());
    Tick();
    EXPECT_TRUE(Playing());
    EXPECT_NEAR(PeakOfNext(), 0.5f, 0.03f);

    music_stop(result.out());
    Tick();
    // A stop takes the channel away, while a pause kept it and marked it as paused.
    EXPECT_FALSE(Channel());
    EXPECT_EQ(audiotest::SoundingFrames(Pull(4410)), 0u);
}

TEST_F(MusicNatives, ChangeTrackWithAnEmptyNameOnlyStops)
{
    Change("\\Sensor.mp3");
    ASSERT_TRUE(Playing());
    // Marker values that the change to an empty name would not write by itself, so any write to
    // these two variables shows up.
    gml::value_set_string(Own(VariableId::current_track), TxString("kept"));
    gml::value_set_real(Own(VariableId::done_flag), 7.0);
    Change("");
    EXPECT_FALSE(Channel());
    // The global still names the stopped track, so the next change does not count as a start from
    // silence.
    EXPECT_EQ(Text(Global(GlobalSlot::music_track)), "\\Sensor.mp3");
    EXPECT_EQ(Text(Own(VariableId::current_track)), "kept");
    EXPECT_EQ(gml::value_number(Own(VariableId::done_flag)), 7.0);
}

// done_flag says that the track started from silence: nothing asked for
// before, or a restart that keeps its music.
TEST_F(MusicNatives, ChangeTrackPlaysTheTrackAndMarksAStartFromSilence)
{
    struct Case {
        const char* previous;  // null: the number 0
        bool flagFile;
        double done;
    };
    // The flag is 1 when the previous name is an empty string or the flag file exists. The number
    // 0 is not an empty string, so that row expects 0.
    const Case cases[] = {{"", false, 1.0},
                          {"\\Sensor.mp3", false, 0.0},
                          {"\\Sensor.mp3", true, 1.0},
                          {nullptr, false, 0.0},
                          {"", true, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.previous ? c.previous : "0") + (c.flagFile ? " with the flag file" : ""));
        if (c.previous) gml::value_set_string(Global(GlobalSlot::music_track), TxString(c.previous));
        else gml::value_set_real(Global(GlobalSlot::music_track), 0.0);
        // The file is written empty because its presence alone decides here, not its text.
        if (c.flagFile) WriteSave("restartmusic", "");
        // Clears the 1.0 an earlier row can leave, so a 1.0 read below comes from this change.
        gml::value_set_real(Own(VariableId::done_flag), 0.0);
        // Starts from a low level, so the 1.0 expected below proves that the change set the level
        // again.
        RelativeLevel(10);

        Change("\\Ashfall.mp3");
        EXPECT_EQ(LastTrack(), "archive:Music/Ashfall.ogg");
        EXPECT_TRUE(Playing());
        EXPECT_EQ(Text(Global(GlobalSlot::music_track)), "\\Ashfall.mp3");
        EXPECT_EQ(Text(Own(VariableId::current_track)), "\\Ashfall.mp3");
        EXPECT_EQ(gml::value_number(Own(VariableId::done_flag)), c.done);
        EXPECT_FLOAT_EQ(Volume(), 1.0f) << "the full relative level";
        EXPECT_TRUE(ReadSave("restartmusic").has_value() == c.flagFile) << "the flag file is not the change's";
        Value result, name("restartmusic");
        // Without this the next row would start with the flag file still there.
        gml::file_delete(result.get(), name.get());
    }
}

TEST_F(MusicNatives, ChangeTrackPlaysAtTheMusicVolumeSetting)
{
    Setting(0.5);
    // The script's own volume and the setting are separate factors: 0.5 times 0.5 gives 0.25, and
    // a track peaking at 0.5 is heard at 0.125. As a play falls back to the setting alone, the
    // level has to be applied after it.
    gml::value_set_real(Global(GlobalSlot::music_volume), 0.5);
    Change("\\Sensor.mp3");
    EXPECT_NEAR(qwv2::progress::native_state().musicRelativeLevel, 0.5, 1e-7);
    EXPECT_FLOAT_EQ(Volume(), 0.25f);
    EXPECT_NEAR(PeakOfNext(), 0.125f, 0.02f);
}

TEST_F(MusicNatives, TheRestartKeyMarksTheTrackOfItsRoom)
{
    struct Case {
        int32_t room;
        const char* line;
    };
    const Case cases[] = {{ToIndex(RoomId::room_91), "\\malice.mp3"},
                          {ToIndex(RoomId::room_325), "\\malice.mp3"},
                          {ToIndex(RoomId::room_133), ""},
                          {7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Play("\\Ashfall.mp3");
        SetRoom(c.room);
        Mark();
        EXPECT_FALSE(Channel()) << "the music stops";
        // Comparing with an optional tells an empty line from no file: rooms without a marked
        // track still have to write one.
        EXPECT_EQ(ReadSave("restartmusic"), std::optional<std::string>(c.line)) << "one line, no line end";
    }
}

TEST_F(MusicNatives, AfterTheLoadTheMarkedTrackResumesOnce)
{
    struct Case {
        int32_t room;
        const char* track;  // what plays after the load; null: nothing
    };
    const Case cases[] = {{ToIndex(RoomId::room_91), "archive:Music/malice.ogg"},
                          {ToIndex(RoomId::room_325), "archive:Music/malice.ogg"},
                          {ToIndex(RoomId::room_133), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Change("\\Ashfall.mp3");
        SetRoom(c.room);
        Mark();
        // Cleared after the change above, so that the 1.0 checked below was written by the resume.
        gml::value_set_real(Own(VariableId::done_flag), 0.0);
        Resume();
        EXPECT_FALSE(ReadSave("restartmusic").has_value()) << "the flag file is deleted";
        if (c.track) {
            EXPECT_EQ(LastTrack(), c.track);
            EXPECT_TRUE(Playing());
            EXPECT_EQ(Text(Own(VariableId::transition_track)), "\\malice.mp3");
            EXPECT_EQ(Text(Global(GlobalSlot::music_track)), "\\malice.mp3");
            EXPECT_EQ(gml::value_number(Own(VariableId::done_flag)), 1.0) << "a start from silence";
        } else {
            EXPECT_FALSE(Channel()) << "an empty line stops the music";
            EXPECT_EQ(Text(Own(VariableId::transition_track)), "");
        }
        // A second step finds no flag file and changes nothing.
        Play("\\Sensor.mp3");
        Resume();
        // Sensor differs from the marked track, so an unwanted second resume would be noticed.
        EXPECT_EQ(LastTrack(), "archive:Music/Sensor.ogg");
        EXPECT_TRUE(Playing());
    }
}

// Every cut of the flag file's line is read as a track name of its own: the
// file goes and only the whole name finds its track.
TEST_F(MusicNatives, EveryCutOfTheFlagFileIsReadSafely)
{
    const std::string line = "\\malice.mp3\r\n";
    // The bound is inclusive, so the lengths run from 0, an empty file, to 13, the whole line with
    // both end characters.
    for (size_t length = 0; length <= line.size(); ++length) {
        const std::string cut = line.substr(0, length);
        SCOPED_TRACE(length);
        Play("\\Sensor.mp3");
        WriteSave("restartmusic", cut);
        Resume();
        EXPECT_FALSE(ReadSave("restartmusic").has_value());
        // The name ends at the first carriage return or line feed. Lengths 11, 12 and 13 therefore
        // give the same whole name, and a cut without either character is taken as it is.
        const std::string name = cut.substr(0, cut.find_first_of("\r\n"));
        if (name.empty()) {
            EXPECT_FALSE(Channel());
            continue;
        }
        EXPECT_EQ(Text(Own(VariableId::transition_track)), name);
        EXPECT_EQ(LastTrack(), music_track_path(name));
        // A shorter cut also loses its last four characters: "\\malice.mp" looks for "malic.ogg",
        // which is not there.
        EXPECT_EQ(Playing(), name == "\\malice.mp3");
    }
}

}  // namespace
