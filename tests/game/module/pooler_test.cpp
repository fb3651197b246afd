// Object pools: fill order and pace, hand-out rules, in-use copies, name lookups and lifetimes.
#include <gtest/gtest.h>

#include "game/module/pooler_container.h"
#include "game/module/pooler_manager.h"
#include "support/harness.h"

namespace {

using game::PoolerContainer;
using game::PoolerObject;

/// Marks copies of the "Leaf" template, so typed pops can be told apart.
class LeafMark : public engine::Component {};

// The first template carries only the pooling component, which lets the lookup by component tell
// it from the leaf.
const engine::Prefab kSpark{"Spark", [](engine::SceneObject& o) { o.AddComponent<PoolerObject>(); }};
const engine::Prefab kLeaf{"Leaf", [](engine::SceneObject& o) {
                               o.AddComponent<PoolerObject>();
                               o.AddComponent<LeafMark>();
                           }};

// Builds pools over two fixed templates, so a pool of size n fills up to 2n copies. Tests then
// watch two things: the children of the parent object, which show the copies that exist, and
// `collection`, which lists the idle ones.
class PoolTest : public ::testing::Test {
protected:
    // The fields are set inside the build callback because filling depends on them from the first
    // copy on. Without `under`, copies become children of the pool's own object.
    PoolerContainer* MakePool(int size, bool sequence, engine::SceneObject* under = nullptr) {
        PoolerContainer* pool = nullptr;
        h.Build([&](engine::Engine& e) {
            pool = e.CreateObject("Pool")->AddComponent<PoolerContainer>();
            pool->prefabs = {&kSpark, &kLeaf};
            pool->poolSize = size;
            pool->sequence = sequence;
            if (under) pool->parent = under;
        });
        return pool;
    }
    static std::vector<std::string> ChildNames(const engine::SceneObject& o) {
        std::vector<std::string> out;
        for (auto* c : o.Children()) out.push_back(c->GetName());
        return out;
    }

    testing_support::Harness h;
};

// Size 5 with two templates makes ten copies. In sequence the templates alternate; otherwise all
// copies of the first are made before the second begins.
TEST_F(PoolTest, FillsOneCopyPerFrameInTheAuthoredOrder) {
    const std::string s = "Spark(Clone)", l = "Leaf(Clone)";
    struct Case {
        bool sequence;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {true, {s, l, s, l, s, l, s, l, s, l}},
        {false, {s, s, s, s, s, l, l, l, l, l}},
    };
    for (const auto& c : cases) {
        PoolerContainer* pool = MakePool(5, c.sequence);
        engine::SceneObject& root = pool->GetObject();
        EXPECT_EQ(root.ChildCount(), 1) << "the first copy is made at once";
        int before = root.ChildCount();
        // Nine copies remain after the first, so twelve frames also show that filling stops at
        // ten.
        for (int frame = 0; frame < 12; ++frame) {
            h.Step();
            EXPECT_LE(root.ChildCount(), before + 1) << "more than one copy in a frame";
            before = root.ChildCount();
        }
        EXPECT_EQ(ChildNames(root), c.order) << "sequence " << c.sequence;
        EXPECT_EQ(pool->collection.size(), 10u);
        for (auto* copy : root.Children()) {
            EXPECT_FALSE(copy->ActiveSelf());
            // Each copy has to know its pool, since it is the copy that reports back when it is
            // switched off.
            EXPECT_EQ(copy->GetComponent<PoolerObject>()->container(), pool);
        }
        h.engine.Destroy(&root);
        h.Step();
    }
}

// Size 0 skips the filling, so the first pop must create a copy. It is in use at once and does not
// appear on the idle list.
TEST_F(PoolTest, PopFromAnEmptyPoolGrowsAndADeactivatedCopyComesBack) {
    PoolerContainer* pool = MakePool(0, false);
    engine::SceneObject* copy = pool->Pop(false);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), &pool->GetObject());
    EXPECT_TRUE(pool->collection.empty());

    // Switching a copy off is all it takes to give it back; no call to the pool is needed.
    copy->SetActive(false);
    EXPECT_EQ(pool->collection.size(), 1u);
    pool->Add(copy->GetComponent<PoolerObject>());  // already idle: no second entry
    EXPECT_EQ(pool->collection.size(), 1u);

    // The returned copy is reused, so the pool still has a single child at the end.
    EXPECT_EQ(pool->Pop(false), copy);
    EXPECT_TRUE(pool->collection.empty());
    pool->Remove(copy->GetComponent<PoolerObject>());  // not idle: nothing to take off
    EXPECT_EQ(pool->GetObject().ChildCount(), 1);
    EXPECT_TRUE(h.log.Problems().empty());
}

// The filled size is 1 x 2 templates = 2. With two idle copies a random pop makes a third, and
// only with more than two idle does it reuse one.
TEST_F(PoolTest, RandomPopTakesAnIdleCopyOnlyBeyondTheFilledSize) {
    PoolerContainer* pool = MakePool(1, true);
    h.Step(3);
    ASSERT_EQ(pool->collection.size(), 2u);
    engine::SceneObject* fresh = pool->Pop(true);  // right after the fill: always a new copy
    EXPECT_EQ(pool->GetObject().ChildCount(), 3);
    // Giving the new copy back brings the idle count to three, just past the limit.
    fresh->SetActive(false);
    ASSERT_EQ(pool->collection.size(), 3u);
    (void)pool->Pop(true);  // three idle, more than 1 x 2: one of them
    EXPECT_EQ(pool->GetObject().ChildCount(), 3);
    EXPECT_EQ(pool->collection.size(), 2u);
}

