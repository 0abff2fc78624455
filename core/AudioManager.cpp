/*
 * Plays music on one source, overlapping effects on pooled voices and one effect at a time on
 * audioSourceFx2. PlayFx borrows a voice from the ring and ReturnVoice puts it back after the
 * clip's length. Voices are made once, either in Awake or by the Voices component when one is
 * attached, and until then PlayFx stays silent.
 */
#include "core/AudioManager.h"

using namespace engine;

void AudioManager::Awake() {
    if (!RegisterSingleton(this)) return;
    if (!GetComponent<Voices>()) MakeVoices();
}

void AudioManager::Voices::Awake() {
    // Only the registered service gets voices; a duplicate is left without.
    if (AudioManager* audio = GetComponent<AudioManager>(); audio && AudioManager::Instance.get() == audio)
        audio->MakeVoices();
}

void AudioManager::MakeVoices() {
    // Keeps a second call from doubling the pool.
    if (!voices_.empty()) return;
    voices_.reserve(kFxVoices);
    fxPool.resize(kFxVoices);
    for (int i = 0; i < kFxVoices; ++i) {
        AudioSource* voice = gameObject().AddComponent<AudioSource>();
        voices_.emplace_back(voice);
        PushVoice(voice);
    }
}

void AudioManager::Start() {
    PlayBg(0);
}

void AudioManager::PlayBg(int index) {
    if (index < 0 || index >= static_cast<int>(listBg.size()) || !audioSourceBg) return;
    audioSourceBg->setClip(listBg[static_cast<size_t>(index)]);
    audioSourceBg->setLoop(true);
    audioSourceBg->Play();
}

void AudioManager::PlayFx(std::string_view name) {
    // Points into listFx, so it is used at once and not kept across the wait; only the length goes
    // to the coroutine.
    const AudioClipPtr* clip = FindFx(name);
    if (!clip) return;
    // Every voice busy: the effect is skipped; the caller carries on undisturbed.
    AudioSource* voice = PopVoice();
    if (!voice) return;
    voice->PlayOneShot(*clip);
    StartCoroutine(ReturnVoice(voice, (*clip)->length()));
}

void AudioManager::PlayFx2(std::string_view name) {
    if (!audioSourceFx2 || audioSourceFx2->isPlaying()) return;
    const AudioClipPtr* clip = FindFx(name);
    if (!clip) return;
    audioSourceFx2->setClip(*clip);
    audioSourceFx2->Play();
}

void AudioManager::StopFx2() {
    if (audioSourceFx2 && audioSourceFx2->isPlaying()) audioSourceFx2->Stop();
}

void AudioManager::SetVolumeBg(float volume) {
    if (audioSourceBg) audioSourceBg->setVolume(volume);
}

void AudioManager::SetVolumeFx(float volume) {
    if (audioSourceFx) audioSourceFx->setVolume(volume);
    if (audioSourceFx2) audioSourceFx2->setVolume(volume);
    // Goes through voices_ and not fxPool, because voices lent out for a playing effect are
    // missing from the ring.
    for (auto& voice : voices_)
        if (voice) voice->setVolume(volume);
}

const AudioClipPtr* AudioManager::FindFx(std::string_view name) const {
    for (const auto& clip : listFx)
        if (clip && clip->name() == name) return &clip;
    return nullptr;
}

// The voice is held as a Ref so that one destroyed during the wait is seen as empty and not
// returned.
Routine AudioManager::ReturnVoice(Ref<AudioSource> voice, float seconds) {
    co_await WaitForSeconds(seconds);
    if (voice) PushVoice(voice.get());
}

void AudioManager::PushVoice(AudioSource* voice) {
    // Also covers a pool of size 0, where the modulo below would divide by zero.
    if (fxPoolCount_ >= static_cast<int>(fxPool.size())) return;
    // The first free slot lies fxPoolCount_ places past the head, wrapping round. With 100 slots,
    // head 98 and 5 idle voices, slots 98, 99, 0, 1 and 2 are taken and the next goes to 3.
    fxPool[static_cast<size_t>((fxPoolHead_ + fxPoolCount_) % static_cast<int>(fxPool.size()))] = voice;
    ++fxPoolCount_;
}

AudioSource* AudioManager::PopVoice() {
    // Slots whose voice was destroyed are dropped on the way, so the pool shrinks instead of
    // handing out an empty one.
    while (fxPoolCount_ > 0) {
        AudioSource* voice = fxPool[static_cast<size_t>(fxPoolHead_)].get();
        fxPool[static_cast<size_t>(fxPoolHead_)] = nullptr;
        fxPoolHead_ = (fxPoolHead_ + 1) % static_cast<int>(fxPool.size());
        --fxPoolCount_;
        if (voice) return voice;
    }
    return nullptr;
}
