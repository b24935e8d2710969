// A world for the wallet tests: the save path started and loaded, the interface sounds and
// notices caught as they are asked for, and the record as it reached the device.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/Notices.h"
#include "foundation/save/YG2Initializer.h"
#include "tests/foundation/save/SaveTestSupport.h"

namespace wallet_test {

class WalletFixture : public save_test::SavePathTest {
protected:
    void SetUp() override {
        SavePathTest::SetUp();
        tw->CreateGameObject("Loader")->AddComponent<YG::YG2Initializer>();
        tw.Step(1);
        auto& notices = tw->GetSystem<foundation::Notices>();
        notices.interfaceSound.Subscribe([this](foundation::InterfaceSound s) { sounds.push_back(s); });
        notices.zumbrelMessage.Subscribe([this](const std::string& m) { messages.push_back(m); });
    }

    // The record on the device once every save asked for so far has been written.
    YG::SavesYG Written() {
        tw.Step(1);
        auto stored = Stored();
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(YG::SavesYG{});
    }
    void ClearCaught() {
        sounds.clear();
        messages.clear();
    }

    std::vector<foundation::InterfaceSound> sounds;
    std::vector<std::string> messages;
};

}  // namespace wallet_test
