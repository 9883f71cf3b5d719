/*
 * Ties the mixer, the output and the stream thread together. Settings are mostly stored before
 * init, which sizes the mixer, opens an output and then starts the stream thread. OpenOutput is
 * the one place that chooses between the device and the silent output, and active_ points at the
 * winner or is null. Sounds are owned through raw pointers in sounds_, and ReleaseSound detaches
 * them from the mixer and the stream thread before deleting them.
 */
#include "platform/fmod/FmodSystem.h"

#include "platform/fmod/FmodSound.h"
#include "platform/fmod/FmodStream.h"
#include "platform/fmod/FmodWavDecoder.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace FMOD {

System::System() : files_(StandardFileCallbacks())
{
    // Reads active_ at the time of the call, so the hook follows later output changes and does
    // nothing while no output is open.
    mixer_.SetCatchUp([this] {
        if (active_ != nullptr) active_->CatchUp();
    });
}

System::~System() = default;

Result System_Create(System** system)
{
    if (system == nullptr) return kErrInvalidParam;
    *system = new System();
    return kOk;
}

Result System::getVersion(uint32_t* version)
{
    if (version == nullptr) return kErrInvalidParam;
    *version = kVersion;
    return kOk;
}

Result System::setFileSystem(FileOpenCallback open, FileCloseCallback close, FileReadCallback read,
                             FileSeekCallback seek, FileAsyncReadCallback asyncRead,
                             FileAsyncCancelCallback asyncCancel, int32_t blockAlign)
{
    // Starts from the standard callbacks, so passing four nulls restores them. A partial set is
    // refused before files_ is touched, which leaves the earlier choice in force.
    FileCallbacks callbacks = StandardFileCallbacks();
    if (open != nullptr && close != nullptr && read != nullptr && seek != nullptr) {
        callbacks.open = open;
        callbacks.close = close;
        callbacks.read = read;
        callbacks.seek = seek;
    } else if (open != nullptr || close != nullptr || read != nullptr || seek != nullptr) {
        return kErrInvalidParam;
    }
    callbacks.asyncRead = asyncRead;
    callbacks.asyncCancel = asyncCancel;
    if (blockAlign > 0) callbacks.blockSize = static_cast<uint32_t>(blockAlign);
    files_ = callbacks;
    return kOk;
}

Result System::setCallback(SystemCallback callback)
{
    callback_ = callback;
    return kOk;
}

Result System::getNumDrivers(int32_t* count)
{
    if (count == nullptr) return kErrInvalidParam;
    // Made on first use and kept, so devices can be listed before init and while the silent output
    // is the active one.
    if (!devices_) devices_ = MakeOutput(kOutputAutodetect);
    *count = devices_ ? std::max(devices_->DriverCount(), 0) : 0;
    return kOk;
}

Result System::getDriverInfo(int32_t driver, char* name, int32_t nameLength)
{
    int32_t count = 0;
    getNumDrivers(&count);
    if (driver < 0 || driver >= count) return kErrInvalidParam;
    if (name != nullptr && nameLength > 0 && !devices_->DriverName(driver, name, nameLength)) name[0] = '\0';
    return kOk;
}

Result System::getDriverCaps(int32_t driver, uint32_t* caps, SpeakerMode* speakerMode)
{
    int32_t count = 0;
    getNumDrivers(&count);
    if (driver < 0 || driver >= count) return kErrInvalidParam;
    if (caps != nullptr) *caps = 0;
    if (speakerMode != nullptr) *speakerMode = kSpeakerModeStereo;
    return kOk;
}

Result System::setOutput(OutputType output)
{
    if (output != kOutputAutodetect && output != kOutputNoSound) return kErrInvalidParam;
    outputType_ = output;
    if (!initialized_) return kOk;
    return OpenOutput(true);
}

Result System::getOutput(OutputType* output)
{
    if (output == nullptr) return kErrInvalidParam;
    *output = outputType_;
    return kOk;
}

Result System::setDriver(int32_t driver)
{
    int32_t count = 0;
    getNumDrivers(&count);
    if (driver < 0 || driver >= count) return kErrInvalidParam;
    driver_ = driver;
    outputType_ = kOutputAutodetect;
    if (!initialized_) return kOk;
    // Opened without fallback so that the device's own error is known. The silent output then
    // takes over, yet the caller still gets that error; outputType_ stays at no sound until
    // another choice is made.
    Result result = OpenOutput(false);
    if (result != kOk) {
        outputType_ = kOutputNoSound;
        OpenOutput(true);
    }
    return result;
}

