// ClothManager: the scene's clothes: the outfit catalogue (data/clothes), what the real player owns
// and wears and its gender (all in the save), the world shops' triggers of the player's gender,
// the wardrobe's slots and camera. When the scene starts it dresses every character of the
// registry: the real player in its saved outfit, each bot in a random one.
//
// Stored ids are checked where they are used: an equipped id outside the catalogue is logged and
// the player wears the gender's default (0, or 16 for women); owned ids outside it are logged,
// left out of the wardrobe and kept in the save.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/targets/RewardTargets.h"
#include "hub_character/clothes/Cloth.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hub {

class BuyClothTrigger;
class Player;

class ClothManager : public engine::Behaviour, public services::IClothManager {
public:
    static constexpr int kManDefaultCloth = 0;
    static constexpr int kWomenDefaultCloth = 16;
    static constexpr const char* kInventoryPage = "ClothInventory";

    // The scene's clothes; empty before its object is created and after its scene.
    inline static engine::Ref<ClothManager> instance;

    std::vector<std::shared_ptr<const Cloth>> allCloths;  // by id (null where no outfit has the id)
    std::vector<engine::Ref<BuyClothTrigger>> buyTriggers;  // found when the scene starts
    engine::Ref<engine::GameObject> _virtualCamera;  // the follow camera
    engine::Ref<engine::GameObject> _clothCamera;    // the wardrobe camera
    engine::Ref<engine::Transform> _container;       // the wardrobe's slots
    engine::Prefab _clothView;                       // builds one wardrobe slot (a ClothView)

    // Owns `id` (once); with setCloth also wears it with saving. Then the triggers and wardrobe.
    void AddCloth(int id, bool setCloth) override;
    bool HasCloth(int id) const override;
    // The id of catalogue entry `index` (the daily reward's day 2 gives entry 4), or -1.
    int CatalogueClothId(int index) const override {
        return index >= 0 && size_t(index) < allCloths.size() && allCloths[size_t(index)] ? allCloths[size_t(index)]->id : -1;
    }
    // Dresses `player` in `cloth`; a bot takes the outfit's gender (a coin flip for Unisex).
    void SetCloth(const Cloth& cloth, Player* player, bool needSave, bool thisNpc);
    // The real player's gender; a new gender dresses its default outfit. One save carries both.
    void ChangeGender(int genderId);
    void UpdateTriggers();
    void UpdateClothView();
    // Whether the owned cloth at position `index` of the owned list is the one worn.
    bool CheckEquip(int index) const;
    void OpenClothInventory(bool open);
    void InitializationCloth();

    // The outfit of `id`, or null.
    const Cloth* Find(int id) const;
    // The real player of the scene's registry, or null.
    static Player* RealPlayer();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The real player's gender as the clothes read it.
    Gender PlayerGender() const;
    bool ForPlayer(const Cloth& cloth) const;
};

}  // namespace hub
