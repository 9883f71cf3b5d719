/*
 * Brings the library's channel into line with what the game asked for. Step holds the lock
 * throughout: it first learns what became of the sound, then runs the queued commands, passes on
 * changed settings and publishes the resulting state. The private helpers take no lock and rely on
 * Step's. Check may clear channel_ after a library call, so the pointer is tested again before it
 * is used further.
 */
#include "engine/audio/TxAudioChannelFMOD.h"

#include "engine/audio/TxAudioManagerFMOD.h"
#include "engine/audio/TxAudioSourceFMOD.h"

namespace {

// Masking with both bits tells the cases apart: a result of kPlaying alone means playing and not
// paused.
constexpr uint8_t kBoth = TxAudioChannel::kPlaying | TxAudioChannel::kPaused;

}  // namespace

FMOD::Channel* TxAudioChannelFMOD::GetLibraryChannel()
{
    platform::ScopedLock guard(lock_);
    return channel_;
}

// Both handle errors forget the channel and clear the playing and paused bits, but only an invalid
// handle also leaves kHandleLost. Other errors keep the channel and the state as they are.
bool TxAudioChannelFMOD::Check(FMOD::Result result)
{
    switch (result) {
    case FMOD::kOk:
        return true;
    case FMOD::kErrChannelStolen:
        channel_ = nullptr;
        libraryState_ &= static_cast<uint8_t>(~kBoth);
        return false;
    case FMOD::kErrInvalidHandle:
        channel_ = nullptr;
        libraryState_ &= static_cast<uint8_t>(~kBoth);
        libraryState_ |= kHandleLost;
        return false;
    default:
        return false;
    }
}

void TxAudioChannelFMOD::Step(TxAudioManagerFMOD& manager)
{
    platform::ScopedLock guard(lock_);
    // Held until the step ends, so the source cannot go away between the calls that use it; it may
    // be null.
    TxPointer<TxAudioSource> held = source_.Lock();
    auto* source = static_cast<TxAudioSourceFMOD*>(held.Get());

    Refresh(source);

    for (int32_t command : commands_) {
        switch (command) {
        case kCommandPlay:
            // Playing a paused sound that is still alive continues it instead of starting it
            // afresh.
            if ((libraryState_ & kPaused) != 0 && channel_ != nullptr) {
                bool playing = false;
                if (Check(channel_->isPlaying(&playing)) && playing) {
                    if (Check(channel_->setPaused(false))) libraryState_ &= static_cast<uint8_t>(~kPaused);
                    break;
                }
            }
            // Needs an empty channel_, so a play on a sound that is already running starts no
            // second one.
            if ((libraryState_ & kBoth) != kBoth && channel_ == nullptr) StartPlaying(manager, source);
            break;
        case kCommandPause:
            // A pause with nothing playing does nothing here, and the copy at the end of the step
            // then clears the public paused bit as well.
            if (channel_ != nullptr && (libraryState_ & kBoth) == kPlaying) {
                if (Check(channel_->setPaused(true))) libraryState_ |= kPaused;
            }
            break;
        case kCommandResume:
            if (channel_ != nullptr && Check(channel_->setPaused(false)))
                libraryState_ &= static_cast<uint8_t>(~kPaused);
            break;
        case kCommandStop:
            if ((libraryState_ & kBoth) != 0) {
                if (channel_ != nullptr) channel_->stop();
                channel_ = nullptr;
                libraryState_ &= static_cast<uint8_t>(~kBoth);
            }
            break;
        default:
            break;
        }
    }
    commands_.clear();

    // Settings follow the commands, so a channel started in this step is covered too. Without a
    // channel the dirty bits wait for a later one.
    if (channel_ != nullptr && (dirty_ & kDirtyVolumeAndPan) != 0) ApplyVolumeAndPan(manager, source);
    if (channel_ != nullptr && (dirty_ & kDirtyFrequency) != 0) ApplyFrequency();
    if (channel_ != nullptr && (dirty_ & kDirtyLoop) != 0) ApplyLoopMode();

    // This also corrects the state the game set in advance: after a play that could not start, the
    // channel reads as stopped.
    state_ = libraryState_;
}

