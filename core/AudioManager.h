#pragma once
// The game scene's sound service: the music loop, one-shot effects on a pool of voices, and one
// exclusive effect channel that drops requests while it plays.
#include "platform/Audio.h"
#include "platform/Engine.h"

#include <string_view>
#include <vector>

class AudioManager : public engine::Component, public engine::Singleton<AudioManager> {
public:
    // Makes its voices after the save load and the upgrade panels' tables.
    static constexpr int kExecutionOrder = -600;
    static constexpr int kFxVoices = 100;

    engine::Ref<engine::AudioSource> audioSourceBg;
    engine::Ref<engine::AudioSource> audioSourceFx;
    engine::Ref<engine::AudioSource> audioSourceFx2;
    std::vector<engine::AudioClipPtr> listBg;
    std::vector<engine::AudioClipPtr> listFx;
    // Idle one-shot voices, first in first out: a ring over fixed storage, so playing an
    // effect never allocates.
    std::vector<engine::Ref<engine::AudioSource>> fxPool;

    void Awake() override;
    void Start() override;

    void PlayBg(int index);
    void PlayFx(std::string_view name);
    void PlayFx2(std::string_view name);
    void StopFx2();
    void SetVolumeBg(float volume);
    void SetVolumeFx(float volume);

    int idleFxVoices() const { return fxPoolCount_; }

private:
    const engine::AudioClipPtr* FindFx(std::string_view name) const;
    engine::Routine ReturnVoice(engine::Ref<engine::AudioSource> voice, float seconds);
    void PushVoice(engine::AudioSource* voice);
    engine::AudioSource* PopVoice();

    std::vector<engine::Ref<engine::AudioSource>> voices_;
    int fxPoolHead_ = 0;
    int fxPoolCount_ = 0;
};
