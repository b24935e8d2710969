/*
 * Runs one pet case at a time, from request to reveal. The static entry point forwards to the
 * scene's instance, which stores the case, checks for room, takes the price and grants the pet
 * before the egg countdown starts. Update runs that countdown and launches Reveal once it stands
 * at zero. A set currentCollection marks the manager busy until the reset, while isOpening covers
 * only the countdown. Openings refused for space or balance and finished reveals all end in
 * NullOpenData, which prepares the next case.
 */
#include "minigames/drevik/PetCaseManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "minigames/drevik/ValueSystem_Drevik.h"
#include "minigames/pets/PetsInventory.h"

namespace minigames {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* go = object.Get()) go->SetActive(visible);
}

}  // namespace

void PetCaseManager::Awake() { instance = this; }

void PetCaseManager::OnDestroy() {
    // Cleared only if it still points here, so destroying an older manager does not wipe a newer
    // one's registration.
    if (instance.Get() == this) instance.Reset();
}

void PetCaseManager::SetDataCase(const PetCollectionPtr& collection, bool isFree) {
    if (PetCaseManager* self = instance.Get()) self->_SetDataCase(collection, isFree);
}

void PetCaseManager::_SetDataCase(const PetCollectionPtr& collection, bool isFree) {
    // Must come before the fields below are overwritten: the current case still needs them during
    // the countdown and the reveal.
    if (IsBusy()) return;
    if (!collection || collection->collection.empty()) {
        engine::Log::Error("[PetCaseManager] A case without pets cannot be opened; nothing is paid", this);
        return;
    }
    engine::Log::Info("Set Case Data", this);
    currentCollection = collection;
    casePrice = collection->price;
    valueType = collection->valueType;
    OpenCase(isFree);
}

void PetCaseManager::OpenCase(bool isFree) {
    if (PetsInventory::CheckInventoryFull()) {
        engine::Log::Info("Inventory full", this);
        NullOpenData();
        return;
    }
    // The test stops at isFree, so a free case never reaches the subtraction.
    if (isFree || ValueSystem_Drevik::SubstractionBalance(casePrice, valueType))
        OpenCaseStart();
    else
        NullOpenData();
}

void PetCaseManager::OpenCaseStart() {
    if (!currentCollection || isOpening) return;
    // The countdown value is not set here; it relies on the 100 left by the initial value or by
    // NullOpenData.
    isOpening = true;
    foundation::PageManager_Zumbrel::OpenPageByName(kPage);
    YG::YG2::MetricaSend("Game_Drevik_OpenCasePet");
    SetStateOpenPetPage(true);
    GivePet();
}

void PetCaseManager::GivePet() {
    PetPtr pet = GetRandomPet();
    if (!pet) return;
    engine::Log::Info(fmt::format("Drop pet id: {}", pet->id), this);
    // Saved before the egg opens: leaving during the countdown loses only the show.
    PetsInventory::AddPet(pet);
    dropPet = pet;
}

// Walks the pets in order, adding up their weights. With weights 50, 30 and 20, a value of 65
// passes the first sum (50) and stops at the second (80), giving the second pet; exactly 50 still
// gives the first. A value above the whole sum falls to the last pet, and an empty list gives
// null.
PetPtr PetCaseManager::PickByRoll(const PetCollection& collection, float value) {
    float sum = 0;
    for (const PetPtr& pet : collection.collection) {
        sum += pet->rare.dropChance;
        if (value <= sum) return pet;
    }
    return collection.collection.empty() ? nullptr : collection.collection.back();
}

PetPtr PetCaseManager::GetRandomPet() {
    if (!currentCollection) return nullptr;
    float total = 0;
    for (const PetPtr& pet : currentCollection->collection) total += pet->rare.dropChance;
    // The roll is scaled to the sum of the weights, so the drop chances need not add up to 100.
    float value = roll ? roll(total) : engine::Random::Shared().Range(0.0f, total);
    return PickByRoll(*currentCollection, value);
}

