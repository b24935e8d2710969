// The README's table of button positions stays true: every interface control a script can press
// at the start of the start scene and of each playable mode, at its pixel centre on the 1280x720
// headless screen, as the scene builders place it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "foundation/kit/Page.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "singing_mode/shops/MissingItemShop.h"
#include "singing_mode/shops/SaleStoreSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// The scenes the table covers: the start scene, the hub character's test ground, the playable
// modes, and the first course of each vehicle (the other courses of a vehicle share its layout).
const int kScenes[] = {1, 2, 3, 4, 5, 6, 7, 12, 15, 16, 17, 18, 21, 22};

// The singing mode's shop panels fill with rows later: one sale row and one missed-egg card, built
// by the scene's own row builders into open panels, show where the first of each stands.
void ShowFirstShopRows(testing_support::TestWorld& tw) {
    for (auto* store : tw->FindObjectsOfType<singing::SaleStoreSystem>(true)) {
        if (auto* panel = store->_storePanel.Get()) panel->SetActive(true);
        if (store->_itemPrefab && store->_itemParent) store->_itemPrefab(tw.world(), store->_itemParent.Get());
    }
    for (auto* shop : tw->FindObjectsOfType<singing::MissingItemShop>(true)) {
        if (auto* panel = shop->_shopPanel.Get()) panel->SetActive(true);
        if (shop->_missingItemPrefab && shop->_parent) shop->_missingItemPrefab(tw.world(), shop->_parent.Get());
    }
}

// The Zumbrel scenes' item shop lays its cards out in a row once its page is on screen.
void OpenShopPage(testing_support::TestWorld& tw) {
    if (engine::GameObject* page = tw->Find("ShopPage")) return page->SetActive(true);
    for (auto* page : tw->FindObjectsOfType<foundation::Page>(true))
        if (page->gameObject()->name == "ShopPage") page->gameObject()->SetActive(true);
}

// (scene, control) -> "x y", as the table lists them.
using Table = std::map<std::pair<int, std::string>, std::string>;

// The rows between the table's markers in README.md: | scene | control | x | y |.
Table ReadmeTable() {
    std::ifstream in(std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path().parent_path() / "README.md");
    Table table;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<!-- button table -->") != std::string::npos) inside = true;
        else if (line.find("<!-- end of button table -->") != std::string::npos) inside = false;
        if (!inside || line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
            cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
        }
        if (cells.size() < 4 || cells[0].empty() || !std::isdigit(static_cast<unsigned char>(cells[0][0]))) continue;
        std::string name = cells[1];
        if (name.size() >= 2 && name.front() == '`' && name.back() == '`') name = name.substr(1, name.size() - 2);
        table[{std::stoi(cells[0]), name}] = cells[2] + " " + cells[3];
    }
    return table;
}

// What the scenes place: every control that a pointer can press, those that show later (the use
// button of the prompt, a page's buttons) included.
Table PlacedControls() {
    Table table;
    for (int scene : kScenes) {
        testing_support::TestWorld tw;
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        EXPECT_TRUE(tw->OpenScene(scene));
        // The hub opens its daily reward page, with the claim button, once the gender is chosen
        // (set after the load of the record, before the hub starts).
        if (scene == 2) YG::YG2::saves.playerData.gender = YG::Gender::Man;
        if (scene == 21) ShowFirstShopRows(tw);
        if (scene == 15 || scene == 22) OpenShopPage(tw);
        tw.Step(0.5f);
        for (engine::Selectable* control : tw->FindObjectsOfType<engine::Selectable>(true)) {
            auto* rect = control->gameObject()->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            // A bar in the world that nobody can press (the characters' health bars) is no control.
            const auto* canvas = control->gameObject()->GetComponentInParent<engine::Canvas>(true);
            if (!control->interactable && canvas && canvas->renderMode == engine::RenderMode::WorldSpace) continue;
            engine::Vector3 corners[4];
            rect->GetWorldCorners(corners);
            const int x = int(std::lround((corners[0].x + corners[2].x) * 0.5f));
            const int y = int(std::lround((corners[0].y + corners[2].y) * 0.5f));
            // Two controls of one name are told apart by their order in the scene: "Name #2".
            std::string name = control->gameObject()->name;
            for (int n = 2; table.count({scene, name}); ++n) name = control->gameObject()->name + " #" + std::to_string(n);
            table[{scene, name}] = std::to_string(x) + " " + std::to_string(y);
        }
    }
    return table;
}

TEST(ButtonTableTest, TheReadmeListsEveryControlAtItsPlace) {
    const Table placed = PlacedControls();
    const Table listed = ReadmeTable();
    std::string rows;
    for (const auto& [key, at] : placed) {
        const size_t space = at.find(' ');
        rows += "| " + std::to_string(key.first) + " | `" + key.second + "` | " + at.substr(0, space) + " | " +
                at.substr(space + 1) + " |\n";
    }
    EXPECT_EQ(listed, placed) << "The README's button table should read:\n" << rows;
}

}  // namespace
