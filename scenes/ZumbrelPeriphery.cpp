#include "scenes/ZumbrelPeriphery.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/animation/Animator.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/MoneyRewardView.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/UISound.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/ZumbrelStands.h"
#include "scenes/prefabs/FigureShapes.h"
#include "scenes/prefabs/UiElements.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/CollectBalanceTrigger.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/gifts/PresentsManager.h"
#include "zumbrel_mode/gifts/PresentsView.h"
#include "zumbrel_mode/gifts/RewardAction.h"
#include "zumbrel_mode/promo/GoToURL.h"

namespace scenes {
namespace {

using engine::Vector2;
using engine::Vector3;
using ui::Placement;

// ---- values ---------------------------------------------------------------------------------------
// The gift chain, card 0 first.
const char* const kGiftCreatures[] = {"pebblewump", "snoodle_pot", "grimbles", "crumblenook",
                                      "wobbleroot", "tinderpaw",   "lanternuk", "sprockleback"};
// The gift button: under the index button, top left (its box's top-left corner from the screen's);
// the cross-promotion button beside it.
const Vector2 kGiftButtonCorner{20, -315};
const Vector2 kPromoButtonCorner{180, -315};
// The advertised app (our own, fictional).
constexpr const char* kPromoId = "sky_tumble";
constexpr const char* kPromoPackage = "com.zumbrelgames.skytumble";
const Vector2 kHudButtonSize{150, 70};
const Vector2 kGiftPanel{1500, 820};
const Vector2 kCardSize{300, 260};
const Vector2 kCardPitch{320, 280};  // centre to centre

struct Zone {
    const char* rewardId;
    bool lock;  // the base-lock zone (LockLaserWall_Reward)
    const char* titleKey;
    Vector3 position;
};
const Zone kZones[] = {
    {"lock_base_3_minutes", true, "zoneLock3", {-6, 0, -10}},
    {"5", false, "zoneLock10", {6, 0, -10}},
    {"StrengthReward", false, "zoneStrength", {0, 0, 8}},
};
constexpr float kZoneSize = 3;  // metres, square
constexpr engine::Color kZoneColor{0.3f, 0.75f, 1, 0.85f};

// The coin popup's animations: in, held, out (ending with the event that hides the text).
engine::AnimatorControllerPtr CoinPopupController() {
    static const engine::AnimatorControllerPtr controller = [] {
        using foundation::MoneyRewardView;
        auto c = std::make_shared<engine::AnimatorController>("MoneyRewardView");
        c->AddTrigger(MoneyRewardView::kShowTrigger);
        c->AddTrigger(MoneyRewardView::kHideTrigger);
        c->AddState("Hidden", 1, true);
        c->AddState("Shown", 1, true);
        c->AddState("Hiding", 0.25f).AddEvent(1.0f, MoneyRewardView::kHideEvent);
        c->AddAnyStateTransition("Shown").When(MoneyRewardView::kShowTrigger);
        c->AddAnyStateTransition("Hiding").When(MoneyRewardView::kHideTrigger);
        c->AddTransition("Hiding", "Hidden").ExitTime(1);
        return c;
    }();
    return controller;
}

void PlayClick() {
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayClick(true);
}

// Card `index` of the page: four to a row under the title.
zumbrel::PresentsView* GiftCard(engine::World& world, engine::Transform* panel, int index) {
    Vector2 at{-1.5f * kCardPitch.x + kCardPitch.x * float(index % 4), -140 - kCardPitch.y * float(index / 4)};
    engine::Image* card = ui::MakeImage(world, "GiftCard" + std::to_string(index), panel,
                                        Placement::At({0.5f, 1}, kCardSize, at), {0.22f, 0.25f, 0.34f, 1});
    auto* view = card->gameObject()->AddComponent<zumbrel::PresentsView>();
    view->rewardId = fmt::format("freeZumbrel_{}", index);
    view->_icon = ui::MakeImage(world, "Icon", card->transform(), Placement::At({0.5f, 1}, {140, 110}, {0, -16}),
                                engine::Color::White());
    view->_icon->raycastTarget = false;
    view->_rare = ui::MakeText(world, "Rarity", card->transform(), Placement::At({0.5f, 1}, {280, 34}, {0, -132}), "", 26);
    view->id = index;
    // The shared present button runs the card's action on a click.
    view->_button = ui::MakeButton(world, "GiftButton" + std::to_string(index), card->transform(),
                                   Placement::At({0.5f, 0}, {240, 64}, {0, 16}), "AD", 30);
    view->_button->onClick.AddListener(PlayClick);
    engine::Image* lock = ui::MakeImage(world, "Locked", card->transform(), Placement::Fill(), {0, 0, 0, 0.7f});
    view->_lockedOverlay = lock->gameObject();
    return view;
}

}  // namespace

foundation::MoneyRewardView* BuildCoinPopup(engine::World& world, engine::Transform* canvas) {
    engine::Text* text =
        ui::MakeText(world, "CoinPopup", canvas, Placement::At({0.5f, 0.5f}, {400, 70}, {0, 120}), "", 52);
    text->bold = true;
    text->outlineWidth = 0.2f;
    text->gameObject()->AddComponent<engine::Animator>()->SetController(CoinPopupController());
    auto* view = text->gameObject()->AddComponent<foundation::MoneyRewardView>();
    view->_value = text;
    return view;
}

ZumbrelPeriphery BuildZumbrelPeriphery(engine::World& world, const std::vector<zumbrel::ZumbrelPtr>& catalogue,
                                       const ZumbrelPeripheryPlaces& places) {
    ZumbrelPeriphery out;
    const foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/zumbrel_mode");

    // ---- the gift page ------------------------------------------------------------------------------
    ui::PageFrame frame = ui::MakePage(world, places.pagesRoot, "GiftsPage", "Gifts", kGiftPanel,
                                       ui::Localized(texts, "giftsTitle"));
    engine::GameObject* managerObject = world.CreateGameObject("PresentsManager");
    out.presents = managerObject->AddComponent<zumbrel::PresentsManager>();
    int index = 0;
    for (const char* id : kGiftCreatures) {
        zumbrel::PresentsView* card = GiftCard(world, frame.panel, index++);
        for (const zumbrel::ZumbrelPtr& z : catalogue)
            if (z && z->id == id) card->zumbrel = z;
        if (!card->zumbrel) engine::Log::Error(fmt::format("[Gifts] The catalogue has no creature \"{}\"", id));
        out.presents->allPresents.emplace_back(card);
    }
    engine::Ref<foundation::Page> page = frame.page;
    engine::Button* close = ui::MakeButton(world, "GiftsCloseButton", frame.panel,
                                           Placement::At({0.5f, 0}, {360, 90}, {0, 50}), ui::Localized(texts, "close"));
    close->onClick.AddListener([page] {
        PlayClick();
        foundation::Page::SafeClose(page);
    });
    for (engine::GameObject* companion : places.hiddenWhileOpen) frame.page->_closeAndOpenObject.emplace_back(companion);
    frame.page->gameObject()->SetActive(false);
    engine::Button* open = ui::MakeButton(world, "GiftsButton", places.hudCanvas,
                                          {{0, 1}, {0, 1}, {0, 1}, kGiftButtonCorner, kHudButtonSize},
                                          ui::Localized(texts, "gifts"), 26);
    open->onClick.AddListener([page] {
        PlayClick();
        foundation::PageManager_Zumbrel::OpenPage(page);
    });

    // ---- the cross-promotion button with its reward marker ------------------------------------------
    engine::Button* promo = ui::MakeButton(world, "CrossPromoButton", places.hudCanvas,
                                           {{0, 1}, {0, 1}, {0, 1}, kPromoButtonCorner, kHudButtonSize},
                                           ui::Localized(texts, "crossPromo"), 22, {0.45f, 0.8f, 1, 1});
    auto* link = promo->gameObject()->AddComponent<zumbrel::GoToURL>();
    link->id = kPromoId;
    link->_package = kPromoPackage;
    engine::Image* marker = ui::MakeImage(world, "RewardMarker", promo->transform(),
                                          {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {70, 30}}, {0.9f, 0.2f, 0.25f, 1});
    marker->raycastTarget = false;
    ui::MakeText(world, "Label", marker->transform(), Placement::Fill(), "+50 \U0001F602", 18);
    link->_offObject = marker->gameObject();
    engine::Ref<zumbrel::GoToURL> linkRef = link;
    promo->onClick.AddListener([linkRef] {
        PlayClick();
        if (zumbrel::GoToURL* l = linkRef.Get()) l->Action();
    });
    out.promo = link;

    // ---- the reward zones ---------------------------------------------------------------------------
    for (const Zone& zone : kZones) {
        engine::GameObject* root = world.CreateGameObject(std::string("Reward Zone ") + zone.rewardId);
        root->transform()->SetPosition(zone.position);
        auto* trigger = root->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({kZoneSize, 2, kZoneSize});
        trigger->SetCenter({0, 1, 0});
        prefabs::AddShape(root->transform(), engine::PrimitiveType::Cube, "Mat", {0, 0.02f, 0},
                          {kZoneSize, 0.04f, kZoneSize}, kZoneColor);
        zumbrel::RewardAction* action = zone.lock ? root->AddComponent<zumbrel::LockLaserWall_Reward>()
                                                  : root->AddComponent<zumbrel::RewardAction>();
        action->rewardId = zone.rewardId;
        action->cooldownMinutes = 5;
        // The sign: the title while ready, the countdown while resting (world canvas texts).
        engine::GameObject* sign = world.CreateGameObject("Sign", root->transform());
        sign->transform()->SetLocalPosition({0, 2.6f, 0});
        action->titleText = MakeWorldLabel(world, sign->transform(), {0, 0.3f, 0}, "Title", 0.42f);
        action->titleText->SetText(ui::Localized(texts, zone.titleKey));
        action->timerText = MakeWorldLabel(world, sign->transform(), {0, 0.3f, 0}, "Timer", 0.42f);
        action->ResetUI();
        out.zones.push_back(action);
    }

    BuildZumbrelStands(world, catalogue);

    out.coinPopup = BuildCoinPopup(world, places.hudCanvas);
    if (places.playerBase) {
        engine::Ref<foundation::MoneyRewardView> popup = out.coinPopup;
        for (const engine::Ref<zumbrel::ZumbrelPoint>& slot : places.playerBase->zumbrelPoints)
            if (zumbrel::ZumbrelPoint* point = slot.Get())
                for (engine::Transform* child : point->transform()->children())
                    if (auto* pad = child->gameObject()->GetComponent<zumbrel::CollectBalanceTrigger>())
                        pad->collected.Subscribe([popup](int32_t amount) {
                            if (foundation::MoneyRewardView* view = popup.Get()) view->SetData(amount);
                        });
    }
    return out;
}

}  // namespace scenes
