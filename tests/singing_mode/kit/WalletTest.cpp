/*
 * Checks the coin balance from the spending side and the crediting side, and the label that shows
 * it. The balance lives in the global save record; the static value system changes it, and the
 * wallet's text follows a spend without a further call to UpdateBalance.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Text.h"
#include "foundation/kit/Notices.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

class WalletTest : public SingingFixture {
protected:
    void SetUp() override {
        SingingFixture::SetUp();
        tw->BeginBuild();
        money = tw->CreateGameObject("Money")->AddComponent<engine::Text>();
        wallet->_balanceView_money = money;
        tw->EndBuild();
        wallet->UpdateBalance();
    }
    // A reference into the save record itself, so a test can set the balance directly, without a
    // credit or a save.
    int32_t& Balance() { return YG::YG2::saves.playerData.balanceSingsZumbrel; }
    engine::Text* money = nullptr;
};

TEST_F(WalletTest, AFreshRecordShowsItsCoinsAndSpendsExactlyWhatItHas) {
    EXPECT_EQ(money->text(), "$2500");
    EXPECT_TRUE(ValueSystem_SingsZumbrel::SubstractionBalance(2500, foundation::ValueType::Coin));
    EXPECT_EQ(money->text(), "$0");
    EXPECT_FALSE(ValueSystem_SingsZumbrel::SubstractionBalance(1, foundation::ValueType::Coin));
    EXPECT_FALSE(ValueSystem_SingsZumbrel::SubstractionBalance(-5, foundation::ValueType::Coin));
    EXPECT_FALSE(ValueSystem_SingsZumbrel::SubstractionBalance(0, foundation::ValueType::Diamond));
    EXPECT_EQ(Balance(), 0);
}

TEST_F(WalletTest, CreditsSaveWhateverTheAmountAndHoldAtTheTopOfTheRange) {
    // Lets a write still pending from set-up finish first, so that the count below grows by the
    // zero credit alone.
    tw.Step(1.0f);
    int writes = YG::YG2::saves.idSave;
    ValueSystem_SingsZumbrel::AddBalance(0, foundation::ValueType::Coin);
    tw.Step(1.0f);
    EXPECT_EQ(YG::YG2::saves.idSave, writes + 1);
    ValueSystem_SingsZumbrel::AddBalance(50, foundation::ValueType::Diamond);
    EXPECT_EQ(Balance(), 2500);
    // Five below the top, a credit of 100 would overflow int32_t; the balance stops at the maximum
    // instead.
    Balance() = std::numeric_limits<int32_t>::max() - 5;
    ValueSystem_SingsZumbrel::AddBalance(100, foundation::ValueType::Coin);
    EXPECT_EQ(Balance(), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace singing_test
