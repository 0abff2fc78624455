#pragma once
// Advert offers and rewards. The offer cycle replaces the café's two offers every two to four
// minutes while a rewarded advert is ready (and asks for one while none is), and every advert that
// closes is paid by its reward key: the two timed boosts with their panels, the investor's gift,
// a spin of the lucky wheel, or the doubled level-up reward. Nothing of it is saved.
#include "platform/Engine.h"
#include "platform/UI.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class GameVariable;
class IklanRewarded;
class LevelSistem;
class TriggerIklan;

class IklanController : public engine::Component, public engine::Singleton<IklanController> {
public:
    // Registers before the save load, as every service does.
    static constexpr int kExecutionOrder = -2000;

    engine::Ref<IklanRewarded> iklanRewarded;
    engine::Ref<LevelSistem> levelSistem;
    engine::Ref<GameVariable> gameVariable;

    engine::Ref<engine::GameObject> panelStrength;
    engine::Ref<engine::Text> textTimerStrength;
    float waktuBuffStrength = 120;
    engine::Ref<engine::GameObject> panelSpeed;
    engine::Ref<engine::Text> textTimerSpeed;
    float waktuBuffSpeed = 120;

    float hadiahInvestor = 0;
    engine::Ref<engine::GameObject> panelInvestor;
    engine::Ref<engine::Text> textHadiahInvestor;

    engine::Ref<engine::WheelControl> wheelControl;
    engine::Ref<engine::WheelControl> wheelControl2;
    engine::Ref<engine::GameObject> panelSpinWheel;
    engine::Ref<engine::GameObject> panelSpinWheel2;
    engine::Ref<engine::GameObject> panelRewardSpinWheel;
    engine::Ref<engine::GameObject> panelRewardSpinWheel2;
    engine::Ref<engine::Text> textRewardSpinWheel;
    engine::Ref<engine::Text> textRewardSpinWheel2;

    std::vector<engine::Prefab> listTemplateIklan;
    std::array<engine::Ref<engine::GameObject>, 2> posisiSpawn;
    std::vector<engine::Ref<TriggerIklan>> currentSpawn;
    float currentWaktuBuffSpeed = 0;
    float currentWaktuBuffStrength = 0;
    bool first = false;
    int hadiahLevel = 0;

    IklanController();

    void Awake() override;
    void Start() override;

    void OnClosed(std::string_view hadiah);
    void SetLevelUp(int hadiah);
    void SetupInvestor(TriggerIklan& offer);
    void AcceptInvestor();
    void CloseInvestor();
    void PlayRewardedAd(std::string_view hadiah);
    void SetupLuckyWheel();
    void OnFinishSpinWheel(const std::string& obj);
    void CloseAutomaticSpinWheel();

    // The investor's gift at a level: 50 a level plus the level's band bonus.
    static float HadiahInvestor(int level);
    // The wheel's amount as a number: digits with at most one decimal point, nothing else.
    static bool ParseAmount(std::string_view text, float& amount);

private:
    engine::Routine SpawnRewardedAd();
    engine::Routine BuffSpeed();
    engine::Routine BuffStrength();
    engine::Routine Buff(engine::GameObject* panel, engine::Text* text, float length, float& current,
                         bool GameVariable::*flag);
    TriggerIklan* Place(const engine::Prefab& templat, const engine::Transform& at);

    engine::RoutineHandle buffSpeed_;
    engine::RoutineHandle buffStrength_;
};
