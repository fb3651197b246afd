#include "engine/core/pooled.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Base {
    virtual ~Base() = default;
};

struct Cell : Base, engine::Pooled<Cell> {
    std::int64_t a = 1, b = 2, c = 3;
};

// Larger than the pooled class, so its memory must come from (and go back to) the ordinary heap.
struct BigCell : Cell {
    std::int64_t more[16] = {};
};

TEST(Pooled, ObjectsMadeAmongOthersSitSideBySideAndFreedPlacesAreReused) {
    std::vector<std::unique_ptr<Base>> cells;
    std::vector<std::unique_ptr<std::int64_t[]>> between;
    for (int i = 0; i < 8; ++i) {
        cells.push_back(std::make_unique<Cell>());
        between.push_back(std::make_unique<std::int64_t[]>(100));
    }
    // Eight in a row fit one block of 64, handed out from its start.
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_EQ(
            reinterpret_cast<std::uintptr_t>(cells[i].get()) - reinterpret_cast<std::uintptr_t>(cells[i - 1].get()),
            sizeof(Cell));

    const void* third = cells[3].get();
    cells[3].reset();
    cells[3] = std::make_unique<Cell>();
    EXPECT_EQ(cells[3].get(), third);
    EXPECT_EQ(static_cast<Cell*>(cells[3].get())->c, 3) << "a reused place is constructed anew";
}

TEST(Pooled, ADerivedClassAndDeletionThroughTheBaseUseTheOrdinaryHeap) {
    std::unique_ptr<Base> big = std::make_unique<BigCell>();
    auto* b = static_cast<BigCell*>(big.get());
    b->more[15] = 7;
    EXPECT_EQ(b->more[15], 7);
    big.reset();  // a sized delete of the wrong size into the pool would be reported by the sanitizer builds

    // Blocks are made as they are needed; a hundred cells need two.
    std::vector<std::unique_ptr<Cell>> many;
    for (int i = 0; i < 100; ++i) many.push_back(std::make_unique<Cell>());
    for (auto& c : many) EXPECT_EQ(c->a + c->b, 3);
}

#ifdef ENGINE_POOLED_ASAN
TEST(Pooled, AFreedPlaceIsPoisonedUntilHandedOutAgain) {
    auto cell = std::make_unique<Cell>();
    Cell* raw = cell.get();
    EXPECT_FALSE(__asan_address_is_poisoned(raw));
    cell.reset();
    EXPECT_TRUE(__asan_address_is_poisoned(raw)) << "a use after free must still be caught";
    cell = std::make_unique<Cell>();
    EXPECT_EQ(cell.get(), raw);
    EXPECT_FALSE(__asan_address_is_poisoned(raw));
}
#endif

}  // namespace
