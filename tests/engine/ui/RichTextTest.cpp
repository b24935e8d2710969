/*
 * Checks how marked-up text is split into runs of characters and sprites with a style, and how
 * UTF-8 is decoded and counted. Most parser tests turn the runs into one line with Describe(),
 * which prints what differs from the base look, and compare that line with the expected one. The
 * fixture owns the tables and the base look, and the options point at them, so a test can change
 * or detach them before it parses. The cache is tested against a fresh parse of the same text and
 * look.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/RichText.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextStyleSheet.h"

using namespace engine;

namespace {

std::string Hex(const Color& c) {
    // Rounding keeps a channel that came from a hex byte intact: a value a hair under 128 / 255
    // would print as 7F if it were cut off instead.
    auto b = [](float v) { return int(std::lround(v * 255.0f)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", b(c.r), b(c.g), b(c.b), b(c.a));
}

// One line per run: the characters (or [sprite]) and what differs from the base look.
std::string Describe(const std::vector<TextRun>& runs, const TextStyleState& base) {
    std::string out;
    for (const TextRun& r : runs) {
        if (!out.empty()) out += " | ";
        out += r.kind == TextRunKind::Text ? "\"" + r.text + "\"" : "[" + r.sprite + "]";
        const TextStyleState& s = r.style;
        // An untinted sprite is drawn in white, not in the text's colour, so white is what a
        // sprite's colour is compared with. A tinted sprite therefore prints its colour.
        Color baseColor = r.kind == TextRunKind::Sprite ? Color::White() : base.color;
        if (!(s.color == baseColor)) out += " " + Hex(s.color);
        // Bold, italic and outline print whenever they are set, even if the base look has them
        // too. Colour and size print when they differ.
        if (s.bold) out += " b";
        if (s.italic) out += " i";
        if (s.size != base.size) out += fmt::format(" s={}", s.size);
        if (s.outline) out += fmt::format(" o={}/{}", Hex(s.outlineColor), s.outlineWidth);
    }
    return out;
}

class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        styles.Add("Price", "<color=#FFD700><b>", "</b></color>");
        styles.Add("RarityLegendary", "<color=orange>", "</color>");
        // This style opens itself, so expanding it without a stop would not end. The matching row
        // expects its tag to be shown as written.
        styles.Add("Loop", "<style=Loop>", "");
        // The options hold pointers to the fixture's own members, which live as long as the test.
        options.styles = &styles;
        options.sprites = &sprites;
    }
    // The same base serves for parsing and describing, so text that no tag touches prints with no
    // marks unless the base itself is bold, italic or outlined.
    std::string Parse(std::string_view text) { return Describe(ParseRichText(text, base, options), base); }

    // Nothing is added to the registry here, so the coin at index 0 and the diamond at index 1
    // come with a newly made one.
    SpriteRegistry sprites;
    TextStyleSheet styles;
    RichTextOptions options;
    TextStyleState base;
};

}  // namespace

TEST_F(RichTextTest, TagsBecomeStyledRuns) {
    struct Row {
        const char* text;
        const char* runs;
    } rows[] = {
        {"plain", "\"plain\""},
        {"<b>bold</b> and <i>it</i>", "\"bold\" b | \" and \" | \"it\" i"},
        {"<B>a<i>b</i>c</B>", "\"a\" b | \"b\" b i | \"c\" b"},
        {"<b><b>x</b>y</b>z", "\"xy\" b | \"z\""},
        {"<b>a<i>b</b>c</i>", "\"a\" b | \"b\" b i | \"c\" i"},
        // colour forms and nesting
        {"<color=#FF0000>red</color>", "\"red\" #FF0000FF"},
        {"<color=#00FF0080>half", "\"half\" #00FF0080"},
        {"<color=#F00>x</color>", "\"x\" #FF0000FF"},
        {"<color=#0F08>x</color>", "\"x\" #00FF0088"},
        {"<color=yellow>y</color>", "\"y\" #FFFF00FF"},
        {"<color=\"green\">g</color>", "\"g\" #00FF00FF"},
        {"<color=blue>a<color=red>b</color>c</color>d", "\"a\" #0000FFFF | \"b\" #FF0000FF | \"c\" #0000FFFF | \"d\""},
        // sizes
        {"<size=50>big</size><size=50%>half</size><size=+4>more", "\"big\" s=50 | \"half\" s=18 | \"more\" s=40"},
        {"<size=2em>x", "\"x\" s=72"},
        // a size or width that is not a finite number is no size: the tag is shown as written
        {"<size=inf>x", "\"<size=inf>x\""},
        {"<size=1e38%>x", "\"<size=1e38%>x\""},
        {"<outline width=nan>o", "\"<outline width=nan>o\""},
        // unclosed tags run to the end; stray closers do nothing
        {"<b>open", "\"open\" b"},
        {"</b></color></size>x", "\"x\""},
        // unknown or malformed tags are shown as written
        {"<u>under</u>", "\"<u>under</u>\""},
        {"<color=#GG0000>x", "\"<color=#GG0000>x\""},
        {"<color=mauve>x", "\"<color=mauve>x\""},
        {"<b=1>x", "\"<b=1>x\""},
        {"a < b > c", "\"a < b > c\""},
        {"1 <2 <b>x</b>", "\"1 <2 \" | \"x\" b"},
        {"<color=#FF0000", "\"<color=#FF0000\""},
        // line breaks, noparse, outline
        {"a<br>b", "\"a\nb\""},
        {"<noparse><b>x</b></noparse>", "\"<b>x</b>\""},
        {"<outline color=#000000 width=0.3>o</outline>k", "\"o\" o=#000000FF/0.3 | \"k\""},
        {"<outline=#FF0000>o", "\"o\" o=#FF0000FF/0.2"},
        // sprites, both forms
        {"<sprite=1>", "[diamond]"},
        {"<sprite index=0>", "[coin]"},
        {"<sprite name=\"coin\">x", "[coin] | \"x\""},
        {"<sprite=\"Icons\" index=0>", "[coin]"},
        {"<sprite=\"Icons\" name=\"diamond\">", "[diamond]"},
        {"<color=red><sprite=0 tint=1><sprite=0></color>", "[coin] #FF0000FF | [coin]"},
        {"<sprite=9>", "\"<sprite=9>\""},
        {"<sprite name=\"ruby\">", "\"<sprite name=\"ruby\">\""},
        {"<sprite=\"Other\" index=0>", "\"<sprite=\"Other\" index=0>\""},
        // styles from the sheet
        {"<style=\"Price\">$5</style>!", "\"$5\" #FFD700FF b | \"!\""},
        {"<style=RarityLegendary>L</style>", "\"L\" #FF8000FF"},
        {"<style=\"Nope\">x", "\"<style=\"Nope\">x\""},
        {"<style=Loop>x", "\"<style=Loop>x\""},
        // the coin and diamond characters, raw and as escapes
        {"+5\xF0\x9F\x98\x81", "\"+5\" | [coin]"},
        {"\xF0\x9F\x98\x82" " 3", "[diamond] | \" 3\""},
        {"\\U0001F601 x", "[coin] | \" x\""},
        {"\\U0001F600", "\"\xF0\x9F\x98\x80\""},
        {"\\u00e9\\q", "\"\xC3\xA9\\q\""},
        {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(Parse(r.text), r.runs);
    }
}

TEST_F(RichTextTest, RichTextOffOrMissingTablesShowTagsAsWritten) {
    // Turning markup off stops the tags, but a character that stands for a sprite still becomes
    // one.
    options.richText = false;
    EXPECT_EQ(Parse("<b>x</b>\xF0\x9F\x98\x81"), "\"<b>x</b>\" | [coin]");
    options.richText = true;
    options.sprites = nullptr;
    options.styles = nullptr;
    EXPECT_EQ(Parse("<sprite=0><style=Price>x"), "\"<sprite=0><style=Price>x\"");
    // Without a sprite table the same character stays in the text, unchanged.
    EXPECT_EQ(Parse("\xF0\x9F\x98\x81"), "\"\xF0\x9F\x98\x81\"");
}

TEST_F(RichTextTest, BaseLookCarriesThroughAndPlainTextReadsLikeTheScreen) {
    base.color = Color::Green();
    base.bold = true;
    base.size = 20;
    // Gives three runs: "+" in its tag's white, "7" back in the base green, and a sprite at 200%
    // of 20, which is 40.
    auto runs = ParseRichText("<color=white>+</color>7<size=200%>\xF0\x9F\x98\x81", base, options);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].style.color, Color::White());
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_EQ(runs[1].style.color, Color::Green());
    EXPECT_EQ(runs[2].kind, TextRunKind::Sprite);
    EXPECT_FLOAT_EQ(runs[2].style.size, 40);
    // Plain text drops the styling and writes a sprite as its name in brackets.
    EXPECT_EQ(PlainText(runs), "+7[coin]");
}

TEST_F(RichTextTest, AFadingTextKeepsTagColoursAndReadsAsIfParsedAgain) {
    const char* texts[] = {"plain", "<color=red>hot</color> cold", "<style=Price>$5</style>\xF0\x9F\x98\x81",
                           "a<sprite=0 tint=1>b<color=blue><sprite=0 tint=1></color>", "<color=white>+</color>1"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        RichTextCache cache;
        TextStyleState look = base;
        // Fills the cache with the unchanged look, so the calls below start from runs that were
        // parsed for another colour.
        cache.Get(text, 1, look, options, styles.version());
        // One cache serves the whole fade, so a mistake made at one step would carry into the
        // next. In "<color=white>+</color>1" the 1 has to follow the look's new colour while the +
        // keeps the one from its tag.
        for (float alpha : {0.75f, 0.25f, 0.0f}) {
            look.color = {1, 0.5f, 0, alpha};
            EXPECT_EQ(Describe(cache.Get(text, 1, look, options, styles.version()), look),
                      Describe(ParseRichText(text, look, options), look));
        }
        // A change other than colour must show up in the cached runs as well.
        look.bold = true;
        EXPECT_EQ(Describe(cache.Get(text, 1, look, options, styles.version()), look),
                  Describe(ParseRichText(text, look, options), look));
    }
}

TEST(Utf8Test, DecodesAndCountsCodePoints) {
    // Seven bytes, in sequences of 1, 2 and 4, make three code points.
    EXPECT_EQ(Utf8Length("a\xC3\xA9\xF0\x9F\x98\x81"), 3u);
    std::string s;
    AppendUtf8(s, 0x1F602);
    char32_t cp = 0;
    EXPECT_EQ(DecodeUtf8(s, 0, cp), 4u);
    EXPECT_EQ(cp, char32_t(0x1F602));
    // These three bytes would spell U+0000, which fits in one. A bad sequence yields U+FFFD and a
    // length of 1, so a caller stepping through the text moves on by one byte and does not stall.
    EXPECT_EQ(DecodeUtf8("\xE0\x80\x80", 0, cp), 1u);  // overlong
    EXPECT_EQ(cp, char32_t(0xFFFD));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F", 0, cp), 1u);  // cut short
}
