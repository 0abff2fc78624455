/*
 * Checks the wallet's number formatting and balance changes, and the random id generator.
 * Formatting is tested as a plain function over a table, then with the separator taken from the
 * device and from the user's locale. The wallet tests share a fixture that loads a small HUD and
 * steps one frame, so each starts from 1500 coins and 3 gems already on the counters. Changes made
 * through the wallet's methods reach the texts at once, without a further step.
 */
#include "core/GameVariable.h"
#include "core/IdCreator.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/ScopedEnv.h"
#include "platform/UI.h"
#include "platform/device/CommaLocale.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

struct FormatCase {
    float number;
    const char* text;
};

const FormatCase kFormatCases[] = {
    {0.0f, "0"},         {7.0f, "7"},           {12.5f, "12.5"},         {12.25f, "12.3"},
    {999.96f, "1000.0"}, {-3.5f, "-3.5"},       {1000.0f, "1k"},         {1500.0f, "1.5k"},
    {1050.0f, "1.1k"},   {1234.5f, "1.2k"},     {2000.5f, "2.0k"},       {999999.0f, "1000.0k"},
    {1000000.0f, "1M"},  {1234567.0f, "1.2M"},  {2500000000.0f, "2.5B"}, {0.05f, "0.1"},
    {0.04f, "0.0"},      {-0.04f, "0.0"},       {2.1f, "2.1"},           {-1500.0f, "-1500"},
    {23.0f, "23"},       {3000000000.0f, "3B"},
};

