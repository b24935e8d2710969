/*
 * Runs a creature from its first start to its removal. Start turns and paints it, adds the variant
 * bonus to its income once, and then BeginEarning shows the label and starts the routine that adds
 * the income to _totalIncome every second. HandleTriggerEnter moves that sum to the wallet. Size
 * and variant must be set before Start, because the bonus is computed from both.
 */
#include "singing_mode/items/ZumbrelSings.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/wallets/ValueType.h"
#include "foundation/wallets/WalletMath.h"
#include "singing_mode/displays/TextDisplayEvents.h"
#include "singing_mode/kit/RendererColor.h"
#include "singing_mode/kit/SingingLayers.h"
#include "singing_mode/kit/ValueSystem_SingsZumbrel.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"

namespace singing {

void ZumbrelSings::OnSpawnToGround() {
    Data.HasSpawned = true;
    Data.Position = transform()->GetPosition();
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("Dance");
}

std::string ZumbrelSings::GetTextOnDisplay() const {
    std::string text = fmt::format("<style=Rarity{0}>{0}</style>\n", Name(Data.Rarity));
    text += fmt::format("<style=Price>${}</style>\n", _totalIncome);
    text += fmt::format("${}/s\n", Data.Income);
    if (Data.Variant != Variant::Default) text += fmt::format("<style=Variant{0}>{0}</style>\n", Name(Data.Variant));
    return text;
}

std::string ZumbrelSings::GetItemID() const {
    // The id is given on first request from a const method, hence the cast; later calls return the
    // same one.
    auto& record = const_cast<ZumbrelData&>(Data);
    record.AddUniqueId();
    return record.UniqueId;
}

void ZumbrelSings::HandleTriggerEnter(engine::Collider& other) {
    if (NowEnemy) return;
    if (!other.gameObject() || other.gameObject()->layer != SingingLayers::kPlayer) return;
    ValueSystem_SingsZumbrel::AddBalance(_totalIncome, foundation::ValueType::Coin);
    _totalIncome = 0;
}

int32_t ZumbrelSings::MultipleValues(int32_t value) const {
    float product = Data.Size * float(value);
    // With Size 1.5 and value 25 the product 37.5 floors to 37: Golden adds 37 for 62, Diamond
    // adds 74 for 99, Default adds nothing.
    int64_t bonus = int64_t(std::floor(product)) * int64_t(Data.Variant);
    return foundation::AddToBalance(value, bonus);
}

void ZumbrelSings::SetSize(float size) {
    float hundredths = size * 100.0f;
    // Size 1.125 gives 112.5, which rounds to the even 112, so the record holds 1.12 while the
    // scale stays 1.125; a copy is then scaled from the recorded 1.12.
    Data.Size = std::nearbyint(hundredths) / 100.0f;  // the default rounding mode: half to even
    _currentDisplayOffset = _displayOffset + engine::Vector3{0, size, 0};
    transform()->SetLocalScale({size, size, size});
}

void ZumbrelSings::FlipToGlobalXPos() {
    float yaw = transform()->GetPosition().x < 0 ? 90.0f : -90.0f;
    transform()->SetEulerAngles({0, yaw, 0});
}

void ZumbrelSings::SetMaterials() {
    auto* creature = dynamic_cast<const CreatureTemplate*>(itemTemplate.get());
    if (!creature || Data.Variant == Variant::Default) return;
    engine::Color color = creature->variantColors[size_t(Data.Variant)];
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (renderer->gameObject()->name == "Body") SetRendererColor(*renderer, color);
}

void ZumbrelSings::Start() { Initialize(); }

void ZumbrelSings::Initialize() {
    FlipToGlobalXPos();
    SetMaterials();
    if (!incomeHasBonus) {
        // Without the flag a second pass would compound the bonus: at Size 1.5 a Golden 25 would
        // become 62 and then 155.
        incomeHasBonus = true;
        int32_t before = Data.Income;
        Data.Income = MultipleValues(Data.Income);
        // The spawner saved this creature's record before it started: it gets the bonus too.
        if (Data.Income != before && !Data.UniqueId.empty())
            if (SaveLoadManager* saves = LoadInitializer::Saves()) saves->UpdateZumbrelIncome(Data.UniqueId, Data.Income);
    }
    BeginEarning();
}

void ZumbrelSings::BeginEarning() {
    if (NowEnemy || !gameObject()->activeInHierarchy()) return;
    if (!labelShown_) TextDisplayEvents::RaiseDisplayEnabled(this);
    labelShown_ = true;
    if (!incomeRoutine) incomeRoutine = StartCoroutine(IncomeComing());
}

engine::Routine ZumbrelSings::IncomeComing() {
    for (;;) {
        // Waiting first means nothing is earned until a full second has passed; the income is read
        // anew each round, so a change counts from the next payment.
        co_await engine::WaitForSeconds(1);
        _totalIncome = foundation::AddToBalance(_totalIncome, Data.Income);
    }
}

void ZumbrelSings::OnDisable() {
    if (!NowEnemy) TextDisplayEvents::RaiseDisplayDisabled(this);
    // Clearing the flag and the handle lets a later BeginEarning show the label and start a new
    // routine; pending coins stay in _totalIncome.
    labelShown_ = false;
    incomeRoutine = {};  // the engine stops a deactivated object's routines
}

void ZumbrelSings::OnDestroy() { TextDisplayEvents::RaiseDisplayDisabled(this); }

void ZumbrelSings::CopyStateTo(ItemSings& copy) const {
    ItemSings::CopyStateTo(copy);
    if (auto* creature = dynamic_cast<ZumbrelSings*>(&copy)) {
        // The whole record is copied, so an id already given is shared with the copy.
        creature->Data = Data;
        creature->incomeHasBonus = true;
        creature->SetSize(Data.Size);
    }
}

}  // namespace singing
