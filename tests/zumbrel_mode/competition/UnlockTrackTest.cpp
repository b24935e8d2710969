// The unlock track: its entries from the record and the track, the progress view, unlocking and
// saving, the track file, and the reveal on the game clock (silhouette, camera, interface, pause).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/platform/Json.h"
#include "foundation/save/SaveJsonReader.h"
#include "tests/support/TempFolder.h"
#include "tests/zumbrel_mode/competition/CompetitionFixture.h"
#include "zumbrel_mode/competition/UnlockTrack.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"

namespace competition_test {
namespace {

using zumbrel::UnlockTrack;
using zumbrel::ZumbrelUnlockSystem;

// Flattens the track's entries into short strings in their own order, "A+" for an unlocked
// creature and "A-" for a locked one, so that one comparison checks ids, states and order
// together.
std::vector<std::string> Entries(const ZumbrelUnlockSystem& track) {
    std::vector<std::string> out;
    for (const auto& e : track.unlockedMemes) out.push_back(e.id + (e.isUnlocked ? "+" : "-"));
    return out;
}

// The ids of the stored record's list, and whether the stored text names the list at all.
std::vector<std::string> StoredList(testing_support::TestWorld& tw, bool* named = nullptr) {
    const std::string text = tw.prefs().GetString("YG2_SavesData");
    // The text itself is searched because reading fills a record that starts with defaults: a
    // missing list and an empty one would both come back as an empty vector.
    if (named) *named = text.find("\"pvpUnlockMeme\"") != std::string::npos;
    auto json = engine::json::Parse(text);
    YG::SavesYG saved;
    YG::SaveReadReport report;
    // Text that does not parse leaves the default record, so the caller gets an empty list and not
    // a failure.
    if (json) YG::SaveJsonReader::Read(*json, saved, report);
    return saved.playerData.pvpUnlockMeme;
}

TEST_F(CompetitionTest, AWinUnlocksTheCurrentCreatureSavesItAndMovesTheViewOn) {
    Build();
    EXPECT_EQ(Entries(*unlocks), (std::vector<std::string>{"A-", "B-", "C-"}));
    ASSERT_TRUE(unlocks->currentUnlockMeme);
    EXPECT_EQ(unlocks->currentUnlockMeme->id, "A");
    EXPECT_EQ(Text(unlocks->_progressDisplay.Get()), "0/3");
    EXPECT_EQ(Text(unlocks->_zumbrelName.Get()), "Name A");
    EXPECT_EQ(unlocks->_zumbrelIcon->sprite, "icon/A");
    EXPECT_TRUE(tw.log().Contains("Следующий мем для разблокировки: Name A"));

    unlocks->UnlockMemeById("A");
    EXPECT_EQ(unlocks->currentUnlockMeme->id, "B");
    EXPECT_EQ(Text(unlocks->_progressDisplay.Get()), "1/3");
    EXPECT_EQ(unlocks->_progressSlider->maxValue(), 3);
    EXPECT_EQ(unlocks->_progressSlider->value(), 1);
    // One of three entries is unlocked. The slider holds the same state as a value of 1 out of 3,
    // while this getter gives the fraction.
    EXPECT_FLOAT_EQ(unlocks->GetUnlockProgress(), 1.0f / 3);
    EXPECT_TRUE(unlocks->IsMemeUnlocked("A"));
    EXPECT_FALSE(unlocks->IsMemeUnlocked("B"));
    EXPECT_TRUE(tw.log().Contains("Мем A разблокирован!"));
    // The reveal shows A, the creature that was current.
    tw.Frames(1);
    // By now the current creature is B, so the reveal must have kept hold of A from before the
    // view moved on.
    ASSERT_EQ(revealPoint->childCount(), 1);
    EXPECT_EQ(revealPoint->GetChild(0)->gameObject()->name, "Reveal A");
    tw.Step(1);  // past the guard between two writes
    EXPECT_EQ(StoredList(tw), std::vector<std::string>{"A"});
}

TEST_F(CompetitionTest, SavedIdsComeFirstAndOffTrackOnesCountInTheTotals) {
    YG::SavesYG record;
    // X is not on the track of A, B and C, as if the track had changed after the save was written.
    record.playerData.pvpUnlockMeme = {"B", "X"};
    Store(record);
    Build();
    // Saved ids lead in their saved order, then the track's remaining creatures follow in track
    // order. B is not listed a second time.
    EXPECT_EQ(Entries(*unlocks), (std::vector<std::string>{"B+", "X+", "A-", "C-"}));
    EXPECT_EQ(unlocks->currentUnlockMeme->id, "A");
    // Two saved ids out of four entries: X counts in both numbers although the track lacks it.
    EXPECT_EQ(Text(unlocks->_progressDisplay.Get()), "2/4");
    unlocks->UnlockMemeById("A");
    // A new unlock is appended, so the record keeps the order of winning and not the order of the
    // track.
    EXPECT_EQ(YG::YG2::saves.playerData.pvpUnlockMeme, (std::vector<std::string>{"B", "X", "A"}));
    EXPECT_EQ(unlocks->currentUnlockMeme->id, "C");
}

TEST_F(CompetitionTest, AFullyWonTrackHidesTheViewAndFirstPlaceUnlocksNothing) {
    YG::SavesYG record;
    record.playerData.pvpUnlockMeme = {"A", "B", "C"};
    Store(record);
    Build();
    EXPECT_FALSE(unlocks->_displayView->activeSelf());
    // With nothing left to win there is no current creature, and code that reads its id has to
    // check for that first.
    EXPECT_FALSE(unlocks->currentUnlockMeme);
    EXPECT_TRUE(tw.log().Contains("Все мемы разблокированы!"));
    SetMoney({9000, 1, 1});
    race->EndCompetition();
    // The diamonds of first place do not depend on the track, so they are paid even when there is
    // nothing to unlock.
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(YG::YG2::saves.playerData.pvpUnlockMeme, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(unlocks->revealPlaying());
}

TEST_F(CompetitionTest, ARecordWithoutTheListGetsOneAtTheFirstUnlock) {
    // A record written before the track existed.
    YG::SavesYG old;
    std::string text = YG::SaveJsonWriter::ToText(old);
    const size_t at = text.find("\"pvpUnlockMeme\"");
    ASSERT_NE(at, std::string::npos);
    // Cuts from the line break before the key up to the one after it, which removes exactly one
    // line. This relies on the writer putting the whole entry, key and list, on a single line.
    const size_t lineStart = text.rfind('\n', at), lineEnd = text.find('\n', at);
    text.erase(lineStart, lineEnd - lineStart);
    tw.prefs().SetString("YG2_SavesData", text);
    // Starts as true so that the check below passes only if the helper really set it to false.
    bool named = true;
    StoredList(tw, &named);
    // Stops here if the key survived the cut, since the rest would then test an ordinary record.
    ASSERT_FALSE(named);
    Build();
    EXPECT_EQ(unlocks->currentUnlockMeme->id, "A");
    unlocks->UnlockMemeById("A");
    tw.Step(1);  // past the guard between two writes
    EXPECT_EQ(StoredList(tw, &named), std::vector<std::string>{"A"});
    EXPECT_TRUE(named);
}

TEST_F(CompetitionTest, UnknownAndRepeatedIdsOnlyLog) {
    Build();
    unlocks->UnlockMemeById("Z");
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "Мем с ID Z не найден!"));
    unlocks->UnlockMemeById("A");
    // Taken after the first unlock, so that only a save caused by the repeated call could change
    // the number.
    const int saves = YG::YG2::saves.idSave;
    unlocks->UnlockMemeById("A");
    EXPECT_TRUE(tw.log().Contains("Мем A уже разблокирован!"));
    EXPECT_EQ(YG::YG2::saves.idSave, saves);
    EXPECT_EQ(unlocks->GetUnlockedMemesCount(), 1);
    EXPECT_EQ(unlocks->currentUnlockMeme->id, "B");
}

TEST(UnlockTrackFileTest, IdsTheCatalogueLacksOrRepeatsAreLeftOffAndBadFilesGiveNoTrack) {
    testing_support::LogSink log;
    const std::vector<ZumbrelPtr> catalogue = {TrackCreature("A"), TrackCreature("B")};
    testing_support::TempFolder dir;
    // Writes the text into the temporary folder and returns the path, so the call can sit directly
    // inside Load. The stream is a temporary and closes at the end of its statement, before the
    // file is read.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.File(name)) << text;
        return dir.File(name);
    };

