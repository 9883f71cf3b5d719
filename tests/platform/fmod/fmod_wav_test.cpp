/*
 * Feeds DecodeWav files built in memory and compares the rate, channels, frame count and float
 * samples it returns, then tries createSound on the same kind of data. Well-formed inputs cover 8,
 * 16 and 32-bit samples; the others are made by patching header bytes, misstating chunk sizes or
 * cutting the file short, and must give kErrFormat or a consistent result. The patches rely on the
 * layout of the generated files: a 44-byte header with the RIFF size at byte 4, the format chunk's
 * size at 16 and the data size at 40. The decoder tests need no FMOD system; the createSound test
 * sets one up first.
 */
#include "platform/fmod/FmodWavDecoder.h"
#include "platform/fmod/FmodTestSupport.h"
#include "support/AudioFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using audiotest::Level;
using audiotest::Sine;
using audiotest::Through16Bits;
using audiotest::Wav;

TEST(WavDecoderTest, SixteenBitFilesKeepRateChannelsAndSamples)
{
    struct Case {
        int32_t rate;
        int32_t channels;
    };
    for (const Case& c : {Case{22050, 1}, Case{44100, 2}, Case{48000, 1}}) {
        std::vector<float> samples = Sine(440.0, c.rate, 300, c.channels);
        std::string bytes = Wav(samples, c.rate, c.channels);
        FMOD::Pcm pcm;
        ASSERT_EQ(FMOD::DecodeWav(bytes.data(), static_cast<uint32_t>(bytes.size()), &pcm), FMOD::kOk);
        EXPECT_EQ(pcm.rate, c.rate);
        EXPECT_EQ(pcm.channels, c.channels);
        // A frame holds one sample per channel, so the stereo case has 300 frames but 600 samples.
        EXPECT_EQ(pcm.frames, 300u);
        ASSERT_EQ(pcm.samples.size(), samples.size());
        // The expected value goes through the same 16-bit rounding as the file, as the original
        // float may not be representable in it.
        for (size_t i = 0; i < samples.size(); ++i) EXPECT_FLOAT_EQ(pcm.samples[i], Through16Bits(samples[i]));
    }
}

// Eight-bit WAV samples are unsigned with silence at 128, so each becomes (byte - 128) / 128: 0x80
// gives 0, 0xC0 gives 0.5, 0x40 gives -0.5 and 0 gives -1.
TEST(WavDecoderTest, EightBitFilesAreCentred)
{
    std::string bytes = Wav(Level(0.0f, 4, 1), 8000, 1);
    // Rewrite as 8-bit: format fields and data.
    bytes[34] = 8;                               // bits per sample
    bytes[32] = 1;                               // block align
    // One byte per frame makes the byte rate equal the sample rate: 8000 is 0x1F40, stored as 0x40
    // and then 0x1F. The two higher bytes are zero already.
    bytes[28] = static_cast<char>(8000 & 0xFF);  // byte rate
    bytes[29] = static_cast<char>(8000 >> 8);
    std::string data = {static_cast<char>(0x80), static_cast<char>(0xC0), static_cast<char>(0x40), 0x00};
    // Keeps the header up to the data size and replaces the rest. The length 4 is passed
    // explicitly because the zero bytes would otherwise end the literal early.
    bytes = bytes.substr(0, 40) + std::string("\x04\0\0\0", 4) + data;
    // The RIFF size counts what follows its own field: 36 header bytes plus 4 of data.
    bytes[4] = static_cast<char>(36 + 4);
    FMOD::Pcm pcm;
    ASSERT_EQ(FMOD::DecodeWav(bytes.data(), static_cast<uint32_t>(bytes.size()), &pcm), FMOD::kOk);
    EXPECT_EQ(pcm.samples, (std::vector<float>{0.0f, 0.5f, -0.5f, -1.0f}));
}

