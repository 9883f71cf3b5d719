// The values and callback types of the sound library the engine's audio
// service drives: result codes, open modes, output kinds and the user file
// callbacks (with asynchronous reads) through which the library reads its
// files. The library itself is ours: System, Sound and Channel in this
// folder, mixing with a float mixer and playing through SDL2's audio.
#pragma once

#include <atomic>
#include <cstdint>

namespace FMOD {

// What every call answers.
enum Result : int32_t {
    kOk = 0,
    // The channel's voice was taken by a newer play.
    kErrChannelStolen = 11,
    // A read found fewer bytes than asked for.
    kErrFileEof = 22,
    kErrFileNotFound = 23,
    // The channel's voice has ended (or was stopped).
    kErrInvalidHandle = 36,
    // A non-blocking stream is still opening.
    kErrNotReady = 54,
    // The output could not open its device.
    kErrOutputCreateBuffer = 56,
    // Further failures of this library.
    kErrFormat = 100,         // the data is no sound this library decodes
    kErrInvalidParam = 101,   // an argument out of range or a null pointer
    kErrUninitialized = 102,  // init has not run (or failed)
    kErrInitialized = 103,    // only allowed before init
    kErrFileBad = 104,        // a file call failed or the data ended early
    kErrOutputInit = 105,     // no device to open
};

// Sound mode bits (createSound, createStream, Sound::setMode,
// Channel::setMode).
constexpr uint32_t kModeLoopOff = 0x1;
constexpr uint32_t kModeLoopNormal = 0x2;
constexpr uint32_t kModeSoftware = 0x40;
constexpr uint32_t kModeCreateStream = 0x80;
constexpr uint32_t kModeCreateSample = 0x100;
constexpr uint32_t kModeOpenMemory = 0x800;
constexpr uint32_t kModeNonBlocking = 0x10000;

// Where the mix goes.
enum OutputType : int32_t {
    kOutputAutodetect = 0,  // the devices of SDL2's audio
    kOutputNoSound = 2,     // nowhere; voices advance by the clock in update
};

enum SpeakerMode : int32_t {
    kSpeakerModeRaw = 0,
    kSpeakerModeMono = 1,
    kSpeakerModeStereo = 2,
};

enum SoundFormat : int32_t {
    kSoundFormatNone = 0,
    kSoundFormatPcmFloat = 5,
};

enum Resampler : int32_t {
    kResamplerLinear = 1,
};

// Driver capability bits.
constexpr uint32_t kCapsHardwareEmulated = 0x2;

enum OpenState : int32_t {
    kOpenStateReady = 0,
    kOpenStateLoading = 1,
    kOpenStateError = 2,
};

enum TimeUnit : int32_t {
    kTimeUnitMs = 1,
};

// playSound's channel choice: the library picks a free voice (stealing the
// oldest when all are busy).
enum ChannelIndex : int32_t {
    kChannelFree = -1,
};

enum SystemCallbackType : int32_t {
    // The list of output devices changed (a device came or went).
    kSystemCallbackDeviceListChanged = 0,
};

// Extra information for createSound; cbSize must be sizeof the struct.
struct CreateSoundExInfo {
    int32_t cbSize;
    // Byte length of the memory given to an open-memory sound.
    uint32_t length;
};

// One asynchronous read request handed to the user's async read callback.
// The user fills buffer with up to sizeBytes bytes from offset, sets
// bytesRead and then, last, result; the library waits for result to leave
// kErrNotReady. After the async cancel callback returns for the handle, the
// user touches no request of that handle any more.
struct AsyncReadInfo {
    void* handle = nullptr;
    uint32_t offset = 0;
    uint32_t sizeBytes = 0;
    int32_t priority = 0;
    void* buffer = nullptr;
    uint32_t bytesRead = 0;
    std::atomic<int32_t> result{kErrNotReady};

    void SetResult(Result value) { result.store(value, std::memory_order_release); }
    Result GetResult() const { return static_cast<Result>(result.load(std::memory_order_acquire)); }
};

class System;

// The user's file system. open answers the handle and the file's size; read
// reports the bytes read (kErrFileEof when fewer than asked).
using FileOpenCallback = Result (*)(const char* name, uint32_t* fileSize, void** handle);
using FileCloseCallback = Result (*)(void* handle);
using FileReadCallback = Result (*)(void* handle, void* buffer, uint32_t sizeBytes, uint32_t* bytesRead);
using FileSeekCallback = Result (*)(void* handle, uint32_t position);
using FileAsyncReadCallback = Result (*)(AsyncReadInfo* info);
using FileAsyncCancelCallback = Result (*)(void* handle);

// Called on the thread that runs System::update.
using SystemCallback = Result (*)(System* system, SystemCallbackType type, void* data1, void* data2);

// The version this library reports.
constexpr uint32_t kVersion = 0x00044460;

}  // namespace FMOD
