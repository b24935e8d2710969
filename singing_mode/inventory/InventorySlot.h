// InventorySlot: one slot of the inventory bar. It shows its item's icon, a variant backdrop and
// "x{count}" for eggs or "${income}/s" for creatures. Pressing the hammer's slot takes the hammer
// in hand or puts it away. Pressing any other slot and dragging moves a see-through copy of the
// item over the world, green over placing ground and red elsewhere; letting go over ground puts
// the item down there and saves it (an egg starts counting down).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Image;
class Renderer;
class Text;
}  // namespace engine

namespace singing {

class ItemSings;

class InventorySlot final : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Image> ItemIcon;
    engine::Ref<engine::Image> BackgroundIcon;
    engine::Ref<engine::Text> CountText;
    uint32_t groundLayer = 0;  // layers on which items may be put down
    float ItemSize = 2;        // a creature's size, for its dragged copy

    void Initialize(ItemSings* item, int count);
    void UpdateUI();
    ItemSings* GetItem() const { return _item.Get(); }
    int count() const noexcept { return _count; }
    void AddCount(int n);
    // The saved ids of the stacked eggs, one per egg; a placing takes the last.
    std::vector<std::string>& stackIds() noexcept { return stackIds_; }
    bool dragging() const { return bool(_phantomItem); }
    ItemSings* phantom() const { return _phantomItem.Get(); }
    bool canPlace() const noexcept { return _canPlace; }

    static uint32_t CreateMaskExcept(std::initializer_list<std::string_view> layerNames);
    void SetPhantomMaterial(bool canPlace, bool transparent);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    void Awake() override;
    void OnDestroy() override;

private:
    bool IsHammerSlot() const;
    void DragStep(const engine::Vector2& screenPosition);
    void Release();
    void ClearDrag();

    engine::Ref<ItemSings> _item;
    int _count = 0;
    engine::Ref<ItemSings> _phantomItem;
    std::vector<engine::Ref<engine::Renderer>> _phantomRenderers;
    std::vector<engine::Color> _originalColors;
    bool _canPlace = false;
    uint32_t exceptMask = 0;
    int dragPointer_ = 0;
    std::vector<std::string> stackIds_;
};

}  // namespace singing
