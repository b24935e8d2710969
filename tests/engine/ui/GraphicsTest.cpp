/*
 * Checks what images and texts produce before anything is rendered: the triangles of filled
 * images, sizes taken from sprites, the styled runs of rich text and the font size found by auto
 * sizing. Each test changes settings on a live component and reads the result straight back,
 * mostly with no frame or layout call in between. The sprite, style sheet and text measurer used
 * are set on the fixture's UI system, which the components consult. Images are measured by summing
 * up their triangles in a unit square, so the expected values don't depend on the image's size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyleSheet.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class GraphicsTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        image = MakeImage("image", canvas, {0, 0}, {200, 100});
    }
    // The bounds start inverted, lo at 1 and hi at 0, so the first point inside the unit square
    // sets both. An image without triangles leaves them that way, which is why the row with amount
    // 0 expects {1, 1} and {0, 0}.
    struct Coverage {
        float area = 0;
        Vector2 lo{1, 1}, hi{0, 0};
        Vector2 centroid{0, 0};
    };
    // Adds up the triangles one by one, so overlapping triangles would count twice and push the
    // area above the expected share.
    Coverage Cover() {
        std::vector<Vector2> tris;
        image->FillTriangles(tris);
        Coverage c;
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vector2 a = tris[i], b = tris[i + 1], d = tris[i + 2];
            // Half the cross product of two edges; fabs makes the winding irrelevant. The corners
            // (0,0), (1,0), (0,1) give 0.5.
            float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
            c.area += area;
            // Each triangle's centre counts by its area, and the sum is divided by the total area
            // after the loop.
            c.centroid += (a + b + d) / 3.0f * area;
            for (Vector2 p : {a, b, d}) {
                c.lo = glm::min(c.lo, p);
                c.hi = glm::max(c.hi, p);
            }
        }
        // With nothing covered the total is 0, and dividing would turn the centroid into NaN.
        if (c.area > 0) c.centroid /= c.area;
        return c;
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

}  // namespace

TEST_F(GraphicsTest, FilledImagesCoverTheRightPart) {
    // Area is the share of the unit square and always equals the amount here; the bounds tell
    // which side it lies on. A quarter of Radial360 from the top covers the upper right when
    // clockwise, {0.5, 0.5} to {1, 1}, and the upper left when not.
    struct Row {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 lo, hi;  // bounds of the covered part
    } rows[] = {
        {Image::FillMethod::Horizontal, Image::kOriginLeft, true, 0.3f, 0.3f, {0, 0}, {0.3f, 1}},
        {Image::FillMethod::Horizontal, Image::kOriginRight, true, 0.3f, 0.3f, {0.7f, 0}, {1, 1}},
        {Image::FillMethod::Vertical, Image::kOriginTop, true, 0.6f, 0.6f, {0, 0.4f}, {1, 1}},
        {Image::FillMethod::Radial360, Image::kOrigin360Top, true, 1.0f, 1.0f, {0, 0}, {1, 1}},
        {Image::FillMethod::Radial360, Image::kOrigin360Top, true, 0.25f, 0.25f, {0.5f, 0.5f}, {1, 1}},
        {Image::FillMethod::Radial360, Image::kOrigin360Top, false, 0.25f, 0.25f, {0, 0.5f}, {0.5f, 1}},
        {Image::FillMethod::Radial360, Image::kOrigin360Bottom, true, 0.5f, 0.5f, {0, 0}, {0.5f, 1}},
        {Image::FillMethod::Radial360, Image::kOrigin360Right, false, 0.75f, 0.75f, {0, 0}, {1, 1}},
        {Image::FillMethod::Radial180, Image::kOrigin180Bottom, true, 0.5f, 0.5f, {0, 0}, {0.5f, 1}},
        {Image::FillMethod::Radial180, Image::kOrigin180Left, false, 1.0f, 1.0f, {0, 0}, {1, 1}},
        {Image::FillMethod::Radial90, Image::kOrigin90BottomLeft, true, 0.5f, 0.5f, {0, 0}, {1, 1}},
        {Image::FillMethod::Radial90, Image::kOrigin90TopRight, false, 1.0f, 1.0f, {0, 0}, {1, 1}},
        {Image::FillMethod::Radial360, Image::kOrigin360Top, true, 0.0f, 0.0f, {1, 1}, {0, 0}},
    };
    image->type = Image::Type::Filled;
    for (const Row& r : rows) {
        // Names the row in a failure message, since all rows share the same expectations below.
        SCOPED_TRACE(testing::Message() << int(r.method) << " origin " << r.origin << " amount " << r.amount);
        image->fillMethod = r.method;
        image->fillOrigin = r.origin;
        image->fillClockwise = r.clockwise;
        image->SetFillAmount(r.amount);
        Coverage c = Cover();
        EXPECT_NEAR(c.area, r.area, 1e-4f);
        EXPECT_NEAR(c.lo.x, r.lo.x, 1e-4f);
        EXPECT_NEAR(c.lo.y, r.lo.y, 1e-4f);
        EXPECT_NEAR(c.hi.x, r.hi.x, 1e-4f);
        EXPECT_NEAR(c.hi.y, r.hi.y, 1e-4f);
    }
    // Clockwise from the top edge around the lower-left corner: the upper-left half first.
    image->fillMethod = Image::FillMethod::Radial90;
    image->fillOrigin = Image::kOrigin90BottomLeft;
    image->fillClockwise = true;
    image->SetFillAmount(0.5f);
    Coverage c = Cover();
    // Both halves of the diagonal have area 0.5 and full bounds, so only the centroid tells them
    // apart: the upper-left triangle (0,0), (0,1), (1,1) has it at (1/3, 2/3), with y above x.
    EXPECT_GT(c.centroid.y, c.centroid.x);
    // Amounts above the range are clamped, so 7 is read back as 1.
    image->SetFillAmount(7);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->type = Image::Type::Simple;
    EXPECT_NEAR(Cover().area, 1, 1e-5f);
}

TEST_F(GraphicsTest, SpriteSizeDrivesNativeSizeAndAspect) {
    ui().sprites().Add({"banner", 300, 100, 200.0f});
    image->sprite = "banner";
    // A 300 by 100 sprite added with 200 prefers half its pixel size, 150 by 50.
    EXPECT_EQ(image->PreferredSize(), Vector2(150, 50));
    image->preserveAspect = true;
    image->rectTransform()->SetPivot({0.5f, 0.5f});
    image->rectTransform()->SetSizeDelta({200, 200});
    // The 3:1 sprite in a 200 by 200 box is limited by the width, so its height is 200 / 3. Around
    // the centred pivot the drawn box starts at minus half of that.
    Rect r = image->DrawRect();
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_NEAR(r.height, 200.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(r.y, -100.0f / 3.0f, 1e-3f);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(150, 50));
    // A name the registry doesn't know gives a zero size rather than an error.
    image->sprite = "missing";
    EXPECT_EQ(image->PreferredSize(), Vector2(0, 0));
}

TEST_F(GraphicsTest, TextRunsFollowTheLabelLookAndItsStyleSheet) {
    auto* text = MakeRect("label", canvas, {0, 0}, {300, 50})->gameObject()->AddComponent<Text>();
    ui().styleSheet().Add("Price", "<color=#FFD700>", "</color>");
    text->fontSize = 20;
    text->SetText("<style=Price>$5</style> \xF0\x9F\x98\x81");
    // The runs are the styled price, the space after the closing tag, and the last character,
    // which becomes a sprite run.
    ASSERT_EQ(text->runs().size(), 3u);
    // The style's tag sets the colour: hex D7 is 215, hence 215 / 255 for green.
    EXPECT_EQ(text->runs()[0].style.color, (Color{1, 215.0f / 255.0f, 0, 1}));
    EXPECT_EQ(text->runs()[2].sprite, "coin");
    // The middle run lies outside the tags, so it takes the label's own colour and outline, and
    // follows later changes to them.
    text->color = Color::Red();
    text->outlineWidth = 0.25f;
    EXPECT_EQ(text->runs()[1].style.color, Color::Red());
    EXPECT_TRUE(text->runs()[1].style.outline);
    auto own = std::make_shared<TextStyleSheet>();
    own->Add("Price", "<b>", "</b>");
    // The label's own sheet now decides what Price means, ahead of the shared one filled above.
    text->styleSheet = own;
    EXPECT_TRUE(text->runs()[0].style.bold);
    // Adding the same name again redefines the style, and the label shows it without being touched
    // itself.
    own->Add("Price", "<i>", "</i>");
    EXPECT_TRUE(text->runs()[0].style.italic);
    text->richText = false;
    // With rich text off the tags stay as plain text, but the last character still splits off, so
    // the first run ends with the space.
    EXPECT_EQ(text->runs()[0].text, "<style=Price>$5</style> ");
}

TEST_F(GraphicsTest, AutoSizeFindsTheLargestSizeThatFits) {
    // One unit of width per character per size, one line of the size's height.
    ui().SetTextMeasurer([](const std::vector<TextRun>& runs, float) {
        float w = 0, h = 0;
        for (const TextRun& r : runs) {
            w += float(Utf8Length(r.text)) * r.style.size;
            h = std::max(h, r.style.size);
        }
        return Vector2{w, h};
    });
    auto* text = MakeRect("label", canvas, {0, 0}, {100, 40})->gameObject()->AddComponent<Text>();
    text->enableAutoSizing = true;
    text->fontSizeMin = 10;
    text->fontSizeMax = 72;
    text->SetText("abcde");
    // Five characters in a width of 100 allow at most 20. The result may fall up to a quarter
    // short of that but must not exceed it, or the text would overflow.
    EXPECT_GE(text->activeFontSize(), 19.75f);
    EXPECT_LE(text->activeFontSize(), 20.0f);
    // The runs must carry the size that was found, not the one set on the label.
    EXPECT_FLOAT_EQ(text->runs()[0].style.size, text->activeFontSize());
    text->SetText("a");
    EXPECT_NEAR(text->activeFontSize(), 40, 0.25f);  // the box's height limits it
    text->SetText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_FLOAT_EQ(text->activeFontSize(), 10);  // never below the minimum
    text->rectTransform()->SetSizeDelta({1000, 1000});
    // Resizing the box alone changes the result: 26 characters in 1000 give about 38.46, now
    // within the limits.
    EXPECT_NEAR(text->activeFontSize(), 1000.0f / 26.0f, 0.25f);
    text->SetText("ab");
    EXPECT_FLOAT_EQ(text->activeFontSize(), 72);  // never above the maximum

    // Layout reads the measured size.
    text->enableAutoSizing = false;
    text->fontSize = 10;
    text->SetText("abc");
    auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui().Prepare();
    // Three characters at size 10 measure 30 by 10, and the fitter gives the box that size.
    EXPECT_EQ(text->rectTransform()->rect().size(), Vector2(30, 10));
}