    // Of the five entries "B" and "A" survive, in file order and not catalogue order. "ghost" is
    // unknown, the second "B" is a repeat, and 7 is reported as entry 4 because entries are
    // counted from zero.
    auto track = UnlockTrack::Load(write("good.json", R"({"track": ["B", "ghost", "A", "B", 7]})"), catalogue);
    ASSERT_EQ(track.size(), 2u);
    EXPECT_EQ(track[0]->id, "B");
    EXPECT_EQ(track[1]->id, "A");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the catalogue has no creature \"ghost\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"B\" is on the track twice"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entry 4 is not a creature id"));

    // Three ways to be unusable: text that breaks off, a track that is a string, and a root that
    // is a list and not an object.
    const std::pair<const char*, const char*> bad[] = {
        {"broken.json", "{\"track\": [\"A\""}, {"shape.json", "{\"track\": \"A\"}"}, {"list.json", "[\"A\"]"}};
    for (auto [name, text] : bad) {
        EXPECT_TRUE(UnlockTrack::Load(write(name, text), catalogue).empty()) << name;
        // The error has to contain the file's own path, so a message left by an earlier file in
        // the loop cannot satisfy it.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, dir.File(name))) << name;
    }
    EXPECT_TRUE(UnlockTrack::Load(dir.File("missing.json"), catalogue).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, dir.File("missing.json")));
}

