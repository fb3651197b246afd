// Inventory costs on a bag as the game fills it: 13 stacks drawn from 40 definitions.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "kaddo/inventory_controller.h"
#include "support/harness.h"

namespace {

using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;

// Times the inventory's add, remove, count and requirement calls, each case on a fresh fixture
// built outside the timed loop. The fixture fills the first Held definitions, so indices 0 to 12
// are stacks the bag has and 13 to 39 are ones it lacks. The indices a case uses decide which path
// through the inventory it measures.
constexpr int Definitions = 40;
constexpr int Held = 13;

/// 40 definitions and a limited bag of 13 holding the first 13 of them.
struct Bag {
    Bag() {
        for (int i = 0; i < Definitions; ++i)
            items.push_back(std::make_unique<InventoryItem>(Torvane::Kaddo::InventoryItemSettings{
                .ItemName = "Crop " + std::to_string(i),
                .Description =
                    "A crop grown on the farm, sold at the shop and asked for in quests (" + std::to_string(i) + ").",
                .MaxAmount = 2'000'000'000}));
        bag = harness.engine.CreateObject("Bag")->AddComponent<InventoryController>();
        bag->SetLimit(false);
        bag->SetCapacity(Held);
        // Half of MaxAmount leaves a billion of room both ways, so a case moving one item at a
        // time neither fills nor empties a stack.
        for (int i = 0; i < Held; ++i) bag->AddItem(items[i].get(), 1'000'000'000);
        // A listener, as the bag screen has one.
        bag->OnAddEvent().AddListener([this](InventoryItem*, int amount) { heard += amount; });
        // Added after the filling, so heard starts at 0 and follows the net change; both listeners
        // hold this, so a Bag must not move.
        bag->OnRemoveEvent().AddListener([this](InventoryItem*, int amount) { heard -= amount; });
    }
    testing_support::Harness harness;
    std::vector<std::unique_ptr<InventoryItem>> items;
    InventoryController* bag = nullptr;
    long long heard = 0;
};

void BM_AddToHeldStack(benchmark::State& state) {
    Bag b;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.bag->AddItem(b.items[i].get(), 1));
        i = (i + 1) % Held;
    }
}
BENCHMARK(BM_AddToHeldStack);

void BM_AddRefusedWhenFull(benchmark::State& state) {
    Bag b;
    int i = Held;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.bag->AddItem(b.items[i].get(), 1));
        // After 39 comes 13 again, so no held definition is offered.
        i = i + 1 == Definitions ? Held : i + 1;
    }
}
BENCHMARK(BM_AddRefusedWhenFull);

void BM_RemoveFromHeldStack(benchmark::State& state) {
    Bag b;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.bag->RemoveItem(b.items[i].get(), 1));
        i = (i + 1) % Held;
    }
}
BENCHMARK(BM_RemoveFromHeldStack);

void BM_NewStackAddedAndRemoved(benchmark::State& state) {
    Bag b;
    // A fourteenth stack has to fit here, unlike in the refused case.
    b.bag->SetLimit(true);
    int i = Held;
    for (auto _ : state) {
        b.bag->AddItem(b.items[i].get(), 3);
        benchmark::DoNotOptimize(b.bag->RemoveItem(b.items[i].get(), 3));
        i = i + 1 == Definitions ? Held : i + 1;
    }
}
BENCHMARK(BM_NewStackAddedAndRemoved);

void BM_CountByIdentifier(benchmark::State& state) {
    Bag b;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.bag->GetItemAmount(b.items[i].get()));
        // Runs over all 40, so 13 lookups in 40 find a stack and 27 find none.
        i = (i + 1) % Definitions;
    }
}
BENCHMARK(BM_CountByIdentifier);

void BM_HasNeededItemsOfThree(benchmark::State& state) {
    Bag b;
    // All three are held in far larger amounts, so no shortage can end the check early.
    std::vector<InventoryItem::ItemAmountInstance> reqs{
        {b.items[2].get(), 3}, {b.items[7].get(), 2}, {b.items[12].get(), 5}};
    for (auto _ : state) benchmark::DoNotOptimize(b.bag->HasNeededItems(reqs));
}
BENCHMARK(BM_HasNeededItemsOfThree);

}  // namespace

BENCHMARK_MAIN();
