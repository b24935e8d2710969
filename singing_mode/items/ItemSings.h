// ItemSings: the base of the singing mode's world items (eggs, singing creatures, the hammer). It
// offers the item's floating text to the item canvas, its name, icon, price and id, and makes copies
// of itself through its template's prefab.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "singing_mode/displays/IObjectTextDisplay.h"
#include "singing_mode/items/ItemTemplates.h"
#include "singing_mode/items/PoolableMono.h"
#include "singing_mode/items/SingingTypes.h"

namespace singing {

class ItemSings : public PoolableMono<ItemSings>, public IObjectTextDisplay {
public:
    std::string _itemName;
    int32_t _price = 0;
    engine::Vector3 _displayOffset{0, 1, 0};
    std::string _icon;
    bool _canBuy = true;
    bool NowEnemy = false;  // the rival side's: taken only through a rewarded ad, earns nothing
    engine::Vector3 _currentDisplayOffset{0, 0, 0};
    // The template this item was made from (none for scene-made items such as the hammer).
    std::shared_ptr<const ItemTemplate> itemTemplate;

    // Takes the template's values (the template's prefab calls it).
    void ApplyTemplate(std::shared_ptr<const ItemTemplate> source);

    void OnGetFromPool() override {}
    virtual void OnSpawnToGround() {}
    engine::Vector3 DisplayOffset() const override { return _currentDisplayOffset; }
    virtual Variant GetVariant() const { return Variant::Default; }
    virtual const std::string& GetIcon() const { return _icon; }
    virtual const std::string& GetName() const { return _itemName; }
    virtual int32_t GetPrice() const { return _price; }
    engine::Vector3 GetPosition() const;
    std::string GetTextOnDisplay() const override { return _itemName; }
    bool IsAlwaysVisible() const override { return false; }
    bool ShouldOrientToCamera() const override { return true; }
    virtual std::string GetItemID() const { return _itemName; }

    static engine::Color GetColorWithVariant(Variant variant);
    void SetNowEnemy(bool value) { NowEnemy = value; }

    // A new object of this item's template at `position` (active), carrying a copy of this item's
    // state; null for an item without a template.
    ItemSings* MakeCopy(const engine::Vector3& position) const;

protected:
    // Copies what a copy of this item carries over (its record, the rival flag, ...).
    virtual void CopyStateTo(ItemSings& copy) const;
};

}  // namespace singing
