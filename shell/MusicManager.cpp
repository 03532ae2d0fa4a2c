/*
 * Applies mute, volume and play requests to shared audio sources held by handle, testing each
 * handle before use. Mute reaches `Musics` only, while the volume setter covers `Sounds` and
 * `Musics`; neither touches the fail sounds or the two single effects.
 */
#include "shell/MusicManager.h"

#include "platform/core/single_instance.h"

engine::handle<MusicManager> MusicManager::MusicManagerInstance;

void MusicManager::awake() { engine::keep_single_instance(MusicManagerInstance, *this); }

// The lookup by object name serves callers that run before `awake` has registered an instance; the
// result can still be null.
MusicManager* MusicManager::Live(engine::world& w) {
    if (MusicManager* live = MusicManagerInstance.get()) return live;
    engine::object* o = w.find("SoundController");
    return o ? o->get_component<MusicManager>() : nullptr;
}

void MusicManager::ChangeMuteStateMusics(bool nextState) {
    for (const Source& s : Musics)
        if (engine::audio_source* source = s.get()) source->mute = nextState;
}

void MusicManager::ChangeSoundsValues(float nextState) {
    for (const auto* list : {&Sounds, &Musics})
        for (const Source& s : *list)
            if (engine::audio_source* source = s.get()) source->set_volume(nextState);
}

void MusicManager::PlayFailSound() {
    std::vector<engine::audio_source*> playable;
    for (const Source& s : FailSound)
        if (engine::audio_source* source = s.get(); source && source->clip()) playable.push_back(source);
    // Leaves before the draw, which needs at least one entry.
    if (playable.empty()) return;
    // The index counts entries of `playable`, not of `FailSound`, so skipped entries take no share
    // of the draw.
    const int index = random().range(0, static_cast<int>(playable.size()));
    playable[static_cast<std::size_t>(index)]->play();
}

void MusicManager::PlayTeleportSound() {
    if (engine::audio_source* source = TeleportSound.get()) source->play();
}
