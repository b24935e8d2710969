// ChooseGender: the first-run page "ChooseGender". It opens when the scene starts while no gender
// is chosen; its two buttons choose one, and the daily reward then starts.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class ChooseGender : public engine::Behaviour {
public:
    static constexpr const char* kPage = "ChooseGender";

    void SetGender(int genderId);

    void Start() override;
};

}  // namespace hub
