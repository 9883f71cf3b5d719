// Sound fixtures of the audio tests: WAV files (written through the byte
// cursor) and Ogg Vorbis files (libvorbisenc), and simple measurements of
// mixed float stereo frames.
#pragma once

#include "platform/ByteCursor.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace audiotest {

constexpr double kPi = 3.14159265358979323846;

// Interleaved samples of a sine of the given frequency and amplitude.
inline std::vector<float> Sine(double frequency, int32_t rate, uint32_t frames, int32_t channels,
                               double amplitude = 0.5)
{
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (uint32_t i = 0; i < frames; ++i)
        for (int32_t c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i) * channels + c] =
                static_cast<float>(amplitude * std::sin(2.0 * kPi * frequency * i / rate));
    return samples;
}

// A constant level.
inline std::vector<float> Level(float value, uint32_t frames, int32_t channels)
{
    return std::vector<float>(static_cast<size_t>(frames) * channels, value);
}

// A WAV file of the given format tag (1 integer PCM, 3 float) and sample
// size, holding the sample bytes as they are.
inline std::string WavFile(uint16_t formatTag, uint16_t bitsPerSample, int32_t rate, int32_t channels,
                           const std::vector<uint8_t>& data)
{
    const auto blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
    std::vector<uint8_t> out;
    platform::ByteWriter w(out);
    w.WriteBytes("RIFF", 4);
    w.WriteU32(static_cast<uint32_t>(36 + data.size()));
    w.WriteBytes("WAVEfmt ", 8);
    w.WriteU32(16);
    w.WriteU16(formatTag);
    w.WriteU16(static_cast<uint16_t>(channels));
    w.WriteU32(static_cast<uint32_t>(rate));
    w.WriteU32(static_cast<uint32_t>(rate) * blockAlign);
    w.WriteU16(blockAlign);
    w.WriteU16(bitsPerSample);
    w.WriteBytes("data", 4);
    w.WriteU32(static_cast<uint32_t>(data.size()));
    w.WriteBytes(data.data(), data.size());
    return std::string(out.begin(), out.end());
}

// A 16-bit PCM WAV file of the interleaved samples (clamped to -1..1).
inline std::string Wav(const std::vector<float>& samples, int32_t rate, int32_t channels)
{
    std::vector<uint8_t> data;
    platform::ByteWriter w(data);
    for (float s : samples) {
        double clamped = s < -1.0f ? -1.0 : (s > 1.0f ? 1.0 : s);
        w.WriteI16(static_cast<int16_t>(std::lround(clamped * 32767.0)));
    }
    return WavFile(1, 16, rate, channels, data);
}

// The exact float value a sample has after a trip through 16 bits.
inline float Through16Bits(float s)
{
    return static_cast<float>(std::lround(static_cast<double>(s) * 32767.0)) * (1.0f / 32768.0f);
}

// An Ogg Vorbis file of the interleaved samples (quality 0.4, fixed serial).
inline std::string Ogg(const std::vector<float>& samples, int32_t rate, int32_t channels)
{
    std::string out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);
    ogg_page page;
    ogg_packet packet;
    auto writePage = [&] {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) writePage();

    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t at = 0;
    bool done = false;
    while (!done) {
        size_t count = frames - at < 1024 ? frames - at : 1024;
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * channels + c];
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage();
                    if (ogg_page_eos(&page)) done = true;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Frames (of interleaved stereo) whose left or right sample differs from 0.
inline uint32_t SoundingFrames(const std::vector<float>& stereo, float threshold = 0.0f)
{
    uint32_t count = 0;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2)
        if (std::fabs(stereo[i]) > threshold || std::fabs(stereo[i + 1]) > threshold) ++count;
    return count;
}

// Index one past the last frame whose left or right sample exceeds the
// threshold (0 when none does).
inline uint32_t SoundEnd(const std::vector<float>& stereo, float threshold = 0.0f)
{
    for (size_t i = stereo.size() / 2; i > 0; --i)
        if (std::fabs(stereo[2 * (i - 1)]) > threshold || std::fabs(stereo[2 * (i - 1) + 1]) > threshold)
            return static_cast<uint32_t>(i);
    return 0;
}

// First frame whose left or right sample exceeds the threshold (size when
// none does).
inline uint32_t SoundStart(const std::vector<float>& stereo, float threshold = 0.0f)
{
    for (size_t i = 0; i < stereo.size() / 2; ++i)
        if (std::fabs(stereo[2 * i]) > threshold || std::fabs(stereo[2 * i + 1]) > threshold)
            return static_cast<uint32_t>(i);
    return static_cast<uint32_t>(stereo.size() / 2);
}

// The frequency of a sine in frames [first, last) of the left channel, by
// its rising zero crossings.
inline double MeasuredFrequency(const std::vector<float>& stereo, uint32_t first, uint32_t last, int32_t rate)
{
    int32_t crossings = 0;
    double firstCrossing = -1.0;
    double lastCrossing = -1.0;
    for (uint32_t i = first + 1; i < last; ++i) {
        float a = stereo[2 * (i - 1)];
        float b = stereo[2 * i];
        if (a < 0.0f && b >= 0.0f) {
            double at = (i - 1) + a / (a - b);
            if (firstCrossing < 0.0) firstCrossing = at;
            lastCrossing = at;
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0;
    return (crossings - 1) * static_cast<double>(rate) / (lastCrossing - firstCrossing);
}

}  // namespace audiotest
