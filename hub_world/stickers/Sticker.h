// Sticker: one sticker of the hub's list (data/hub/stickers.json): its picture, and its price in a
// currency (0 or less: free). `id` is the sticker's place in the list, the number saved with a spot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/wallets/ValueType.h"

namespace hub {

struct Sticker {
    int id = 0;
    std::string stickerImg;  // sprite name
    foundation::ValueType valueType = foundation::ValueType::Coin;
    int price = 0;
    engine::Color color{1, 1, 1, 1};  // what the picture is painted in

    bool IsFree() const { return price <= 0; }
};

// The list from its file; an entry whose "id" is not its place, or that is broken, is reported
// with the file and ends the list there.
std::vector<Sticker> LoadStickers(std::string_view json, std::string_view sourceName);
std::vector<Sticker> LoadDefaultStickers();

}  // namespace hub
