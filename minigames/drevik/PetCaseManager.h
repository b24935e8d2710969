// PetCaseManager: the scene's one case opener. A case (paid in the world, or free from a present)
// is refused at once when the pet inventory is full, before anything is paid; otherwise it is
// paid (unless free) and opens on the page "OpenCase": the pet is drawn by weight and saved into
// the inventory at once, then an egg counts down from 100 % at 10 per second (each tap takes 5
// off) and cracks at 0 to reveal the pet with its rarity colour and sound; the best pets are put
// on and 1.5 s later the opener is ready for the next case. Requests while busy are dropped.
#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "minigames/drevik/PetCollection.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace minigames {

class PetCaseManager : public engine::Behaviour {
public:
    static constexpr const char* kPage = "OpenCase";
    static constexpr float COUNTDOWN_PER_SECOND = 10;
    static constexpr float TAP_STEP = 5;
    static constexpr float RESET_DELAY = 1.5f;

    inline static engine::Ref<PetCaseManager> instance;

    bool isOpening = false;
    PetCollectionPtr currentCollection;
    PetPtr dropPet;
    int casePrice = 0;
    foundation::ValueType valueType = foundation::ValueType::Coin;
    float progress = 100;  // the countdown; shown by the slider

    engine::Ref<engine::GameObject> openPetPage, showPetPage;
    engine::Ref<engine::AudioSource> _dropSound;
    engine::AudioClipPtr _defaultDrop, _rareDrop;
    engine::Ref<engine::Slider> _sliderOpenProgression;
    engine::Ref<engine::Text> _progressValue;
    engine::Ref<engine::Image> _showDropPetImage, _glowImage;
    engine::Ref<engine::Animator> _eggAnimator, _dropImageAnimator;
    engine::Ref<engine::Text> _petNameText, _petRareText;
    // The roll in [0, total] (both ends); the world's random numbers when not set.
    std::function<float(float total)> roll;

    static void SetDataCase(const PetCollectionPtr& collection, bool isFree);
    void _SetDataCase(const PetCollectionPtr& collection, bool isFree);
    // A case is on the egg panel or waiting for the reset.
    bool IsBusy() const { return isOpening || currentCollection != nullptr; }
    void OpenCase(bool isFree);
    void OpenCaseStart();
    void GivePet();
    PetPtr GetRandomPet();
    // The first pet whose running weight reaches `value`.
    static PetPtr PickByRoll(const PetCollection& collection, float value);
    void TapOpen();
    void VisualDropPet();
    void NullOpenData();
    void SetStateOpenPetPage(bool state);
    void SetStateShowPetPage(bool state);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Reveal();
    void ShowProgress();
    bool revealing_ = false;
};

}  // namespace minigames
