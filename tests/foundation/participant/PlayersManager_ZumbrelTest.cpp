/*
 * Covers the list of nicknames and the registry that starts all participants. Names go from a text
 * file through NicknameList::Parse into playersNicknames, and InitializationAllPlayers then walks
 * allPlayers in order, naming bots from that list and recording the real player. A test has to
 * write the file, call ReadNames, fill allPlayers and only then initialise. The static getters
 * read from the registry, so each test builds its own in a new world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/Text.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/texts/NicknameList.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using foundation::NicknameList;
using foundation::PlayersManager_Zumbrel;
using zumbrel::Player_Zumbrel;

namespace {

using Names = std::vector<std::string>;

class PlayersManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw->BeginBuild();
        registry = tw->CreateGameObject("Players")->AddComponent<PlayersManager_Zumbrel>();
        // Points the registry at the test's own folder before the build ends, so start-up does not
        // read the game's real list.
        registry->dataDirectory = folder.path();
        tw->EndBuild();
    }
    // Only writes the file; the registry's list stays as it was until ReadNames is called.
    void WriteNames(std::string_view text) { testing_support::WriteFileBytes(folder.path() / "names.txt", text); }
    Player_Zumbrel* Real() { return scenes::prefabs::BuildZumbrelRealPlayer(tw.world()).player; }
    Player_Zumbrel* Bot() { return scenes::prefabs::BuildZumbrelBot(tw.world(), {0, 0, 0}); }

    // Declared before the world and therefore destroyed after it, so the folder object outlives
    // the registry that uses its path.
    testing_support::TempFolder folder;
    testing_support::TestWorld tw;
    PlayersManager_Zumbrel* registry = nullptr;
};

}  // namespace

TEST(NicknameListTest, LinesAreTrimmedAndEmptyOnesSkipped) {
    struct Case {
        const char* text;
        Names names;
    };
    // Spaces, tabs and carriage returns are trimmed before the empty check, so a line with only a
    // tab is dropped, and a leading byte order mark does not become part of the first name. The
    // 30-character name is cut to 24, a to x. The Cyrillic row shows that characters are counted
    // and not bytes: at two bytes a letter, a cut at 24 bytes would leave only 12.
    const Case cases[] = {
        {"Ann\nBob\nCid", {"Ann", "Bob", "Cid"}},
        {"Ann\r\nBob\r\n", {"Ann", "Bob"}},
        {"Ann\n\n\nBob\n", {"Ann", "Bob"}},
        {"  Ann  \n\t\n \r\n", {"Ann"}},
        {"\xEF\xBB\xBFЁжик\nДжо", {"Ёжик", "Джо"}},
        {"", {}},
        {"\n\r\n", {}},
        {"Abcdefghijklmnopqrstuvwxyz0123", {"Abcdefghijklmnopqrstuvwx"}},
        {"Ёёёёёёёёёёёёёёёёёёёёёёёёёё", {"Ёёёёёёёёёёёёёёёёёёёёёёёё"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NicknameList::Parse(c.text), c.names);
    }
}

TEST(NicknameListTest, TheGamesOwnListHoldsPlentyOfNames) {
    auto text = NicknameList::ReadResource(NicknameList::kResourceName, foundation::TextCatalog::DefaultDataDirectory());
    // Fatal, because the text is dereferenced on the next line.
    ASSERT_TRUE(text.has_value());
    Names names = NicknameList::Parse(*text);
    EXPECT_GE(names.size(), 40u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice in the list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST_F(PlayersManagerTest, AMissingResourceKeepsTheListItHad) {
    WriteNames("Ann\r\nBob\r\n");
    registry->ReadNames();
    EXPECT_EQ(registry->playersNicknames, (Names{"Ann", "Bob"}));
    // The first read succeeded, so the registry holds two names when the file disappears. The
    // failed read must log an error without emptying them.
    std::filesystem::remove(folder.path() / "names.txt");
    registry->ReadNames();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Файл не найден!"));
    EXPECT_EQ(registry->playersNicknames, (Names{"Ann", "Bob"}));
}

TEST_F(PlayersManagerTest, EveryoneStartsInOrderTheRealPlayerAsSuchAndBotsWithNamesFromTheList) {
    WriteNames("Ann\nBob\nCid\n");
    registry->ReadNames();
    Player_Zumbrel* bot1 = Bot();
    Player_Zumbrel* real = Real();
    Player_Zumbrel* bot2 = Bot();
    // The real player is placed between the bots, so its handling cannot depend on being first or
    // last.
    registry->allPlayers = {bot1, real, bot2};
    registry->InitializationAllPlayers();

    EXPECT_EQ(registry->realPlayer.Get(), real);
    EXPECT_EQ(real->nickname, "You");
    const Names list{"Ann", "Bob", "Cid"};
    for (Player_Zumbrel* bot : {bot1, bot2}) {
        // The names are drawn at random, so the test checks that each is in the list and does not
        // expect a certain one. Two bots may share a name.
        EXPECT_NE(std::find(list.begin(), list.end(), bot->nickname), list.end()) << bot->nickname;
        ASSERT_TRUE(bot->_nicknameView);
        EXPECT_EQ(bot->_nicknameView->text(), bot->nickname);
    }
    // Start-up lines come in the registry's order.
    std::vector<std::string> lines;
    for (const auto& e : tw.log().entries())
        if (e.message.starts_with("Инициализация")) lines.push_back(e.message);
    // Five lines for three participants: the real player is at index 2 and the second bot at 3, so
    // 1 and 4 are further start-up lines, which are not compared. The count is fatal because fixed
    // indices are read below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Инициализация бота: " + bot1->nickname);
    EXPECT_EQ(lines[2], "Инициализация игрока");
    EXPECT_EQ(lines[3], "Инициализация бота: " + bot2->nickname);
    EXPECT_EQ(PlayersManager_Zumbrel::GetAllPlayers().size(), 3u);
    EXPECT_EQ(PlayersManager_Zumbrel::GetRealPlayerPosition(), real->transform()->GetPosition());
}

TEST_F(PlayersManagerTest, WhenSeveralAreMarkedRealTheLastOneIsTheRealPlayer) {
    Player_Zumbrel* first = Real();
    Player_Zumbrel* second = Real();
    registry->allPlayers = {first, second};
    registry->InitializationAllPlayers();
    // Each real player met in the walk replaces the one before, yet both keep the real player's
    // name.
    EXPECT_EQ(registry->realPlayer.Get(), second);
    EXPECT_EQ(first->nickname, "You");
    EXPECT_EQ(second->nickname, "You");
}

TEST_F(PlayersManagerTest, AnEmptyListNamesEveryBotPlainlyBot) {
    // The file exists but holds only blank lines, so it parses to an empty list, which is a
    // different case from a missing file.
    WriteNames("\r\n\r\n");
    registry->ReadNames();
    EXPECT_EQ(PlayersManager_Zumbrel::GetRandomNickName(), NicknameList::FALLBACK_NICKNAME);
    EXPECT_EQ(PlayersManager_Zumbrel::GetRandomNickName(), "Bot");
    // Two names were drawn by now, but the warning may appear only once.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "No nicknames"), 1);
}

TEST_F(PlayersManagerTest, TheRealPlayerIsNamedInTheDeviceLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "당신"}, {"ru", "Вы"}, {"tr", "Siz"}, {"de", "You"}, {"en", "You"}};
    for (auto [code, name] : cases) {
        SCOPED_TRACE(code);
        // The language service is replaced before the player is built and initialised, so each
        // case sees its own language. No registry walk is needed, because InitializationPlayer
        // chooses the name itself. German has no word of its own in the table and gets the English
        // one.
        tw->SetService(std::make_shared<engine::DeviceLanguage>(code));
        Player_Zumbrel* real = Real();
        real->InitializationPlayer();
        EXPECT_EQ(real->nickname, name);
    }
}
