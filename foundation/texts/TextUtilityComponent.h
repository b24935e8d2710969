// The per-scene text utility that UTF (hub-era scenes) and UTF_Zumbrel (creature scenes) are:
// each publishes itself as its scene's `manager` when created and offers the same operations.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "foundation/texts/LanguageDirectory.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/texts/TextUtility.h"

namespace foundation {

// `Derived` names itself in log lines through `static constexpr const char* kName`.
template <class Derived>
class TextUtilityComponent : public engine::Behaviour {
public:
    // The scene's instance; empty before its object is created and after its scene is gone.
    inline static engine::Ref<Derived> manager;
    // Thresholds and suffixes of AbbreviateNumber (1000 "K", 1000000 "M", 1000000000 "B").
    static constexpr const auto& abbrevations = text::kAbbreviations;  // spelled so in the game

    // The text for the device's language, through the scene's instance. Without one in the scene
    // the text is still picked, and a warning says the scene lacks the component (once, until one
    // is created).
    static std::string ReadLanguageDirectory(const LanguageDirectory& text) {
        if (Derived* instance = manager.Get()) return instance->_ReadLanguageDirectory(text);
        if (engine::World* world = engine::World::Current()) {
            MissingInstanceNotice& notice = world->GetSystem<MissingInstanceNotice>();
            if (!notice.given) {
                notice.given = true;
                engine::Log::Warning(
                    fmt::format("[{0}] The scene holds no {0}; texts are read without it", Derived::kName));
            }
        }
        return text::Pick(text, DeviceTextLanguage());
    }

    // The text for the device's language, read anew on every call.
    std::string _ReadLanguageDirectory(const LanguageDirectory& text) const {
        return text::Pick(text, DeviceTextLanguage());
    }

    // Short number text for labels ("1.5K", "$" is the caller's), with the decimal separator of
    // the device's language. See text::AbbreviateNumber.
    static std::string AbbreviateNumber(double value) {
        return text::AbbreviateNumber(value, DecimalSeparator(DeviceTextLanguage()));
    }
    template <std::integral T>
    static std::string AbbreviateNumber(T value) {
        return text::AbbreviateNumber(value, DecimalSeparator(DeviceTextLanguage()));
    }

    // Escaped emoji to the renderer's escapes and the coin and diamond sprites. See
    // text::TextToSprite.
    std::string TextToSprite(std::string_view text) const { return text::TextToSprite(text); }

    void Awake() override {
        manager = static_cast<Derived*>(this);
        world().GetSystem<MissingInstanceNotice>().given = false;
    }

private:
    // Whether this run has been told that its scene lacks the component (since one was last made).
    struct MissingInstanceNotice final : engine::WorldSystem {
        using WorldSystem::WorldSystem;
        bool given = false;
    };
};

}  // namespace foundation
