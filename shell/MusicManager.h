#pragma once
// The game's shared audio sources, a persistent service on the object "SoundController":
// background music, general effects (one of them, "StepsSound", is the player's footsteps),
// fail sounds and two single effects. Other components play these sources directly.
// Empty entries (never set, or destroyed since) are skipped by every operation here.

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

class MusicManager : public engine::component {
public:
    using Source = engine::handle<engine::audio_source>;

    static engine::handle<MusicManager> MusicManagerInstance;

    std::vector<Source> Musics;
    std::vector<Source> Sounds;
    std::vector<Source> FailSound;
    Source TeleportSound;
    Source TransformSound;

    /// The keep-one-instance test.
    void awake() override;

    /// Mutes (true) or unmutes every music source.
    void ChangeMuteStateMusics(bool nextState);
    /// Sets the volume of every effect source, then of every music source.
    void ChangeSoundsValues(float nextState);
    /// Plays one fail sound drawn at random among the entries that can sound (set, with a clip);
    /// with none it does nothing.
    void PlayFailSound();
    void PlayTeleportSound();

    /// The live manager, or (before it has registered) the one on the object "SoundController".
    static MusicManager* Live(engine::world& w);
};