Result System::setSpeakerMode(SpeakerMode mode)
{
    if (initialized_) return kErrInitialized;
    speakerMode_ = mode;
    return kOk;
}

Result System::setDSPBufferSize(uint32_t bufferLength, int32_t bufferCount)
{
    if (initialized_) return kErrInitialized;
    if (bufferLength == 0 || bufferLength > 32768 || bufferCount <= 0) return kErrInvalidParam;
    bufferLength_ = bufferLength;
    return kOk;
}

Result System::setSoftwareFormat(int32_t rate, SoundFormat format, int32_t outputChannels, int32_t maxInputChannels,
                                 Resampler resampler)
{
    if (initialized_) return kErrInitialized;
    if (rate < 8000 || rate > 192000) return kErrInvalidParam;
    softwareRate_ = rate;
    return kOk;
}

Result System::getSoftwareFormat(int32_t* rate)
{
    if (rate == nullptr) return kErrInvalidParam;
    *rate = mixer_.GetRate();
    return kOk;
}

Result System::init(int32_t maxChannels, uint32_t flags, void* extraDriverData)
{
    if (initialized_) return kErrInitialized;
    if (maxChannels <= 0 || maxChannels > 4093) return kErrInvalidParam;
    // The mixer gets its voices and a first rate before OpenOutput hands it to an output. If the
    // open fails, initialized_ stays false and init may be called again.
    mixer_.Configure(maxChannels, softwareRate_ > 0 ? softwareRate_ : kDefaultRate);
    Result result = OpenOutput(false);
    if (result != kOk) return result;
    streams_.Start();
    initialized_ = true;
    int32_t count = 0;
    getNumDrivers(&count);
    // Taken as the baseline, so the first update doesn't report the devices already present as a
    // change.
    lastDriverCount_ = count;
    return kOk;
}

Result System::OpenOutput(bool fallback)
{
    CloseOutput();
    // A rate of 0 passes on that none was chosen, while opened starts at a usable default. The
    // mixer is later set to opened, the rate the output settled on, not to the one asked for.
    int32_t rate = softwareRate_;
    int32_t opened = rate > 0 ? rate : kDefaultRate;
    Output* output = nullptr;
    Result result = kOk;
    if (outputType_ == kOutputAutodetect) {
        int32_t count = 0;
        getNumDrivers(&count);
        // driver_ may lie past the end of the list once devices have gone, so it is checked on
        // each open. A positive count also proves that getNumDrivers has made devices_.
        if (count <= 0 || driver_ >= count) {
            result = kErrOutputInit;
        } else {
            result = devices_->Open(driver_, rate, bufferLength_, &mixer_, &opened);
            if (result == kOk) output = devices_.get();
        }
        // Without the device the voices still advance, silently.
        if (output == nullptr && fallback) outputType_ = kOutputNoSound;
    }
    if (output == nullptr && outputType_ == kOutputNoSound) {
        silent_ = MakeOutput(kOutputNoSound);
        Result silent = silent_ ? silent_->Open(0, rate, bufferLength_, &mixer_, &opened) : kErrOutputInit;
        if (silent == kOk) output = silent_.get();
        // Only kOk is replaced, so a device failure outlives a working fallback: if the device
        // answers kErrOutputCreateBuffer and the silent open succeeds, active_ is set and the
        // caller still gets kErrOutputCreateBuffer.
        if (result == kOk) result = silent;
    }
    if (output == nullptr) return result != kOk ? result : kErrOutputInit;
    mixer_.SetRate(opened);
    // An output that doesn't run in real time can wait for the decoder; a real-time one has to
    // take what is buffered.
    mixer_.SetWaitForStreams(!output->IsRealTime());
    active_ = output;
    return result;
}

void System::CloseOutput()
{
    // Only the output is closed; the object stays, so devices_ can go on listing drivers.
    if (active_ != nullptr) active_->Close();
    active_ = nullptr;
}

