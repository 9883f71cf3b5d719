// The library's system object: devices and output, the file callbacks,
// sound creation, playing, and the per-frame update. Every call is made on
// one thread (the engine's game thread); the mixer runs on the output's
// thread and the stream thread opens and decodes streams.
#pragma once

#include "platform/fmod/FmodFileCallbacks.h"
#include "platform/fmod/FmodMixer.h"
#include "platform/fmod/FmodOutput.h"
#include "platform/fmod/FmodStreamThread.h"
#include "platform/fmod/FmodTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace FMOD {

class Channel;
class Sound;

class System {
public:
    Result getVersion(uint32_t* version);
    // The user's file system (all four synchronous callbacks, or none for
    // the C library's files); the asynchronous pair, when given, does the
    // stream reads. blockAlign: bytes per read, 0 or less for 16 KiB.
    Result setFileSystem(FileOpenCallback open, FileCloseCallback close, FileReadCallback read, FileSeekCallback seek,
                         FileAsyncReadCallback asyncRead, FileAsyncCancelCallback asyncCancel, int32_t blockAlign);
    Result setCallback(SystemCallback callback);

    // Output devices (those of SDL2's audio), whatever the output type.
    Result getNumDrivers(int32_t* count);
    Result getDriverInfo(int32_t driver, char* name, int32_t nameLength);
    Result getDriverCaps(int32_t driver, uint32_t* caps, SpeakerMode* speakerMode);
    // Before init: chosen for it; after: the output changes at once.
    Result setOutput(OutputType output);
    Result getOutput(OutputType* output);
    // Picks a device (and the device output); after init it is opened at
    // once; when that fails the system goes on without sound.
    Result setDriver(int32_t driver);
    Result setSpeakerMode(SpeakerMode mode);
    Result setDSPBufferSize(uint32_t bufferLength, int32_t bufferCount);
    Result setSoftwareFormat(int32_t rate, SoundFormat format, int32_t outputChannels, int32_t maxInputChannels,
                             Resampler resampler);
    // The rate the mixer runs at (after init).
    Result getSoftwareFormat(int32_t* rate);

    // Opens the output with voices for maxChannels plays at once; the device
    // output answers kErrOutputCreateBuffer when the device does not open,
    // kErrOutputInit when there is none.
    Result init(int32_t maxChannels, uint32_t flags, void* extraDriverData);

    // A sample from a WAV file in memory: mode must hold kModeOpenMemory and
    // exinfo the byte length. kErrFormat for anything that is no WAV this
    // library decodes.
    Result createSound(const char* data, uint32_t mode, CreateSoundExInfo* exinfo, Sound** sound);
    // An Ogg Vorbis stream by file name; with kModeNonBlocking it opens on
    // the stream thread and answers at once.
    Result createStream(const char* name, uint32_t mode, CreateSoundExInfo* exinfo, Sound** sound);
    // A voice for the sound (kChannelFree only); kErrNotReady while a stream
    // opens, the open's failure once it failed.
    Result playSound(ChannelIndex index, Sound* sound, bool paused, Channel** channel);

    // Advances the no-sound output by the clock and reports device-list
    // changes to the callback.
    Result update();
    // Stops every voice, releases every sound and closes the output.
    Result close();
    // close, then the system is gone.
    Result release();

    // Voices in use (for tests and the engine's checks).
    int32_t getPlayingVoices();

private:
    friend class Sound;
    friend Result System_Create(System** system);

    System();
    ~System();

    // Opens the output the chosen type and driver name; falls back to no
    // sound when the device does not open and fallback is set.
    Result OpenOutput(bool fallback);
    void CloseOutput();
    void ReleaseSound(Sound* sound);

    FileCallbacks files_;
    SystemCallback callback_ = nullptr;
    // The device output lists the devices; the active one renders.
    std::unique_ptr<Output> devices_;
    std::unique_ptr<Output> silent_;
    Output* active_ = nullptr;
    OutputType outputType_ = kOutputAutodetect;
    int32_t driver_ = 0;
    int32_t lastDriverCount_ = 0;
    SpeakerMode speakerMode_ = kSpeakerModeStereo;
    uint32_t bufferLength_ = 1024;
    int32_t softwareRate_ = 0;
    bool initialized_ = false;
    Mixer mixer_;
    StreamThread streams_;
    std::vector<Sound*> sounds_;
};

Result System_Create(System** system);

}  // namespace FMOD

// The library's entry point: a new system, not yet initialised.
FMOD::Result FMOD_System_Create(FMOD::System** system);
