/*
 * Checks how TextCatalog reads a JSON file of captions, each key holding a Russian, English and
 * Turkish text. Tests write their own files into a temporary directory, load them by resource name
 * and look at both the texts and the log. A file that cannot be used leaves the catalog unloaded
 * with keys shown in place of texts, while a faulty entry in a good file affects that entry alone.
 * The last test loads the shipped captions instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "tests/support/LogSink.h"

using namespace foundation;
using engine::LogLevel;

namespace {

class TextCatalogTest : public ::testing::Test {
protected:
    // The directory carries the name of the running test, so tests of this fixture running side by
    // side do not overwrite each other's files.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("texts_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "texts");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Binary mode keeps line ends and invalid bytes exactly as given. The temporary stream closes
    // at the end of the statement, so the file is complete before the catalog reads it.
    void Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / "texts" / (name + ".json"), std::ios::binary) << content;
    }

    std::filesystem::path dir;
    testing_support::LogSink log;
};

}  // namespace

TEST_F(TextCatalogTest, ReadsTriplesByKey) {
    Write("shop", R"({"buy": {"ru": "Купить", "en": "Buy", "tr": "Satın al"},
                      "sell": {"ru": "Продать", "en": "Sell", "tr": "Sat"}})");
    TextCatalog catalog = TextCatalog::LoadResource("texts/shop", dir);
    ASSERT_TRUE(catalog.loaded());
    EXPECT_EQ(catalog.size(), 2u);
    EXPECT_EQ(catalog.Get("buy"), (LanguageDirectory{"Купить", "Buy", "Satın al"}));
    EXPECT_EQ(catalog.Get("sell").tr, "Sat");
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(TextCatalogTest, MissingFileLogsItsPathAndShowsKeys) {
    TextCatalog catalog = TextCatalog::LoadResource("texts/nowhere", dir);
    EXPECT_FALSE(catalog.loaded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nowhere.json")) << log.Dump();
    // An unknown key comes back as its own text in all three languages, which keeps a caption
    // visible.
    EXPECT_EQ(catalog.Get("buy"), (LanguageDirectory{"buy", "buy", "buy"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No text \"buy\"")) << log.Dump();
}

TEST_F(TextCatalogTest, BrokenFilesLogAnErrorAndShowKeys) {
    // In order: an empty file, an object cut off before its end, an array and a bare string where
    // an object is expected, and invalid UTF-8, since the byte C3 must be followed by a
    // continuation byte and 28 is not one.
    const char* broken[] = {"", "{\"buy\": {\"en\": \"Buy\"", "[1, 2]", "\"text\"", "{\"buy\": {\"en\": \"\xC3\x28\"}}"};
    for (const char* content : broken) {
        SCOPED_TRACE(content);
        // Cleared for each file, so that the count of one error below belongs to this content
        // alone.
        log.Clear();
        Write("broken", content);
        TextCatalog catalog = TextCatalog::LoadResource("texts/broken", dir);
        EXPECT_FALSE(catalog.loaded());
        EXPECT_EQ(log.Count(LogLevel::Error, "broken.json"), 1) << log.Dump();
        EXPECT_EQ(catalog.Get("buy").en, "buy");
    }
}

TEST_F(TextCatalogTest, FaultyEntriesAreRepairedOrLeftOutOneByOne) {
    Write("mixed", R"({"good": {"ru": "Да", "en": "Yes", "tr": "Evet"},
                       "noTurkish": {"ru": "Нет", "en": "No"},
                       "numberRussian": {"ru": 5, "en": "Five", "tr": "Beş"},
                       "noEnglish": {"ru": "Только", "tr": "Sadece"},
                       "notTriple": "Hello"})");
    TextCatalog catalog = TextCatalog::LoadResource("texts/mixed", dir);
    ASSERT_TRUE(catalog.loaded());
    // A Russian or Turkish text that is absent or not a string takes the English one, and an
    // absent English text takes the key. An entry that is no object at all is left out, so Find
    // gives null for it.
    EXPECT_EQ(catalog.Get("good"), (LanguageDirectory{"Да", "Yes", "Evet"}));
    EXPECT_EQ(catalog.Get("noTurkish"), (LanguageDirectory{"Нет", "No", "No"}));
    EXPECT_EQ(catalog.Get("numberRussian"), (LanguageDirectory{"Five", "Five", "Beş"}));
    EXPECT_EQ(catalog.Get("noEnglish"), (LanguageDirectory{"Только", "noEnglish", "Sadece"}));
    EXPECT_EQ(catalog.Find("notTriple"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"notTriple\"")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"noTurkish\" has no \"tr\"")) << log.Dump();
}

TEST_F(TextCatalogTest, ShippedCaptionsFillEveryCaptionInAllLanguages) {
    // No directory is passed here, so the catalog looks in its default place.
    TextCatalog catalog = TextCatalog::LoadResource(UTF_Zumbrel::kCaptionsResource);
    ASSERT_TRUE(catalog.loaded()) << log.Dump();
    UTF_Zumbrel captions;
    captions.SetCaptions(catalog);
    // An empty log shows that no caption was missing from the file or had to be repaired.
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
    for (const LanguageDirectory* text : {&captions.incomePrefix, &captions.incomeHourPrefix, &captions.timerTimeout,
                                          &captions.steal, &captions.skipOpenEgg, &captions.openEgg, &captions.buy,
                                          &captions.pickUp}) {
        EXPECT_FALSE(text->ru.empty());
        EXPECT_FALSE(text->en.empty());
        EXPECT_FALSE(text->tr.empty());
    }
    EXPECT_EQ(captions.buy.en, "Buy");
}