Result System::createSound(const char* data, uint32_t mode, CreateSoundExInfo* exinfo, Sound** sound)
{
    if (sound == nullptr) return kErrInvalidParam;
    *sound = nullptr;
    if (!initialized_) return kErrUninitialized;
    if (data == nullptr || (mode & kModeOpenMemory) == 0 || exinfo == nullptr ||
        exinfo->cbSize != static_cast<int32_t>(sizeof(CreateSoundExInfo)) || exinfo->length == 0)
        return kErrInvalidParam;
    Pcm pcm;
    Result result = DecodeWav(data, exinfo->length, &pcm);
    if (result != kOk) return result;
    // Of the mode bits only looping is passed on: 0x802 gives kModeLoopNormal, 0x800 gives
    // kModeLoopOff.
    auto* made = new Sound(this, std::move(pcm), (mode & kModeLoopNormal) != 0 ? kModeLoopNormal : kModeLoopOff);
    sounds_.push_back(made);
    *sound = made;
    return kOk;
}

Result System::createStream(const char* name, uint32_t mode, CreateSoundExInfo* exinfo, Sound** sound)
{
    if (sound == nullptr) return kErrInvalidParam;
    *sound = nullptr;
    if (!initialized_) return kErrUninitialized;
    if (name == nullptr) return kErrInvalidParam;
    auto* made = new Sound(this, std::make_unique<Stream>(name, files_, &streams_),
                           (mode & kModeLoopNormal) != 0 ? kModeLoopNormal : kModeLoopOff);
    sounds_.push_back(made);
    // Listed before the wait below, since the open runs on the stream thread and would never
    // finish otherwise.
    streams_.Add(made->stream_.get());
    if ((mode & kModeNonBlocking) == 0) {
        made->stream_->WaitUntilOpened();
        if (made->stream_->GetOpenState() == kOpenStateError) {
            // Copied first, because ReleaseSound deletes the sound and its stream with it.
            Result failure = made->stream_->GetOpenError();
            ReleaseSound(made);
            return failure;
        }
    }
    *sound = made;
    return kOk;
}

Result System::playSound(ChannelIndex index, Sound* sound, bool paused, Channel** channel)
{
    if (channel != nullptr) *channel = nullptr;
    if (!initialized_) return kErrUninitialized;
    if (index != kChannelFree || sound == nullptr) return kErrInvalidParam;
    return mixer_.Play(sound, paused, channel);
}

Result System::update()
{
    if (!initialized_) return kErrUninitialized;
    if (active_ != nullptr) active_->Update();
    int32_t count = 0;
    getNumDrivers(&count);
    if (count != lastDriverCount_) {
        // Stored before the callback runs, so an update made from inside it doesn't report the
        // same change again. Only the count is compared.
        lastDriverCount_ = count;
        if (callback_ != nullptr) callback_(this, kSystemCallbackDeviceListChanged, nullptr, nullptr);
    }
    return kOk;
}

void System::ReleaseSound(Sound* sound)
{
    Stream* stream = sound->stream_.get();
    // Cancelled before anything here has to wait, so a pending read gives up early. The stream
    // thread must then let go before the file is closed, and the delete comes last because the
    // sound owns the stream.
    if (stream != nullptr) stream->Cancel();
    // Once the mixer's lock is taken no mix is using the sound.
    mixer_.StopSound(sound);
    if (stream != nullptr) {
        streams_.Remove(stream);
        stream->CloseFile();
    }
    sounds_.erase(std::remove(sounds_.begin(), sounds_.end(), sound), sounds_.end());
    delete sound;
}

Result System::close()
{
    mixer_.StopAll();
    // Works on a copy, since ReleaseSound erases from sounds_ during the loop.
    std::vector<Sound*> left = sounds_;
    for (Sound* sound : left) ReleaseSound(sound);
    CloseOutput();
    streams_.Stop();
    initialized_ = false;
    return kOk;
}

Result System::release()
{
    close();
    // System_Create makes the object with new and the destructor is private, so this is how a
    // caller ends it; the pointer is dead afterwards.
    delete this;
    return kOk;
}

int32_t System::getPlayingVoices() { return mixer_.CountVoices(); }

}  // namespace FMOD

FMOD::Result FMOD_System_Create(FMOD::System** system) { return FMOD::System_Create(system); }
