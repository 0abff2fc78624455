#pragma once
// The game scene's sound service: the music loop, one-shot effects on a pool of voices, and one
// exclusive effect channel that drops requests while it plays.
#include "platform/Audio.h"
#include "platform/Engine.h"

#include <string_view>
#include <vector>

class AudioManager : public engine::Component, public engine::Singleton<AudioManager> {
public:
    // Registers with the other services, before the save load.
    static constexpr int kExecutionOrder = -2000;
    static constexpr int kFxVoices = 100;

    // Makes the voices where the scene's creation order puts them, after the save load and the
    // upgrade panels' tables: a component beside the service, with an execution order of its own.
    // A service without one makes its voices as it registers.
    class Voices : public engine::Component {
    public:
        static constexpr int kExecutionOrder = -600;
        void Awake() override;
    };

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
    void MakeVoices();
    const engine::AudioClipPtr* FindFx(std::string_view name) const;
    engine::Routine ReturnVoice(engine::Ref<engine::AudioSource> voice, float seconds);
    void PushVoice(engine::AudioSource* voice);
    engine::AudioSource* PopVoice();

    std::vector<engine::Ref<engine::AudioSource>> voices_;
    int fxPoolHead_ = 0;
    int fxPoolCount_ = 0;
};