// A copy can be idle by the pool's list and still in use, because hiding its parent disables it
// without touching its own switch. Pop must skip such a copy, or two users would share it.
TEST_F(PoolTest, AnInUseCopyIsNeverHandedOutTwice) {
    auto* bar = h.engine.CreateObject("ToolBar");
    PoolerContainer* pool = MakePool(0, false, bar);
    engine::SceneObject* inUse = pool->Pop(false);
    ASSERT_NE(inUse, nullptr);

    // Hiding the bar disables the slot too, so it lands on the idle list while still switched on itself.
    bar->SetActive(false);
    EXPECT_EQ(pool->collection.size(), 1u);
    engine::SceneObject* other = pool->Pop(false);
    EXPECT_NE(other, inUse);
    // Popping under the hidden bar repeatedly must not give out the previous copy again either.
    engine::SceneObject* third = pool->Pop(false);
    EXPECT_NE(third, inUse);
    EXPECT_NE(third, other);
    // Showing the bar enables the slots again, and they must leave the idle list.
    bar->SetActive(true);
    EXPECT_TRUE(pool->collection.empty());
    for (int i = 0; i < 3; ++i) EXPECT_NE(pool->Pop(false), inUse);
}

// The copies live under `holder`, so they outlast the pool. After it is gone, switching a copy off
// or destroying one must not reach for the old pool.
TEST_F(PoolTest, APoolDestroyedBeforeItsCopiesLeavesThemHarmless) {
    auto* holder = h.engine.CreateObject("Holder");
    PoolerContainer* pool = MakePool(2, false, holder);
    h.Step(4);
    ASSERT_EQ(holder->ChildCount(), 4);
    engine::SceneObject* handedOut = pool->Pop(false);
    h.engine.Destroy(&pool->GetObject());
    h.Step();
    auto* pooler = handedOut->GetComponent<PoolerObject>();
    // The link to the pool reads null instead of pointing at a destroyed object.
    EXPECT_EQ(pooler->container(), nullptr);
    handedOut->SetActive(false);
    h.engine.Destroy(holder->Child(0));
    h.Step();
    // Four copies minus the destroyed one; this also shows that the earlier pop reused an idle
    // copy.
    EXPECT_EQ(holder->ChildCount(), 3);
    EXPECT_TRUE(h.log.Problems().empty());
}

// A destroyed copy left on the list would be handed out by the next pop as a dead pointer.
TEST_F(PoolTest, ADestroyedCopyLeavesTheIdleList) {
    PoolerContainer* pool = MakePool(0, false);
    engine::SceneObject* copy = pool->Pop(false);
    h.engine.Destroy(copy);
    h.Step();
    EXPECT_TRUE(pool->collection.empty());
    EXPECT_NE(pool->Pop(false), nullptr);
}

TEST_F(PoolTest, NameLookups) {
    PoolerContainer* pool = MakePool(1, false);
    h.Step(2);
    ASSERT_EQ(pool->collection.size(), 2u);
    // Idle names are matched ignoring case by Pop, with case by Check; templates always with case.
    EXPECT_FALSE(pool->Check("spark(clone)"));
    EXPECT_TRUE(pool->Check("Spark(Clone)"));
    // Part of a name is enough for a match.
    EXPECT_TRUE(pool->Check("Lea"));
    EXPECT_FALSE(pool->Check("Rock"));
    engine::SceneObject* spark = pool->Pop("spark(clone)");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetName(), "Spark(Clone)");

    // No idle spark left: the name of a copy finds its template.
    const int before = pool->GetObject().ChildCount();
    // The template "Spark" is found from the longer copy name "Spark(Clone)", and a new copy is
    // made, hence one more child.
    engine::SceneObject* made = pool->Pop(std::string("Spark(Clone)"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pool->GetObject().ChildCount(), before + 1);
    EXPECT_EQ(pool->Pop(std::string("Rock")), nullptr);
    // A typed pop must come from the leaf template, the only one with this component.
    EXPECT_NE(pool->Pop<LeafMark>(false), nullptr);
}

// Each of the two pops logs its own warning; the frame stepped before them adds none, so filling
// without templates is silent.
TEST_F(PoolTest, NoTemplatesHandsOutNothingAndSaysSo) {
    PoolerContainer* pool = nullptr;
    h.Build([&](engine::Engine& e) { pool = e.CreateObject("Empty")->AddComponent<PoolerContainer>(); });
    h.Step();
    EXPECT_EQ(pool->Pop(false), nullptr);
    EXPECT_EQ(pool->Pop(true), nullptr);
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>(2, std::string(game::pooler_texts::kNoTemplates))));
    EXPECT_EQ(pool->GetObject().ChildCount(), 0);
}

// Pool names are matched with case. The lookup by component considers only a pool's first
// template, so the leaf's mark does not find it.
TEST_F(PoolTest, ManagerFindsPoolsByNameAndByTemplateComponent) {
    PoolerContainer* pool = MakePool(1, false);
    h.Step(2);
    auto* manager = h.engine.CreateObject("Pools")->AddComponent<game::PoolerManager>();
    manager->arrPools = {pool};
    EXPECT_EQ(manager->GetPooler("Pool"), pool);
    EXPECT_EQ(manager->GetPooler("pool"), nullptr);
    EXPECT_EQ(manager->GetPooler<PoolerObject>(), pool);
    EXPECT_EQ(manager->GetPooler<LeafMark>(), nullptr);  // the first template is the spark
    EXPECT_NE(manager->Pop("Pool"), nullptr);
    EXPECT_EQ(manager->Pop("Nowhere"), nullptr);
    // The failed GetPooler calls above logged nothing; only the Pop on an unknown pool does.
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{game::pooler_texts::UnknownPool("Nowhere")});
}

}  // namespace
