/*
 * Creates the widgets of the progression interface in code and hands back structs of pointers to
 * the parts that change or get pressed. The heads-up builder hangs its widgets straight on the
 * given transform; the two page builders fill a framed page and leave it inactive. The card
 * builders create nothing at once: they return functions that make a fresh card, with its view
 * component wired to its pictures and texts, on each call. Captions are read from the text catalog
 * while building, and no click handlers are attached here.
 */
#include "scenes/prefabs/ZumbrelProgressionUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/UiElements.h"
#include "zumbrel_mode/progression/RebirthCards.h"
#include "zumbrel_mode/progression/ZumbrelIndexView.h"

namespace scenes::prefabs {
namespace {

using engine::Color;
using engine::Vector2;
using ui::Placement;

// ---- layout of the heads-up widgets (canvas units of the 1280 x 720 design) ------------------------
// The merge button stands above the attack button, left of the column over the use button that the
// climbing button takes (its box's bottom-right corner this far from the screen's bottom-right
// corner); the index and rebirth buttons under the bonus markers, top left (their boxes' top-left
// corners this far from the screen's top-left corner).
const Vector2 kHudButtonSize{150, 70};
// Counted from the bottom-right corner: with the 150 x 70 box this button covers x from -350 to
// -200 and y from 340 to 410.
const Vector2 kMergeCorner{-200, 340};
// The bonus markers start at y -182 and are 44 high, so they end at -226 and leave 9 units above
// these two buttons. The index button covers x from 20 to 170, which puts the rebirth button at
// 180 with a gap of 10. Moving the markers or resizing the buttons means adjusting these numbers
// too.
const Vector2 kIndexCorner{20, -235};
const Vector2 kRebirthCorner{180, -235};
const Color kMarker{0, 0, 0, 0.45f};

// ---- layout of the pages (canvas units of the 1920 x 1080 design) ----------------------------------
const Vector2 kIndexPanel{1700, 960};
// The pitch exceeds the width by 10, the gap between neighbouring tabs. Nine tabs take 8 * 180 +
// 170 = 1610 units, which fits the 1700 of the panel.
constexpr float kTabWidth = 170, kTabPitch = 180;
const Vector2 kCardSize{180, 190};
const Vector2 kRebirthPanel{1500, 900};
const Color kCard{0.22f, 0.25f, 0.34f, 1};

// The word "RAINBOW" (in the device's language) with each letter in the next colour of the bow.
std::string RainbowWord(const std::string& word) {
    // Seven colours; the index into them wraps with % 7, so the eighth letter is red again.
    // Changing the number of colours means changing that 7.
    static constexpr const char* kBow[] = {"#ff4a4a", "#ffa23a", "#ffe23a", "#5ee35e", "#4ab8ff", "#8a6bff", "#e36bff"};
    std::string out;
    size_t letter = 0;
    for (size_t i = 0; i < word.size();) {
        // The word is UTF-8, so a letter can take several bytes, and a tag placed between them
        // would break it. The first byte tells the length: a Cyrillic letter starting with 0xD0
        // falls in the 0xC0 branch and is taken as 2 bytes, a plain ASCII letter stays at 1.
        size_t n = 1;
        unsigned char c = static_cast<unsigned char>(word[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        // substr stops at the end of the word, so a letter cut short there is still copied without
        // reading past it. A space uses up a colour like a letter does.
        out += std::string("<color=") + kBow[letter++ % 7] + ">" + word.substr(i, n) + "</color>";
        i += n;
    }
    return out;
}

// A button whose box's corner at `anchor` of the screen sits `corner` away from it.
engine::Button* HudButton(engine::World& world, const char* name, engine::Transform* parent, Vector2 anchor,
                          Vector2 corner, const std::string& label) {
    // The same point serves as both anchors and as pivot, so the button keeps its distance from
    // that screen corner whatever the canvas size.
    return ui::MakeButton(world, name, parent, {anchor, anchor, anchor, corner, kHudButtonSize}, label, 26);
}

// A dark translucent box with a bold label, pinned to the top-left corner. It returns the box's
// object, so that switching it off hides the label and whatever is added to the box later.
engine::GameObject* Marker(engine::World& world, const char* name, engine::Transform* parent, Vector2 offset,
                           Vector2 size, const std::string& label, Color color) {
    engine::Image* box = ui::MakeImage(world, name, parent, {{0, 1}, {0, 1}, {0, 1}, offset, size}, kMarker);
    // Touches go through the marker to whatever lies under it.
    box->raycastTarget = false;
    engine::Text* text = ui::MakeText(world, "Label", box->transform(), Placement::Fill(4), label, 22);
    text->color = color;
    text->bold = true;
    return box->gameObject();
}

}  // namespace

// Every widget becomes a child of `hud`. The texts created empty, and the clock values given to
// two of the timers, are only starting contents until the holder of the returned pointers writes
// to them.
ProgressionHud BuildProgressionHud(engine::World& world, engine::Transform* hud, const foundation::TextCatalog& texts) {
    ProgressionHud out;
    out.merge = HudButton(world, "MergeButton", hud, {1, 0}, kMergeCorner, ui::Localized(texts, "merge"));
    out.index = HudButton(world, "IndexButton", hud, {0, 1}, kIndexCorner, ui::Localized(texts, "index"));
    out.rebirth = HudButton(world, "RebirthButton", hud, {0, 1}, kRebirthCorner, ui::Localized(texts, "rebirth"));

    // The running event, top centre, with the countdown to the next candy event under it.
    out.eventName = ui::MakeText(world, "EventName", hud, Placement::At({0.5f, 1}, {640, 44}, {0, -34}), "", 34);
    out.eventName->bold = true;
    out.eventName->outlineWidth = 0.2f;
    out.eventTimer = ui::MakeText(world, "EventTimer", hud, Placement::At({0.5f, 1}, {300, 36}, {0, -74}), "", 30);
    out.eventTimer->outlineWidth = 0.2f;
    engine::Image* candy =
        ui::MakeImage(world, "CandyCountdown", hud, Placement::At({0.5f, 1}, {300, 32}, {0, -110}), kMarker);
    candy->raycastTarget = false;
    // Caption and timer share the 300 wide box by anchors: the caption ends at 0.6 (180 units) and
    // is right-aligned, the timer starts at 0.62 (186 units) and is left-aligned, so the two meet
    // in the middle with a small gap.
    ui::MakeText(world, "Caption", candy->transform(), {{0, 0}, {0.6f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                 ui::Localized(texts, "nextCandy"), 20, engine::TextAnchor::MiddleRight);
    out.candyTimer = ui::MakeText(world, "Timer", candy->transform(), {{0.62f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                  "05:00", 22, engine::TextAnchor::MiddleLeft);

    // The bonus markers under the wallet, top left.
    out.moneyX2 = Marker(world, "MoneyX2", hud, {20, -182}, {120, 44}, ui::Localized(texts, "moneyX2"), {0.5f, 1, 0.5f, 1});
    // Fills the same box as the label, so any text written here is drawn over it; it starts empty.
    out.moneyX2Timer = ui::MakeText(world, "Timer", out.moneyX2->transform(), Placement::Fill(), "", 18);
    out.luckyX2 = Marker(world, "LuckyX2", hud, {150, -182}, {120, 44}, ui::Localized(texts, "luckyX2"), {0.5f, 0.9f, 1, 1});
    out.luckyX2Timer = ui::MakeText(world, "Timer", out.luckyX2->transform(), Placement::Fill(), "", 18);
    // The built-in label stays blank because this marker splits its box between two texts of its
    // own: the caption takes the left 55 percent and the timer the rest.
    out.strength = Marker(world, "Strength", hud, {280, -182}, {170, 44}, "", {1, 0.75f, 0.3f, 1});
    ui::MakeText(world, "Caption", out.strength->transform(), {{0, 0}, {0.55f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                 ui::Localized(texts, "strength"), 20)
        ->color = {1, 0.75f, 0.3f, 1};
    out.strengthTimer = ui::MakeText(world, "Timer", out.strength->transform(),
                                     {{0.55f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "03:00", 22);
    // The bonus markers start hidden, and their timers with them, since those are children of the
    // boxes.
    out.moneyX2->SetActive(false);
    out.luckyX2->SetActive(false);
    out.strength->SetActive(false);
    return out;
}

// ---- the index page ---------------------------------------------------------------------------------

IndexPage BuildIndexPage(engine::World& world, engine::Transform* pagesRoot, const foundation::TextCatalog& texts,
                         const std::array<std::string, 9>& tabLabels) {
    IndexPage out;
    ui::PageFrame frame = ui::MakePage(world, pagesRoot, "IndexPage", "Index", kIndexPanel, ui::Localized(texts, "indexTitle"));
    out.page = frame.page;
    for (int i = 0; i < 9; ++i) {
        // Centres the row on the panel: tab 0 lands at -720, tab 4 at 0 and tab 8 at 720.
        float x = -4 * kTabPitch + kTabPitch * float(i);
        out.tabs[size_t(i)] = ui::MakeButton(world, "IndexTab" + std::to_string(i), frame.panel,
                                             Placement::At({0.5f, 1}, {kTabWidth, 64}, {x, -150}), tabLabels[size_t(i)], 22);
    }
    engine::RectTransform* cards =
        ui::MakeRect(world, "Cards", frame.panel, Placement::At({0.5f, 1}, {1600, 620}, {0, -200}));
    // Eight columns need 8 * 180 + 7 * 16 = 1552 units, within the 1600 of the card area. Three
    // rows need 3 * 190 + 2 * 14 = 598 of its 620, so 24 cards fit; a larger card or gap has to be
    // checked against both sums.
    auto* grid = cards->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCardSize;
    grid->spacing = {16, 14};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 8;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    out.cards = cards->transform();
    out.close = ui::MakeButton(world, "IndexCloseButton", frame.panel, Placement::At({0.5f, 0}, {360, 90}, {0, 70}),
                               ui::Localized(texts, "close"));
    // Switched off last, once the whole content hangs on it.
    frame.page->gameObject()->SetActive(false);
    return out;
}

engine::Prefab IndexCardPrefab(const foundation::TextCatalog& texts) {
    // The coloured word is made once and copied into the returned function, which therefore does
    // not depend on the catalog staying alive. Cards made later keep the language that was current
    // at this moment.
    std::string rainbow = RainbowWord(ui::Localized(texts, "rainbowMark"));
    return [rainbow](engine::World& world) -> engine::GameObject* {
        // Created without a parent; whoever makes the card puts it into the grid.
        engine::Image* card = ui::MakeImage(world, "IndexCard", nullptr, Placement::At({0.5f, 0.5f}, kCardSize), kCard);
        card->raycastTarget = false;
        engine::Transform* at = card->transform();
        auto* view = card->gameObject()->AddComponent<zumbrel::ZumbrelIndexView>();
        view->_icon = ui::MakeImage(world, "Icon", at, Placement::At({0.5f, 1}, {110, 84}, {0, -12}), Color::White());
        // Pictures of other proportions are fitted into the 110 x 84 box instead of being
        // stretched.
        view->_icon->preserveAspect = true;
        view->_icon->raycastTarget = false;
        view->_zumbrelName = ui::MakeText(world, "Name", at, Placement::At({0.5f, 0}, {172, 30}, {0, 62}), "", 20);
        view->_rareDisplay = ui::MakeText(world, "Rarity", at, Placement::At({0.5f, 0}, {172, 24}, {0, 36}), "", 17);
        view->_mutationDisplay = ui::MakeText(world, "Kind", at, Placement::At({0.5f, 0}, {172, 24}, {0, 12}), "", 17);
        engine::Text* marker = ui::MakeText(world, "Rainbow", at, Placement::At({0.5f, 1}, {172, 22}, {0, -2}), rainbow, 16);
        marker->bold = true;
        // The view gets the marker's object rather than its text, so the mark is shown or hidden
        // as a whole. It starts hidden, so a new card carries no rainbow mark.
        view->_rainbowText = marker->gameObject();
        marker->gameObject()->SetActive(false);
        return card->gameObject();
    };
}

// ---- the rebirth panel ------------------------------------------------------------------------------

RebirthPage BuildRebirthPage(engine::World& world, engine::Transform* pagesRoot, const foundation::TextCatalog& texts) {
    // The panel holds two alternative bodies: the default one with rewards, needs, money and the
    // rebirth button, and the finish text. The close button hangs on the panel itself and so stays
    // whichever body is shown.
    RebirthPage out;
    ui::PageFrame frame =
        ui::MakePage(world, pagesRoot, "RebirthPage", "Rebirth", kRebirthPanel, ui::Localized(texts, "rebirthTitle"));
    out.page = frame.page;
    engine::RectTransform* body = ui::MakeRect(world, "Default Body", frame.panel, Placement::Fill());
    out.defaultBody = body->gameObject();
    engine::Transform* at = body->transform();
    ui::MakeText(world, "Rewards Caption", at, Placement::At({0.5f, 1}, {1300, 44}, {0, -150}),
                 ui::Localized(texts, "rebirthRewards"), 32);
    // Makes one centred row for cards at height `y` of the body. Size control and forced expansion
    // are off, so the cards keep the sizes their prefabs give them and are only placed side by
    // side, 20 apart.
    auto row = [&world, at](const char* name, float y, float height) {
        engine::RectTransform* rect = ui::MakeRect(world, name, at, Placement::At({0.5f, 1}, {1300, height}, {0, y}));
        auto* layout = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = 20;
        layout->childAlignment = engine::TextAnchor::MiddleCenter;
        layout->childControlWidth = false;
        layout->childControlHeight = false;
        layout->childForceExpandWidth = false;
        layout->childForceExpandHeight = false;
        return rect->transform();
    };
    // 130 high, for the item and reward cards, which are 120 high.
    out.rewards = row("Rewards", -200, 130);
    ui::MakeText(world, "Needs Caption", at, Placement::At({0.5f, 1}, {1300, 44}, {0, -350}),
                 ui::Localized(texts, "rebirthNeeds"), 32);
    // 170 high, for the requirement cards, which are 160 high.
    out.requirements = row("Requirements", -400, 170);
    // The bar runs from 0 to 1, so it takes a share and not an amount: 250 of 1000 is written as
    // 0.25. It is display only and cannot be dragged.
    out.money = ui::MakeSlider(world, "Money Bar", at, Placement::At({0.5f, 1}, {900, 30}, {0, -610}), 0, 1);
    out.money->interactable = false;
    out.moneyText = ui::MakeText(world, "Money", at, Placement::At({0.5f, 1}, {900, 44}, {0, -660}), "", 32);
    // A child of the default body, so it disappears together with it. It sits 220 left of the
    // centre and the close button 220 right, which leaves 40 between the two 400 wide buttons.
    out.rebirth = ui::MakeButton(world, "RebirthNowButton", at, Placement::At({0.5f, 0}, {400, 100}, {-220, 80}),
                                 ui::Localized(texts, "rebirthButton"));

    engine::Text* finish = ui::MakeText(world, "Finish Body", frame.panel, Placement::At({0.5f, 0.5f}, {1200, 120}),
                                        ui::Localized(texts, "rebirthFinish"), 52);
    finish->bold = true;
    out.finishBody = finish->gameObject();
    // The default body is the one shown at first. Switching to the finish text means hiding the
    // one and showing the other, as they share the panel.
    out.finishBody->SetActive(false);
    out.close = ui::MakeButton(world, "RebirthCloseButton", frame.panel, Placement::At({0.5f, 0}, {400, 100}, {220, 80}),
                               ui::Localized(texts, "close"));
    frame.page->gameObject()->SetActive(false);
    return out;
}

// The returned function captures nothing, so one prefab serves every requirement. The icon starts
// black, and the name is empty until it is filled in through the view.
engine::Prefab RequirementCardPrefab() {
    return [](engine::World& world) -> engine::GameObject* {
        engine::Image* card = ui::MakeImage(world, "RequirementCard", nullptr, Placement::At({0.5f, 0.5f}, {200, 160}), kCard);
        card->raycastTarget = false;
        auto* view = card->gameObject()->AddComponent<zumbrel::RequirementView>();
        view->_zumbrelIcon =
            ui::MakeImage(world, "Icon", card->transform(), Placement::At({0.5f, 1}, {100, 90}, {0, -10}), Color::Black());
        view->_zumbrelName =
            ui::MakeText(world, "Name", card->transform(), Placement::At({0.5f, 0}, {190, 40}, {0, 14}), "", 22);
        return card->gameObject();
    };
}

// Same build as the requirement card, with a lower box and a smaller, gold-tinted icon.
engine::Prefab ItemCardPrefab() {
    return [](engine::World& world) -> engine::GameObject* {
        engine::Image* card = ui::MakeImage(world, "ItemCard", nullptr, Placement::At({0.5f, 0.5f}, {200, 120}), kCard);
        card->raycastTarget = false;
        auto* view = card->gameObject()->AddComponent<zumbrel::UnlockItemView>();
        view->_itemIcon = ui::MakeImage(world, "Icon", card->transform(), Placement::At({0.5f, 1}, {64, 56}, {0, -8}),
                                        Color{1, 0.85f, 0.4f, 1});
        view->_itemName = ui::MakeText(world, "Name", card->transform(), Placement::At({0.5f, 0}, {190, 40}, {0, 10}), "", 22);
        return card->gameObject();
    };
}

// One builder covers both kinds of reward: `money` is passed on to the view as thisMoney. Both
// arguments are copied into the returned function, so the caller's string need not outlive this
// call.
engine::Prefab RewardCardPrefab(bool money, const std::string& caption) {
    return [money, caption](engine::World& world) -> engine::GameObject* {
        engine::Image* card = ui::MakeImage(world, "RewardCard", nullptr, Placement::At({0.5f, 0.5f}, {220, 120}), kCard);
        card->raycastTarget = false;
        auto* view = card->gameObject()->AddComponent<zumbrel::OtherView>();
        view->thisMoney = money;
        view->amountView = ui::MakeText(world, "Amount", card->transform(), Placement::At({0.5f, 1}, {210, 56}, {0, -10}),
                                        "", 40);
        view->amountView->bold = true;
        // The view gets no pointer to the caption, so it stays as given here; the amount above it
        // is what the view can write.
        ui::MakeText(world, "Caption", card->transform(), Placement::At({0.5f, 0}, {210, 36}, {0, 10}), caption, 22);
        return card->gameObject();
    };
}

}  // namespace scenes::prefabs
