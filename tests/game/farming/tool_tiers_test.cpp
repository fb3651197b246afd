// Each tool tier as a player meets it on a tile: the same forage cleared tap by tap with a tool and then with its
// upgrade, and the same soil watered, must take fewer taps or less energy.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "farm_fixture.h"

namespace farm_test {
namespace {

/// What clearing one forage, or one use on bare soil, cost the player.
struct Cost {
    int taps = 0;
    int energy = 0;
    friend bool operator==(const Cost&, const Cost&) = default;
};

/// Taps tile 0 with the selected tool until its forage is gone, from full energy.
Cost Clear(Farm& f, const std::string& forage) {
    TilesController& tile = f.Tile(0);
    tile.SpawnForage(forage);
    f.Level().intEnergy = f.Level().intMaxEnergy;
    Cost cost;
    while (tile.forage() && cost.taps < 50) {
        f.Tap(tile);
        ++cost.taps;
    }
    cost.energy = f.Level().intMaxEnergy - f.Level().intEnergy;
    return cost;
}

/// One tap of the selected tool on bare ground: the hoe tills grass, the can waters tilled soil; from full energy.
Cost OnSoil(Farm& f, STATE ground) {
    TilesController& tile = f.Tile(1);
    tile.SetState(ground);
    f.Level().intEnergy = f.Level().intMaxEnergy;
    f.Tap(tile);
    return {1, f.Level().intMaxEnergy - f.Level().intEnergy};
}

/// Everything a tier does that a player can count: its cost on soil, then per forage of its kind.
std::vector<Cost> Play(const std::string& tool, const std::vector<std::string>& forage, std::string& seen) {
    game::FarmTestScene::Options options = Farm::Quiet();
    options.bag = {{"Hand", 1}, {tool, 1}};
    Farm f(options);
    f.Select(tool);
    const auto* item = Farm::Item(tool);
    std::vector<Cost> costs{Cost{}};
    seen += tool + ":";
    if (item->GetFlag("Hoe") || item->GetFlag("Water")) {
        costs.front() = OnSoil(f, item->GetFlag("Hoe") ? STATE::GRASS : STATE::GROUND);
        seen +=
            " " + std::to_string(costs.front().energy) + " energy a " + (item->GetFlag("Hoe") ? "tilling" : "watering");
    }
    for (const auto& name : forage) {
        costs.push_back(Clear(f, name));
        EXPECT_EQ(f.Tile(0).forage(), nullptr) << tool << " cannot clear " << name;
        seen += " " + name + " " + std::to_string(costs.back().taps) + " taps/" + std::to_string(costs.back().energy) +
                " energy";
    }
    return costs;
}

TEST(ToolTiers, EveryUpgradeClearsSomethingInFewerTapsOrTiresLessWhenPlayed) {
    const game::ItemCatalog& catalog = game::ItemCatalog::Game();
    for (const char* base : {"Hoe", "Watering Can", "Scythe", "Axe", "Pickaxe"}) {
        SCOPED_TRACE(base);
        auto* tool = catalog.As<game::ToolItemController>(base);
        ASSERT_NE(tool, nullptr);
        std::vector<std::string> forage;  // every forage this kind of tool clears
        for (const auto& t : catalog.Forage())
            if (t.toolToHarvest && tool->GetFlag(t.toolToHarvest->Flags().at(1))) forage.push_back(t.name);
        std::string seen;
        std::vector<Cost> before = Play(tool->ItemName(), forage, seen);
        for (auto* next = tool->toolUpgrade; next; next = next->toolUpgrade) {
            SCOPED_TRACE(next->ItemName());
            seen += "; ";
            const std::vector<Cost> after = Play(next->ItemName(), forage, seen);
            bool felt = after.front().energy < before.front().energy;
            for (std::size_t i = 1; i < after.size(); ++i)
                felt = felt || after[i].taps < before[i].taps || after[i].energy < before[i].energy;
            EXPECT_TRUE(felt) << "the upgrade changes nothing a player sees";
            before = after;
        }
        std::printf("%s\n", seen.c_str());
    }
}

}  // namespace
}  // namespace farm_test
