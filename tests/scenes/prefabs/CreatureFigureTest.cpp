/*
 * Exercises the path from creature JSON to a built figure: reading and refusing descriptions,
 * building them into drawn parts, and falling back to a description derived from an id. The
 * results are judged by walking the built transform tree and collecting the names and colours of
 * its mesh parts, and by searching the test world's log. The fixture is constructed anew for each
 * test, so log and objects do not leak between tests. Within one test the log accumulates until it
 * is cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/platform/Json.h"
#include "foundation/figures/CreatureFigureDescription.h"
#include "foundation/figures/GroundBlob.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/creatures/ZumbrelCatalog.h"

using namespace engine;
using foundation::CreatureFigureDescription;
using scenes::prefabs::CreatureMark;

namespace {

class CreatureFigureTest : public ::testing::Test {
protected:
    // The names of the drawn parts under the figure, and how many distinct colours they show.
    struct Parts {
        // A multiset, because parts may share a name: a figure with two eyes gives a count of 2
        // for "Eye", where a plain set would stop at 1.
        std::multiset<std::string> names;
        int colours = 0;
    };
    // Walks the tree depth first, starting with the figure itself. Objects without a mesh renderer
    // add nothing, but their children are still visited. Colours are compared by exact red, green
    // and blue; alpha is left out, so two parts that differ only in transparency count as one
    // colour.
    Parts PartsOf(GameObject* figure) {
        Parts parts;
        std::set<std::tuple<float, float, float>> colours;
        // A std::function rather than auto, because the lambda calls itself by name.
        std::function<void(Transform*)> walk = [&](Transform* t) {
            if (auto* mesh = t->gameObject()->GetComponent<MeshRenderer>()) {
                parts.names.insert(t->gameObject()->name);
                Color c = mesh->EffectiveColor();
                colours.insert({c.r, c.g, c.b});
            }
            for (Transform* child : t->children()) walk(child);
        };
        walk(figure->transform());
        parts.colours = int(colours.size());
        return parts;
    }
    // Each call creates its own root, so a loop can build many figures without one appearing under
    // another.
    scenes::prefabs::CreatureFigureBuilt Build(const CreatureFigureDescription& d, scenes::prefabs::CreatureFigureStyle style) {
        GameObject* root = tw->CreateGameObject("Creature");
        return scenes::prefabs::BuildCreatureFigure(root->transform(), d, style);
    }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(CreatureFigureTest, EveryCatalogueCreatureHasAFigureThatBuilds) {
    auto figures = foundation::LoadCreatureFigures(zumbrel::ZumbrelCatalog::DefaultFile());
    zumbrel::ZumbrelCatalog catalog = zumbrel::ZumbrelCatalog::Load(zumbrel::ZumbrelCatalog::DefaultFile());
    // Checked after both loads of the same file, so one count covers the figure reader and the
    // catalogue.
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0) << tw.log().Dump();
    // An empty catalogue would run the loop zero times and let the test pass without checking a
    // figure.
    ASSERT_FALSE(catalog.allZumbrels.empty());
    for (const auto& z : catalog.allZumbrels) {
        SCOPED_TRACE(z->id);
        auto it = figures.find(z->id);
        // Fatal, because the lines below dereference the iterator.
        ASSERT_NE(it, figures.end());
        // The rarity is used twice, as the style's step and as the index of its colour, so the
        // colour list needs an entry for each rarity that occurs.
        auto built = Build(it->second, {int(z->rare), catalog.rareColors[size_t(z->rare)], CreatureMark::None});
        Parts parts = PartsOf(built.figure);
        EXPECT_GE(parts.names.size(), 5u);  // not one capsule: body, belly, eyes and more
        EXPECT_GE(parts.colours, 3);
        EXPECT_EQ(int(parts.names.count("Eye")), it->second.eyes);
        // The crown may miss the described size by 15 percent: for a size of 2 it has to lie
        // between 1.7 and 2.3.
        EXPECT_NEAR(built.crown, it->second.size, it->second.size * 0.15f);
    }
}

// Puts one faulty figure beside a good one in the same file. Only the faulty one may be dropped,
// and the log must name both the creature and the exact fault.
TEST_F(CreatureFigureTest, ABadFigureIsRefusedWithAnErrorNamingTheCreature) {
    struct Row {
        const char* figure;
        const char* fault;
    };
    const Row rows[] = {
        {R"({"body": "spiky"})", "unknown body 'spiky'"},
        {R"({"head": 3})", "unknown head '3'"},
        {R"({"eyes": 4})", "eyes must be one of 1, 2, 3"},
        {R"({"legs": 3})", "legs must be one of 0, 2, 4"},
        {R"({"size": 9})", "size must be a number of metres from 0.4 to 4"},
        {R"({"color": [1, 0.5]})", "color must be three numbers from 0 to 1"},
        {R"({"accent": [1, 2, 0]})", "accent must be three numbers from 0 to 1"},
        {R"({"tail": "yes"})", "tail must be true or false"},
        {R"("round")", "the figure is not an object"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.figure);
        // Without this, an error about the same creature from an earlier row would satisfy the
        // check of a later one.
        tw.log().Clear();
        // The row's text is inserted without added quotes, so it has to be valid JSON by itself.
        // The last row is too: it is a string where an object is expected.
        std::string text = std::string(R"({"creatures": [{"id": "good", "figure": {"body": "box"}},
                                                         {"id": "grumblefin", "figure": )") + row.figure + "}]}";
        auto figures = foundation::ReadCreatureFigures(*json::Parse(text), "test.json");
        EXPECT_EQ(figures.count("grumblefin"), 0u);
        // Fatal, because at() below throws when the key is absent.
        ASSERT_EQ(figures.count("good"), 1u);
        EXPECT_EQ(figures.at("good").body, CreatureFigureDescription::Body::Box);
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "\"grumblefin\"")) << tw.log().Dump();
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, row.fault)) << tw.log().Dump();
    }
}

// The gem and aura follow the rarity step, while the glow and crown follow the mark. Step 0 shows
// neither gem nor aura, step 2 the gem alone and step 4 both; the steps between are not pinned
// here.
TEST_F(CreatureFigureTest, RarityAndKindShowOnTheFigure) {
    CreatureFigureDescription d;
    const Color rare{0.2f, 0.5f, 1, 1};
    struct Row {
        const char* name;
        int step;
        CreatureMark mark;
        bool gem, aura, glow, crown;
    };
    const Row rows[] = {
        {"common", 0, CreatureMark::None, false, false, false, false},
        {"rare: a gem over the head", 2, CreatureMark::None, true, false, false, false},
        {"legendary: gem and aura", 4, CreatureMark::None, true, true, false, false},
        {"common mutant: it glows", 0, CreatureMark::Mutant, false, false, true, false},
        {"super mutant: glow and crown", 0, CreatureMark::SuperMutant, false, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto built = Build(d, {row.step, rare, row.mark});
        Parts parts = PartsOf(built.figure);
        EXPECT_EQ(parts.names.count("Rarity Gem") > 0, row.gem);
        EXPECT_EQ(parts.names.count("Rarity Aura") > 0, row.aura);
        EXPECT_EQ(parts.names.count("Mutant Glow") > 0, row.glow);
        // The crown is checked by its exact number of points, the other marks only by their
        // presence.
        EXPECT_EQ(parts.names.count("Crown Point"), row.crown ? 5u : 0u);
        EXPECT_GE(built.top, built.crown);
        EXPECT_NE(built.figure->GetComponent<foundation::GroundBlob>(), nullptr);
    }
}

// Two calls with the same id and size must agree, so the fallback may depend on its arguments but
// not on chance or call order. The size is passed through unchanged, and the eyes stay in the
// range of 1 to 3 that the JSON reader accepts.
TEST_F(CreatureFigureTest, ACreatureWithoutAFigureIsDrawnTheSameFromItsId) {
    CreatureFigureDescription a = scenes::prefabs::FallbackCreatureFigure("mossbeak", 1.5f);
    CreatureFigureDescription b = scenes::prefabs::FallbackCreatureFigure("mossbeak", 1.5f);
    EXPECT_EQ(a.body, b.body);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.size, 1.5f);
    EXPECT_GE(a.eyes, 1);
    EXPECT_LE(a.eyes, 3);
}
