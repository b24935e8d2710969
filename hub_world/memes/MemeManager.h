// MemeManager: the hub's hidden memes. A found meme is appended to the record's list (a figure that
// stays visible can be found again, and each touch counts), announced with its name and the count
// "/ 9", and from half the scene's figures on every find also grants the reward cloth.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/texts/LanguageDirectory.h"

namespace hub {

class Meme;

class MemeManager final : public engine::Behaviour {
public:
    static constexpr int kShownTotal = 9;  // the notice's "/ 9"

    // The scene's instance, set when its object is created.
    inline static engine::Ref<MemeManager> instance;

    std::vector<engine::Ref<Meme>> meme;
    std::string icon;  // of the found notice
    std::string notificationIcon;
    foundation::LanguageDirectory _notificationMessage;
    int clothesId = 0;

    // Records meme `id` as found, saves, re-applies every figure and grants the reward from half
    // the figures on.
    void AddMeme(int id);
    void CheckAll();
    // "Вы нашли: ", "You have found:", "Buldunuz mu: " + name + " " + count + "/ 9".
    static std::string FoundText(const std::string& memeName, int count);

    void Awake() override { instance = this; }
    void Start() override { CheckAll(); }
};

}  // namespace hub
