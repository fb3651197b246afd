// The tutorial's marks as laid out on screen, at two window sizes: in every step no step panel, arrow or outline
// lies on a label of the screen under it, and neither the panel nor an arrow lies on a target it points at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/tutorial/tutorial_marks.h"
#include "screen_states.h"

namespace {

using engine::Rect;

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Placed {
    std::string name;
    Rect rect;
};

/// The shown, non-empty labels under `root` with their screen rectangles.
std::vector<Placed> LabelsUnder(const engine::SceneObject& root) {
    std::vector<Placed> out;
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>(false))
        if (!text->GetText().empty())
            out.push_back({text->GetObject().GetName() + " \"" + text->GetText() + "\"",
                           engine::RectTransform::Of(text->GetObject())->ScreenRect()});
    return out;
}

/// The labels a player reads under the lesson: those of an open panel, else those of the head-up display.
std::vector<Placed> LabelsInSight(const screen_states::Stage& s) {
    for (const auto& held : game::UIManager::instance->arrPanels)
        if (const engine::SceneObject* panel = held.Get(); panel && panel->ActiveInHierarchy())
            return LabelsUnder(*panel);
    return LabelsUnder(*s.scene.layers.hud.Get());
}

/// The shown objects of that name under `root`, with their screen rectangles.
std::vector<Placed> Shown(const engine::SceneObject& root, const std::string& name) {
    std::vector<Placed> out;
    for (const engine::SceneObject* o : root.GetEngine().AllObjects()) {
        if (o->GetName() != name || !o->ActiveInHierarchy()) continue;
        for (const engine::SceneObject* p = o->Parent(); p; p = p->Parent())
            if (p == &root) {
                out.push_back({name, engine::RectTransform::Of(*o)->ScreenRect()});
                break;
            }
    }
    return out;
}

void ExpectClear(const std::vector<Placed>& pieces, const std::vector<Placed>& others, const std::string& what) {
    for (const Placed& piece : pieces)
        for (const Placed& other : others)
            EXPECT_FALSE(Overlaps(piece.rect, other.rect)) << piece.name << " lies on " << what << " " << other.name;
}

TEST(TutorialLayout, NoPanelArrowOrOutlineCoversALabelOrWhatItPointsAt) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{1600, 900}})
        for (const screen_states::Row& row : screen_states::Rows()) {
            if (!row.isTutorial) continue;
            SCOPED_TRACE(row.name + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
            screen_states::Played p(row, size.width, size.height);
            row.enter(p.stage);
            // The bars as the bag's first change leaves them: the seed bar's hint shows while seeds are held.
            game::UIManager::instance->RefreshInventoryTools();
            p.h.Step(30);  // the panel and the arrows settle where they stay
            engine::InstallUi(p.h.engine).LayoutAll();
            game::TutorialManager& lesson = *game::TutorialManager::instance.Get();
            ASSERT_LT(static_cast<std::size_t>(lesson.intState()), lesson.arrTutorial.size());
            const engine::SceneObject& step =
                lesson.arrTutorial[static_cast<std::size_t>(lesson.intState())]->GetObject();
            const auto* marks = step.GetComponent<game::TutorialMarks>();
            ASSERT_NE(marks, nullptr);

            const engine::SceneObject* panelObject = step.Find("Panel");
            ASSERT_NE(panelObject, nullptr);
            const std::vector<Placed> panel = {
                {"the step's panel", engine::RectTransform::Of(*panelObject)->ScreenRect()}};
            std::vector<Placed> targets, offPanel;
            for (const auto& marked : marks->MarkedTargets()) {
                const std::string name = marked.widget ? marked.widget->GetName() : "a tile";
                targets.push_back({name, marked.screen});
                bool onPanel = false;
                for (const engine::SceneObject* o = marked.widget; o; o = o->Parent())
                    onPanel = onPanel || o == panelObject;
                if (!onPanel) offPanel.push_back({name, marked.screen});
            }
            EXPECT_FALSE(targets.empty()) << "every step marks what it asks for";
            const std::vector<Placed> labels = LabelsInSight(p.stage);
            std::vector<Placed> edges;
            for (const char* edge : {"Top", "Bottom", "Left", "Right"})
                for (const Placed& e : Shown(step, edge))
                    edges.push_back({std::string("an outline's ") + edge, e.rect});
            const std::vector<Placed> arrows = Shown(step, "Arrow");

            ExpectClear(panel, labels, "the label");
            ExpectClear(panel, offPanel, "its target");
            ExpectClear(arrows, labels, "the label");
            ExpectClear(arrows, LabelsUnder(*panelObject), "the panel's label");
            ExpectClear(arrows, targets, "the target");
            ExpectClear(edges, labels, "the label");
        }
}

}  // namespace