// 32-bit integer and float files: each sample is read little-endian, whole.
TEST(WavDecoderTest, ThirtyTwoBitFilesAreReadLittleEndian)
{
    std::vector<uint8_t> integers;
    platform::ByteWriter ints(integers);
    // Integers are scaled by 2^31, so 0x40000000 gives 0.5 and INT32_MIN gives -1. The value 0x100
    // lies wholly in the low 16 bits and would turn to zero if just the upper half were read.
    for (int32_t value : {0, 0x40000000, -0x40000000, INT32_MIN, 0x00000100}) ints.WriteI32(value);
    std::vector<uint8_t> floats;
    platform::ByteWriter reals(floats);
    for (float value : {0.0f, 0.5f, -0.25f, 1.0f, 0.1f}) reals.WriteF32(value);
    struct Case {
        const char* name;
        uint16_t formatTag;
        const std::vector<uint8_t>& data;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"integer", 1, integers, {0.0f, 0.5f, -0.5f, -1.0f, 256.0f / 2147483648.0f}},
        {"float", 3, floats, {0.0f, 0.5f, -0.25f, 1.0f, 0.1f}},
    };
    for (const Case& c : cases) {
        // Tag 1 is integer PCM and tag 3 is IEEE float; the bit depth is 32 for both, so the tag
        // alone tells them apart.
        std::string bytes = audiotest::WavFile(c.formatTag, 32, 8000, 1, c.data);
        FMOD::Pcm pcm;
        ASSERT_EQ(FMOD::DecodeWav(bytes.data(), static_cast<uint32_t>(bytes.size()), &pcm), FMOD::kOk) << c.name;
        EXPECT_EQ(pcm.frames, 5u) << c.name;
        // Exact comparison works here: these integers scale by a power of two without rounding,
        // and the floats are stored bit for bit.
        EXPECT_EQ(pcm.samples, c.expected) << c.name;
    }
}

TEST(WavDecoderTest, NoSoundIsMadeOfWhatIsNoWav)
{
    std::string valid = Wav(Level(0.25f, 10, 1), 44100, 1);
    std::string noFrames = Wav({}, 44100, 1);
    std::string fourChannels = Wav(Level(0.25f, 40, 1), 44100, 1);
    // Byte 22 is the low byte of the channel count. The 40 samples would divide evenly into 10
    // frames of four, so no partial frame is involved.
    fourChannels[22] = 4;
    std::string badMagic = valid;
    badMagic[0] = 'X';
    const std::string cases[] = {"",       "RIFF",   std::string(64, '\0'), std::string(200, '\xFF'),
                                 badMagic, noFrames, fourChannels};
    for (const std::string& bytes : cases) {
        FMOD::Pcm pcm;
        EXPECT_EQ(FMOD::DecodeWav(bytes.data(), static_cast<uint32_t>(bytes.size()), &pcm), FMOD::kErrFormat)
            << bytes.size() << " bytes";
    }
}

// The chunks' declared sizes are checked against the bytes there before SDL
// reads them: a 48-byte file declaring a 4 GB data chunk costs nothing.
TEST(WavDecoderTest, ChunksDeclaringMoreThanTheFileHoldsAreRefused)
{
    const std::string valid = Wav(Level(0.25f, 2, 1), 8000, 1);  // 44 + 4 bytes
    // Takes the bytes by value, leaving the valid file unchanged for the next case, and writes the
    // size least significant byte first: 0xFFFFFFF0 becomes F0 FF FF FF.
    auto with_size = [](std::string bytes, size_t at, uint32_t size) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(size >> (8 * i));
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        FMOD::Result result;
    } cases[] = {
        {"the file as written", valid, FMOD::kOk},
        {"a data chunk of 4 GB", with_size(valid, 40, 0xFFFFFFF0u), FMOD::kErrFormat},
        {"a data chunk one byte longer than the file", with_size(valid, 40, 5), FMOD::kErrFormat},
        {"a format chunk of 2 GB", with_size(valid, 16, 0x80000000u), FMOD::kErrFormat},
        {"a RIFF size of 4 GB", with_size(valid, 4, 0xFFFFFFFFu), FMOD::kOk},
        {"an odd chunk at the end without its pad byte", valid + std::string("LIST\x03\0\0\0abc", 11), FMOD::kOk},
    };
    // A chunk size is held to the bytes present: 5 is refused where 4 follow. The outer RIFF size
    // is not, so an overstated one still decodes, as does a last chunk of 3 bytes lacking its
    // padding.
    for (const Case& c : cases) {
        FMOD::Pcm pcm;
        EXPECT_EQ(FMOD::DecodeWav(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), &pcm), c.result) << c.name;
    }
}

