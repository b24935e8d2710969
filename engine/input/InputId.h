// Names of axes ("Horizontal", "Mouse X") and virtual buttons ("Jump") as small ids. A name is
// turned into an id once (Input::Axis, Input::Button), so reading an axis each frame costs an
// index, not a string look-up.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

template <class Tag>
class InputId {
public:
    static constexpr uint16_t NONE = 0xFFFF;

    constexpr InputId() = default;
    constexpr explicit InputId(uint16_t index) : index_(index) {}

    constexpr uint16_t index() const noexcept { return index_; }
    // False for a default-made id: reading it gives 0 / false, feeding it does nothing.
    constexpr bool valid() const noexcept { return index_ != NONE; }
    constexpr bool operator==(const InputId&) const = default;

private:
    uint16_t index_ = NONE;
};

struct AxisIdTag;
struct ButtonIdTag;
using AxisId = InputId<AxisIdTag>;
using ButtonId = InputId<ButtonIdTag>;

// The axes every scene may read, with fixed ids (Input::Axis of their names returns these).
namespace axes {
inline constexpr AxisId Horizontal{0};        // movement, -1 (left) to 1 (right)
inline constexpr AxisId Vertical{1};          // movement, -1 (back) to 1 (forward)
inline constexpr AxisId LookX{2};             // camera turn from the on-screen look area
inline constexpr AxisId LookY{3};
inline constexpr AxisId MouseX{4};            // "Mouse X": this frame's mouse motion
inline constexpr AxisId MouseY{5};            // "Mouse Y"
inline constexpr AxisId MouseScrollWheel{6};  // "Mouse ScrollWheel": this frame's wheel turn
inline constexpr AxisId ScrollWheel{7};       // camera zoom from the on-screen controls

// Names of the ids above, in id order.
inline constexpr std::array<std::string_view, 8> PREDEFINED_NAMES = {
    "Horizontal", "Vertical", "LookX", "LookY", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "ScrollWheel"};
}  // namespace axes

}  // namespace engine
