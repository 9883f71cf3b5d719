// The music scripts: the relative level a fade sets is its fraction scaled
// by the music volume the options file holds, clamped to 0..1, and the
// music actually heard is that level times the volume setting; stopping
// with nothing playing does nothing.
#include <string>

#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/NativeSettings.h"

namespace music_level_test {

using namespace hudtest;

class MusicLevel : public HudWorld {
protected:
    static void Relative(double fraction)
    {
        Value f(fraction), ignored;
        set_music_volume_relative(ignored.out(), nullptr, nullptr, f.get());
    }
    static double Level() { return qwv2::progress::native_state().musicRelativeLevel; }
    static double Heard()
    {
        return qwv2::progress::native_state().musicRelativeLevel * qwv2::progress::native_state().musicVolumeSetting;
    }
    // The options file: sound and music volumes in percent, little-endian.
    static std::string VolumeFile(int32_t sound, int32_t music)
    {
        std::string bytes;
        for (int32_t v : {sound, music})
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
        return bytes;
    }
};

TEST_F(MusicLevel, FractionScaledClampedAndHeard)
{
    struct Case {
        double factor, setting, fraction;
        double level, heard;
    };
    const Case cases[] = {
        {1, 0.8, 1, 1, 0.8}, {2, 1, 0.25, 0.5, 0.5}, {1, 1, 0.5, 0.5, 0.5}, {1, 1, 1.5, 1, 1},
        {2, 1, 0.75, 1, 1},  {1, 1, -0.5, 0, 0},     {1, 0.8, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << " x " << c.factor << " at " << c.setting);
        Set(GlobalSlot::music_volume_factor, c.factor);
        Value setting(c.setting), ignored;
        music_volume_set(ignored.out(), setting.get());
        Relative(c.fraction);
        EXPECT_NEAR(Level(), c.level, 1e-6);
        EXPECT_NEAR(Heard(), c.heard, 1e-6);
    }
}

TEST_F(MusicLevel, TheVolumeOfTheOptionsFileScalesTheFade)
{
    struct Case {
        int32_t music;  // percent, in the file
        double fraction;
        double level;
    };
    const Case cases[] = {{50, 1, 0.5}, {50, 0.5, 0.25}, {100, 0.5, 0.5}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << "% in the file, fraction " << c.fraction);
        Write("/volume.dat", VolumeFile(70, c.music));
        volume_settings_load();
        EXPECT_EQ(Get(GlobalSlot::music_volume_factor), c.music * 0.01);
        Relative(c.fraction);
        EXPECT_NEAR(Level(), c.level, 1e-6);
    }
}

TEST_F(MusicLevel, StoppingWithNothingPlaying)
{
    Set(GlobalSlot::music_volume_factor, 1);
    Value ignored;
    stop_all_music(ignored.out(), nullptr, nullptr);
    Relative(1);
    EXPECT_NEAR(Level(), 1, 1e-6);
}

}  // namespace music_level_test
