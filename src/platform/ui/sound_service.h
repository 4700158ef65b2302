#pragma once
// What the UI's settings screens switch: all of the game's sound, on or off. By default it is the running
// engine's SoundManager (both its music and effects tracks); tests and tools may put their own in its place.
namespace tank::ui {

class SoundService {
public:
    virtual ~SoundService() = default;

    /// The service in use: the one given to Replace, else the SoundManager's.
    static SoundService& Current();
    /// Uses `service` from now on (nullptr: back to the SoundManager's); it must outlive its use.
    static void Replace(SoundService* service);

    virtual void Mute() = 0;
    virtual void Unmute() = 0;
    virtual bool IsMuted() const = 0;
    void SetMuted(bool muted) {
        if (muted) Mute();
        else Unmute();
    }
};

/// Mutes and unmutes both tracks of the running engine's SoundManager.
class SoundManagerService final : public SoundService {
public:
    void Mute() override;
    void Unmute() override;
    /// Both tracks are muted.
    bool IsMuted() const override;
};

}  // namespace tank::ui