TEST(UnlockTrackFileTest, TheGameTrackHoldsRubyAndEmeraldCreaturesOffTheMarket) {
    testing_support::LogSink log;
    auto catalog = zumbrel::ZumbrelCatalog::Load(zumbrel::ZumbrelCatalog::DefaultFile());
    // The track names creatures by id alone, so the catalogue is loaded first. The full list is
    // passed and not the market's, since these creatures are not on sale.
    auto track = UnlockTrack::Load(UnlockTrack::DefaultFile(), {catalog.allZumbrels.begin(), catalog.allZumbrels.end()});
    EXPECT_GE(track.size(), 6u);
    EXPECT_LE(track.size(), 10u);
    for (const ZumbrelPtr& z : track) {
        EXPECT_TRUE(z->mutation == zumbrel::ZumbrelMutation::PVPRubin || z->mutation == zumbrel::ZumbrelMutation::PVPEmerlad)
            << z->id;
        for (const auto& onSale : catalog.zumbrels) EXPECT_NE(onSale->id, z->id);
    }
    // The sink was set up before both files were loaded, so this also covers errors in the
    // catalogue, not just those in the track.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

// ---- the reveal ---------------------------------------------------------------------------------------

TEST_F(CompetitionTest, TheRevealRunsItsStepsOnTheGameClockAndAPauseHoldsIt) {
    Build();
    engine::CanvasGroup* interfaceGroup = nullptr;
    unlocks->UnlockMemeById("A");
    tw.Frames(1);
    // The silhouette: every renderer of the copy black, the player's view handed over.
    ASSERT_EQ(revealPoint->childCount(), 1);
    engine::GameObject* silhouette = revealPoint->GetChild(0)->gameObject();
    // The argument includes inactive objects, so a hidden part of the model cannot keep its
    // colours unnoticed.
    auto renderers = silhouette->GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (engine::Renderer* r : renderers) EXPECT_EQ(r->EffectiveColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(interfaceCanvas->activeSelf());
    // The reveal takes the view by raising its camera's priority and gives it back by lowering it
    // again, so the priority tells who has the view.
    EXPECT_EQ(revealCamera->priority(), ZumbrelUnlockSystem::ANIM_CAMERA_PRIORITY);

    // A pause holds everything where it is.
    tw->SetTimeScale(0);
    // Far longer than the whole reveal of under eight seconds; a step timed on real time would
    // have finished it.
    tw.Step(20);
    EXPECT_EQ(revealCamera->priority(), ZumbrelUnlockSystem::ANIM_CAMERA_PRIORITY);
    EXPECT_TRUE(unlocks->revealPlaying());
    tw->SetTimeScale(1);

    // After the burst: the creature itself, in its colours, then its name and rarity.
    tw.Step(2.6f);
    // Still one child: the coloured creature replaces the silhouette and is not placed beside it.
    ASSERT_EQ(revealPoint->childCount(), 1);
    engine::Renderer* shown = revealPoint->GetChild(0)->gameObject()->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->EffectiveColor(), (engine::Color{0, 0, 0, 1}));
    // About 4.2 seconds of game time since the unlock; the paused 20 seconds do not count.
    tw.Step(1.6f);
    EXPECT_TRUE(revealTexts->activeSelf());
    EXPECT_EQ(Text(unlocks->_zumbrelName_anim.Get()), "Name A");
    // Back to the player's view, and the interface fading in.
    tw.Step(2.6f);
    // At about 6.8 seconds the camera is handed back, and the texts and the copy are gone before
    // the interface has finished fading in.
    EXPECT_EQ(revealCamera->priority(), ZumbrelUnlockSystem::IDLE_CAMERA_PRIORITY);
    EXPECT_FALSE(revealTexts->activeSelf());
    EXPECT_EQ(revealPoint->childCount(), 0);
    tw.Step(0.9f);  // 7.7 s of game time since the unlock
    interfaceGroup = interfaceCanvas->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(interfaceCanvas->activeSelf());
    ASSERT_TRUE(interfaceGroup);
    EXPECT_EQ(interfaceGroup->alpha, 1);
    EXPECT_FALSE(unlocks->revealPlaying());
}

TEST_F(CompetitionTest, ACreatureWithoutARevealModelStillGivesBackTheViewAndTheInterface) {
    // The last argument leaves A without a model for the reveal. The track is replaced before
    // Build because the scene is made from it.
    track = {TrackCreature("A", RareType::Legendary, false), TrackCreature("B")};
    Build();
    unlocks->UnlockMemeById("A");
    tw.Frames(1);
    EXPECT_EQ(revealPoint->childCount(), 0);
    EXPECT_EQ(revealCamera->priority(), ZumbrelUnlockSystem::ANIM_CAMERA_PRIORITY);
    // The same 7.7 seconds as a full reveal. The sequence keeps its timing without a model, and
    // its closing steps must run or the player would be left without interface or view.
    tw.Step(7.7f);
    EXPECT_EQ(revealCamera->priority(), ZumbrelUnlockSystem::IDLE_CAMERA_PRIORITY);
    EXPECT_TRUE(interfaceCanvas->activeSelf());
    EXPECT_EQ(interfaceCanvas->GetComponent<engine::CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace competition_test