void TxAudioChannelFMOD::Refresh(TxAudioSourceFMOD* source)
{
    if (channel_ == nullptr) return;
    if (kind_ == kTxAudioStream && source != nullptr && !source->IsLoaded() && source->GetSound() != nullptr) {
        FMOD::OpenState state = FMOD::kOpenStateLoading;
        if (source->GetSound()->getOpenState(&state) == FMOD::kOk && state != FMOD::kOpenStateLoading)
            source->TakeDefaults();
    }
    // Notices a sound that ended by itself; a paused one is not asked.
    if ((libraryState_ & kPaused) == 0) {
        bool playing = false;
        if (Check(channel_->isPlaying(&playing)) && !playing) libraryState_ &= static_cast<uint8_t>(~kBoth);
    }
}

void TxAudioChannelFMOD::StartPlaying(TxAudioManagerFMOD& manager, TxAudioSourceFMOD* source)
{
    // A released source plays nothing.
    if (source == nullptr || source->GetSound() == nullptr) return;
    FMOD::System* system = manager.GetSystem();
    if (system == nullptr) return;
    FMOD::Channel* channel = nullptr;
    // Started paused, so that volume, frequency and loop mode are in place before anything is
    // heard; the last line of this method lets it run.
    FMOD::Result result = system->playSound(FMOD::kChannelFree, source->GetSound(), true, &channel);
    // A stream still opening is tried again; the library answers the
    // failure of an open that failed, and after 2 s the play is dropped.
    uint32_t waited = 0;
    // Only the sleeps count towards the limit, not the time spent in playSound.
    while (kind_ == kTxAudioStream && result == FMOD::kErrNotReady && waited < TxAudioManagerFMOD::kRetryLimitMs) {
        TxAudioManagerFMOD::RetrySleep(TxAudioManagerFMOD::kRetryMs);
        waited += TxAudioManagerFMOD::kRetryMs;
        result = system->playSound(FMOD::kChannelFree, source->GetSound(), true, &channel);
    }
    if (result != FMOD::kOk) {
        if (channel != nullptr) channel->stop();
        return;
    }
    channel_ = channel;
    // The stream is open now: its own rate is what the channel starts from.
    if (kind_ == kTxAudioStream && !source->IsLoaded()) source->TakeDefaults();
    // A stream's rate is taken only now that it is open; other kinds keep the rate already stored.
    if (kind_ == kTxAudioStream) sourceFrequency_ = source->GetDefaultFrequency();
    ApplyVolumeAndPan(manager, source);
    if (channel_ != nullptr) ApplyFrequency();
    if (channel_ != nullptr) ApplyLoopMode();
    if (channel_ != nullptr && Check(channel_->setPaused(false))) libraryState_ |= kPlaying;
}

void TxAudioChannelFMOD::ApplyVolumeAndPan(TxAudioManagerFMOD& manager, TxAudioSourceFMOD* source)
{
    float master = manager.GetMasterVolume(kind_);
    // The three factors multiply: source 0.5, channel 0.8 and master 0.5 give 0.2.
    if (source != nullptr) Check(channel_->setVolume(source->GetVolume() * volume_ * master));
    if (channel_ != nullptr && (dirty_ & kDirtyPan) != 0) Check(channel_->setPan(0.0f));
    dirty_ &= static_cast<uint8_t>(~kDirtyVolumeAndPan);
}

void TxAudioChannelFMOD::ApplyFrequency()
{
    // Pitch scales the rate: 44100 at pitch 1.5 plays at 66150.
    Check(channel_->setFrequency(sourceFrequency_ * pitch_));
    dirty_ &= static_cast<uint8_t>(~kDirtyFrequency);
}

void TxAudioChannelFMOD::ApplyLoopMode()
{
    if (loopCount_ == 1) {
        Check(channel_->setMode(FMOD::kModeLoopOff));
    } else {
        // The library counts repeats after the first pass, hence the minus one: 3 plays become 2
        // repeats, and 0 becomes -1, which loops forever. The chained checks stop at the first
        // failure, so a channel dropped by one call is not used by the next.
        if (Check(channel_->setPosition(0, FMOD::kTimeUnitMs)) && Check(channel_->setMode(FMOD::kModeLoopNormal)))
            Check(channel_->setLoopCount(loopCount_ - 1));
    }
    dirty_ &= static_cast<uint8_t>(~kDirtyLoop);
}