class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, GivesTheCompactText) {
    // The separator is passed in, so no row depends on the device or the locale.
    EXPECT_EQ(GameVariable::FormatNumber(GetParam().number, "."), GetParam().text) << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(Money, FormatNumberTable, ::testing::ValuesIn(kFormatCases));

TEST(FormatNumber, UsesTheDevicesDecimalSeparator) {
    HeadlessRunner r;
    Device::current().setDecimalSeparator(",");
    EXPECT_EQ(GameVariable::FormatNumber(1500.0f), "1,5k");
    EXPECT_EQ(GameVariable::FormatNumber(12.25f), "12,3");
    EXPECT_EQ(GameVariable::FormatNumber(1000.0f), "1k");
    // Clearing the override goes back to the looked-up separator, a point here because this
    // binary's tests run with LC_ALL set to C.
    Device::current().setDecimalSeparator(std::nullopt);
    EXPECT_EQ(GameVariable::FormatNumber(1500.0f), "1.5k");
}

TEST(FormatNumber, TakesTheSeparatorOfTheUsersLocale) {
    CommaLocale comma;
    if (!comma.ok()) GTEST_SKIP() << "localedef could not build a test locale";
    // Both variables must be set before the runner starts and the first number is formatted, since
    // a separator looked up earlier would still be the point.
    ScopedEnv path("LOCPATH", comma.folder().c_str());
    ScopedEnv all("LC_ALL", CommaLocale::name);
    HeadlessRunner r; // a new run of the game, on a machine set to a comma locale
    {
        // The lookup object covers just the first call. The later calls outside the block still
        // give a comma, so they use the separator already found.
        const CommaLocale::Lookup lookup; // the first text looks the separator up
        EXPECT_EQ(GameVariable::FormatNumber(1500.0f), "1,5k");
    }
    EXPECT_EQ(GameVariable::FormatNumber(12.25f), "12,3");
    EXPECT_EQ(GameVariable::FormatNumber(1000.0f), "1k");
}

// A wallet with its two HUD counters.
class Wallet : public ::testing::Test {
protected:
    // References and balances are assigned inside the load callback, before the wallet's first
    // frame. The step then lets that frame write 1500 and 3 to the counters.
    void SetUp() override {
        r.Load([this](Scene& s) {
            GameObject& hud = s.CreateObject("Hud");
            hud.AddComponent<Canvas>();
            coinText = s.CreateObject("TextCoin", &hud.transform()).AddComponent<Text>();
            gemText = s.CreateObject("TextGem", &hud.transform()).AddComponent<Text>();
            gv = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            gv->textCoin = coinText;
            gv->textGem = gemText;
            gv->coin = 1500;
            gv->gem = 3;
        });
        r.Step();
    }
    HeadlessRunner r;
    GameVariable* gv = nullptr;
    Text* coinText = nullptr;
    Text* gemText = nullptr;
};

TEST_F(Wallet, CountersShowTheLoadedValuesAtStartAndEveryChange) {
    EXPECT_EQ(coinText->text, "1.5k");
    EXPECT_EQ(gemText->text, "3");
    // The balance becomes 1500.5, but 1.5005 thousand still rounds to 1.5k, so the field is
    // checked as well as the text.
    gv->IncreaseCoin(0.5f);
    EXPECT_EQ(coinText->text, "1.5k");
    EXPECT_EQ(gv->coin, 1500.5f);
    gv->IncreaseCoinFlat(500);
    EXPECT_EQ(coinText->text, "2.0k");
    gv->DecreaseCoin(2000.5f);
    EXPECT_EQ(coinText->text, "0");
    gv->IncreaseGem(2);
    EXPECT_EQ(gemText->text, "5");
    gv->DecreaseGem(1);
    EXPECT_EQ(gemText->text, "4");
}

TEST_F(Wallet, OnlyDebitsRaiseTheCoinDecreaseEventAndADebitHasNoFloor) {
    int raised = 0;
    gv->OnCoinDecrease += [&] { ++raised; };
    gv->IncreaseCoin(10);
    gv->IncreaseCoinFlat(10);
    gv->IncreaseCoinDirecly(10);
    gv->IncreaseGem(1);
    EXPECT_EQ(raised, 0);
    // A debit of zero still counts as a debit and raises the event.
    gv->DecreaseCoin(0);
    EXPECT_EQ(raised, 1);
    gv->DecreaseCoin(5000);
    EXPECT_EQ(raised, 2);
    EXPECT_LT(gv->coin, 0.0f);
}

TEST_F(Wallet, DirectCreditIsRaisedByTheVisitorIncomeAndDoubled) {
    gv->coin = 0;
    gv->persentaseIncreaseCoinVisitorIncome = 15;
    // 10 raised by 15 percent is 11.5, and doubled it is 23.
    gv->IncreaseCoinDirecly(10);
    EXPECT_EQ(gv->coin, 23.0f);
    gv->coin = 0;
    gv->persentaseIncreaseCoinVisitorIncome = 5;
    gv->IncreaseCoinDirecly(1);
    // The expected value repeats the calculation in float, because 1 * 1.05 * 2 need not equal the
    // literal 2.1f bit for bit.
    EXPECT_EQ(gv->coin, 1.0f * (1.0f + 5.0f / 100.0f) * 2.0f);
    EXPECT_EQ(coinText->text, "2.1");
}

TEST_F(Wallet, ASecondWalletDestroysItsOwnObject) {
    GameObject& other = r.scene().CreateObject("GameVariable2");
    other.AddComponent<GameVariable>();
    // The object is gone as soon as the component is added, with no step in between, and the first
    // wallet remains the instance.
    EXPECT_FALSE(other.alive());
    EXPECT_EQ(GameVariable::Instance.get(), gv);
}

TEST(IdCreatorTest, DrawsIdsFromTheAlphabet) {
    HeadlessRunner r;
    IdCreator* ids = nullptr;
    r.Load([&](Scene& s) { ids = s.CreateObject("IdCreator").AddComponent<IdCreator>(); });
    EXPECT_EQ(IdCreator::ID.size(), 70u);
    EXPECT_EQ(IdCreator::Instance.get(), ids);
    std::set<char> seen;
    for (int i = 0; i < 500; ++i) {
        const std::string id = ids->GenerateRandomID(8);
        ASSERT_EQ(id.size(), 8u);
        for (char c : id) {
            ASSERT_NE(IdCreator::ID.find(c), std::string_view::npos) << id;
            seen.insert(c);
        }
    }
    // 4000 draws reach both ends of the alphabet.
    EXPECT_TRUE(seen.count('a') && seen.count('*'));
    // Since the alphabet has 70 characters, 70 different ones seen also proves that it holds none
    // twice. With about 57 draws for each character, a miss by chance is negligible.
    EXPECT_EQ(seen.size(), 70u);
    EXPECT_EQ(ids->GenerateRandomID(0), "");
    // A negative length must give an empty text and not turn into a huge unsigned size.
    EXPECT_EQ(ids->GenerateRandomID(-3), "");
}

} // namespace