TEST(WavDecoderTest, EveryTruncationIsReadSafely)
{
    std::string valid = Wav(Sine(300.0, 22050, 50, 2), 22050, 2);
    // The whole file is 44 + 50 * 4 = 244 bytes, so lengths 0 to 243 are tried. At length 0 the
    // vector's data pointer may be null.
    for (size_t length = 0; length < valid.size(); ++length) {
        // A copy of exactly that length, so that a read past it is caught.
        std::vector<char> bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length));
        FMOD::Pcm pcm;
        FMOD::Result result = FMOD::DecodeWav(bytes.data(), static_cast<uint32_t>(bytes.size()), &pcm);
        if (result == FMOD::kOk) {
            EXPECT_LE(pcm.frames, 50u) << length;
            // Where a cut file does decode, it must hold whole stereo frames: two samples for each
            // frame reported.
            EXPECT_EQ(pcm.samples.size(), static_cast<size_t>(pcm.frames) * 2) << length;
        } else {
            EXPECT_EQ(result, FMOD::kErrFormat) << length;
        }
    }
}

class SampleCreationTest : public fmodtest::FmodTest {
protected:
    void SetUp() override
    {
        FmodTest::SetUp();
        MakeSystem();
        Init();
    }
};

TEST_F(SampleCreationTest, CreateSoundTakesOnlyMemoryWithItsLength)
{
    std::string wav = Wav(Level(0.25f, 10, 1), 44100, 1);
    // The first field gives the structure's own size and the second the length of the data in
    // bytes; both are checked before a sound is made.
    FMOD::CreateSoundExInfo good{static_cast<int32_t>(sizeof(FMOD::CreateSoundExInfo)),
                                 static_cast<uint32_t>(wav.size())};
    FMOD::CreateSoundExInfo wrongSize{0x88, static_cast<uint32_t>(wav.size())};
    FMOD::CreateSoundExInfo noLength{static_cast<int32_t>(sizeof(FMOD::CreateSoundExInfo)), 0};
    struct Case {
        uint32_t mode;
        FMOD::CreateSoundExInfo* info;
        FMOD::Result result;
    };
    const Case cases[] = {
        {0x940, &good, FMOD::kOk},
        {FMOD::kModeCreateSample, &good, FMOD::kErrInvalidParam},
        {0x940, nullptr, FMOD::kErrInvalidParam},
        {0x940, &wrongSize, FMOD::kErrInvalidParam},
        {0x940, &noLength, FMOD::kErrInvalidParam},
    };
    for (const Case& c : cases) {
        // Starts non-null, so a refused call is seen to clear the pointer.
        FMOD::Sound* sound = reinterpret_cast<FMOD::Sound*>(1);
        EXPECT_EQ(system_->createSound(wav.data(), c.mode, c.info, &sound), c.result);
        EXPECT_EQ(sound != nullptr, c.result == FMOD::kOk);
        if (sound != nullptr) sound->release();
    }
    std::string garbage(300, 'x');
    FMOD::CreateSoundExInfo info{static_cast<int32_t>(sizeof(FMOD::CreateSoundExInfo)), 300};
    FMOD::Sound* sound = nullptr;
    // The parameters are acceptable this time, so the refusal comes from the contents and is
    // kErrFormat instead of kErrInvalidParam.
    EXPECT_EQ(system_->createSound(garbage.data(), 0x940, &info, &sound), FMOD::kErrFormat);
    EXPECT_EQ(sound, nullptr);
}

}  // namespace
