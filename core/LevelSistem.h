#pragma once
// The player's experience and level. Every amount counts twice; reaching a level's threshold raises
// the level by one, drops the excess and opens the level-up panel, whose closing pays the level's
// reward and reveals the objects listed for it. From maxLevel on nothing is counted.
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <string_view>
#include <vector>

class AudioManager;
class GameVariable;
class IklanController;
class IklanRewarded;

class LevelSistem : public engine::Component, public engine::Singleton<LevelSistem>, public engine::Saveable {
public:
    struct RewardAktif {
        int level = 0;
        std::vector<engine::Ref<engine::GameObject>> listReward;
    };

    // Registers before the save load, as every service does; its Awake reads nothing saved.
    static constexpr int kExecutionOrder = -2000;

    int currentLevel = 1;
    float currentProgress = 0;
    int maxLevel = 20;
    float increaseUang = 0;
    float defaultUang = 0;
    float defaultThreshold = 30;
    float increaseThreshold = 20;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<IklanRewarded> iklanRewarded;
    engine::Ref<IklanController> iklanController;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> button2;
    engine::Ref<engine::GameObject> buttonDouble;
    engine::Ref<engine::GameObject> buttonDouble2;
    engine::Ref<engine::GameObject> noThanks;
    engine::Ref<engine::GameObject> noThanks2;
    engine::Ref<engine::GameObject> panelLevelUp;
    engine::Ref<engine::Text> textHadiahUang;
    engine::Ref<engine::Text> textHadiahUang2;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textLevel2;
    engine::Ref<engine::Text> textButton;
    engine::Ref<engine::Text> textButton2;
    // Entry i: experience needed to leave level i + 1.
    std::vector<float> levelThresholds;
    // Entry L: money reward for reaching level L. The scene leaves it empty; filled at creation.
    std::vector<float> hadiahUang;
    std::vector<RewardAktif> listRewardAktif;

    LevelSistem();

    void Awake() override;
    void Start() override;

    void IncreaseProgress(float amount);
    void ClosePanelReward();
    void DoubleReward();

    // Experience needed to leave `level`; 0 when the table has no entry for it.
    float Threshold(int level) const;
    // Money reward for reaching `level`; 0 when the table has no entry for it.
    float Hadiah(int level) const;
    bool panelTerbuka() const { return panelTerbuka_; }

    std::string_view saveName() const override { return "LevelSistem"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void BuildThresholds();
    void BuildRewards();
    engine::Routine SetUp();
    void Wait();
    void UpdateHud();
    void ShowMaxLevel();
    void RevealUpTo(int level, bool visit);

    bool panelTerbuka_ = false;
    // Highest level whose objects have been revealed.
    int levelTerungkap_ = 1;
};