void PetCaseManager::Update() {
    if (!isOpening) return;
    // Untouched, the egg takes 100 / 10 = 10 seconds, and each tap saves half a second. The frame
    // that reaches 0 only displays it; the reveal starts on the next Update.
    if (progress > 0) {
        progress = std::max(0.0f, progress - COUNTDOWN_PER_SECOND * Time().deltaTime);
    } else {
        progress = 0;
        VisualDropPet();
    }
    ShowProgress();
}

void PetCaseManager::ShowProgress() {
    if (engine::Slider* slider = _sliderOpenProgression.Get()) slider->SetValueWithoutNotify(progress);
    if (engine::Text* text = _progressValue.Get()) text->SetText(fmt::format("{:.0f}%", progress));
}

void PetCaseManager::TapOpen() {
    if (!isOpening || progress <= 0) return;
    // A tap never reveals the pet itself. From 3 it goes to 0, not -2, and Update does the rest;
    // further taps are then ignored.
    progress = std::max(0.0f, progress - TAP_STEP);
    ShowProgress();
    if (engine::Animator* egg = _eggAnimator.Get())
        egg->SetTrigger("Tap" + std::to_string(engine::Random::Shared().Range(1, 4)));
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayPop(true);
}

void PetCaseManager::VisualDropPet() {
    if (revealing_) return;
    StartCoroutine(Reveal());
}

engine::Routine PetCaseManager::Reveal() {
    // Clearing isOpening stops Update from counting, and revealing_ blocks a second Reveal. The
    // case stays busy through currentCollection until the delay has passed.
    revealing_ = true;
    isOpening = false;
    SetStateOpenPetPage(false);
    SetStateShowPetPage(true);
    if (engine::Animator* a = _dropImageAnimator.Get()) a->SetTrigger("Show");
    // dropPet is empty when no pet could be drawn; the page then appears without new pet details,
    // and the reset still follows.
    if (PetPtr pet = dropPet) {
        engine::Color colour = PetsInventory::GetRareColor(pet->rare.rareType);
        if (engine::Image* image = _showDropPetImage.Get()) {
            image->sprite = pet->icon;
            image->color = pet->figure.color;
        }
        if (engine::Image* glow = _glowImage.Get()) glow->color = colour;
        if (engine::Text* name = _petNameText.Get())
            name->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(pet->petName));
        if (engine::Text* rare = _petRareText.Get()) {
            auto rareName = PetsInventory::GetRareName(pet->rare.rareType);
            rare->SetText(rareName ? foundation::UTF_Zumbrel::ReadLanguageDirectory(*rareName) : "");
            rare->color = colour;
        }
        bool rareDrop = pet->rare.rareType == PetRareType::Mythical || pet->rare.rareType == PetRareType::Legendary;
        if (engine::AudioSource* source = _dropSound.Get()) {
            const engine::AudioClipPtr& clip = rareDrop ? _rareDrop : _defaultDrop;
            if (clip) source->PlayOneShot(clip);
        }
    }
    PetsInventory::EquipBestPets();
    co_await engine::WaitForSeconds(RESET_DELAY);
    revealing_ = false;
    NullOpenData();
}

// Also the exit for a refused opening, so it must not assume that a pet was drawn or that the page
// was opened.
void PetCaseManager::NullOpenData() {
    currentCollection.reset();
    dropPet.reset();
    isOpening = false;
    if (engine::Image* image = _showDropPetImage.Get()) image->sprite.clear();
    // Refilled here rather than at the next opening, so the slider and text already show 100 when
    // the egg panel returns.
    progress = 100;
    ShowProgress();
    SetStateOpenPetPage(true);
    SetStateShowPetPage(false);
    foundation::PageManager_Zumbrel::ClosePageByName(kPage);
}

void PetCaseManager::SetStateOpenPetPage(bool state) { Show(openPetPage, state); }
void PetCaseManager::SetStateShowPetPage(bool state) { Show(showPetPage, state); }

}  // namespace minigames
