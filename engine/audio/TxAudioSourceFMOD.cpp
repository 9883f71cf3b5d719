/*
 * Makes and releases the library sound behind a source. A sample is ready when Create returns,
 * while a stream only begins to open there and counts as loaded after a later TakeDefaults. The
 * source stays registered with its manager until it is destroyed or detached.
 */
#include "engine/audio/TxAudioSourceFMOD.h"

#include "engine/audio/TxAudioChannel.h"
#include "engine/audio/TxAudioManagerFMOD.h"
#include "engine/files/TxFile.h"

#include <vector>

namespace {

constexpr uint32_t kSampleMode = FMOD::kModeOpenMemory | FMOD::kModeCreateSample | FMOD::kModeSoftware;   // 0x940
constexpr uint32_t kStreamMode = FMOD::kModeNonBlocking | FMOD::kModeCreateStream | FMOD::kModeSoftware;  // 0x100c0

}  // namespace

TxAudioSourceFMOD::TxAudioSourceFMOD(TxAudioManagerFMOD* manager, int32_t kind, int32_t positional, float volume)
    : TxAudioSource(manager, kind, positional, volume), owner_(manager)
{
    if (owner_ != nullptr) owner_->RegisterSource(this);
}

TxAudioSourceFMOD::~TxAudioSourceFMOD()
{
    if (sound_ != nullptr) sound_->release();
    if (owner_ != nullptr) owner_->UnregisterSource(this);
}

bool TxAudioSourceFMOD::Create(FMOD::System* system, const TxString& path)
{
    if (system == nullptr) return false;
    if (kind_ != kTxAudioSample) {
        // Streams loop; TakeDefaults passes this on to the sound later.
        loop_ = 1;
        return system->createStream(path.CStr(), kStreamMode, nullptr, &sound_) == FMOD::kOk;
    }
    // The file is read whole, as the library's open would.
    TxString name(path);
    name.NormalizeSlashes();
    TxPointer<TxFile> file = TxFile::Open(name, kTxFileRead, true);
    if (!file || !file->IsReady()) return false;
    uint64_t size = file->GetSize();
    if (size == 0 || size > 0x7FFFFFFF) return false;
    std::vector<char> bytes(static_cast<size_t>(size));
    uint32_t read = file->Read(bytes.data(), static_cast<uint32_t>(size));
    file->Close();
    if (read == 0) return false;
    // The length is what was read, not the file's size: 900 bytes read of 1000 means 900 are
    // decoded. The library keeps its own decoded copy, so the buffer may go on return.
    FMOD::CreateSoundExInfo info{static_cast<int32_t>(sizeof(FMOD::CreateSoundExInfo)), read};
    // A file that is no decodable sound gives no source.
    if (system->createSound(bytes.data(), kSampleMode, &info, &sound_) != FMOD::kOk) {
        sound_ = nullptr;
        return false;
    }
    TakeDefaults();
    return true;
}

void TxAudioSourceFMOD::TakeDefaults()
{
    if (sound_ == nullptr) return;
    float frequency = 0.0f;
    // If the library gives no defaults, the frequency stays at 44100.
    if (sound_->getDefaults(&frequency) == FMOD::kOk) defaultFrequency_ = frequency;
    sound_->setMode(loop_ == 0 ? FMOD::kModeLoopOff : FMOD::kModeLoopNormal);
    loaded_ = 1;
}

// Clearing the pointers keeps the destructor away from the closed library and the manager, and
// makes Play return an empty handle.
void TxAudioSourceFMOD::Detach()
{
    sound_ = nullptr;
    owner_ = nullptr;
    manager_ = nullptr;
}
