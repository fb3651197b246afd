// What a tutorial step waits for, marked plainly: a pulsing frame on its tiles in the world, an outline and an
// arrow on its slots and buttons, and the step's panel moved where it covers none of them.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/world.h"

namespace game {

class TilesController;

/// One thing a step asks the player to tap: a tile in the world or a widget on screen.
struct TutorialTarget {
    engine::Handle<TilesController> tile;          ///< a world target, or else
    std::function<engine::SceneObject*()> widget;  ///< a screen target, looked up every frame (bar slots move)
    std::function<bool()> isDone;                  ///< empty: never done; a done target is no longer marked
    enum class Arrow { None, Above, Left };
    Arrow arrow = Arrow::Above;  ///< where its arrow points from; none for a button on the
                                 ///< step's own panel
};

/// A part of a step: its targets are marked until `isDone` holds, then the next part's are. Going back (the
/// player put the tool away) brings the earlier part's marks back.
struct TutorialStage {
    std::vector<TutorialTarget> targets;
    std::function<bool()> isDone;  ///< empty: the last part
};

/// Owns the marks of one step and where its panel stands; sits on the step's object, so it marks only while the
/// step is shown.
class TutorialMarks : public engine::Component {
public:
    TutorialMarks() = default;
    TutorialMarks(const TutorialMarks&) = delete;
    TutorialMarks& operator=(const TutorialMarks&) = delete;

    std::vector<TutorialStage> arrStages;
    engine::Handle<engine::RectTransform> banner;  ///< the step's panel
    std::vector<engine::Vec2> arrBannerPositions;  ///< its anchored positions by preference; the first clear of
                                                   ///< every marked target wins
    engine::Handle<engine::Camera> camera;         ///< projects the world targets
    std::vector<engine::Handle<engine::SceneObject>> arrKeepClear;  ///< screens whose shown texts the panel and
                                                                    ///< the arrows stay off where they can

    /// Makes the mark objects of every target (a frame under each tile, an outline and an arrow under this
    /// object); the builder calls it once the stages are set.
    void AddMarks();

    /// Index of the part whose targets are marked now.
    [[nodiscard]] std::size_t CurrentStage() const;
    /// A target marked now: where it is on screen, and its widget (none for a tile).
    struct Marked {
        engine::Rect screen;
        engine::SceneObject* widget = nullptr;
    };
    /// The targets marked now, in order: what the player is asked to tap.
    [[nodiscard]] std::vector<Marked> MarkedTargets() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Mark {
        std::size_t stage = 0;
        std::size_t target = 0;
        engine::Handle<engine::SceneObject> object;  ///< a tile's frame or a widget's outline
        engine::Handle<engine::SceneObject> arrow;
    };
    [[nodiscard]] const TutorialTarget& TargetOf(const Mark& mark) const {
        return arrStages[mark.stage].targets[mark.target];
    }
    [[nodiscard]] bool IsMarked(const Mark& mark, std::size_t stage) const;
    [[nodiscard]] bool OnBanner(const TutorialTarget& target) const;
    [[nodiscard]] bool ScreenRectOf(const TutorialTarget& target, engine::Rect& out) const;
    /// Sizes the outline; the arrow takes its preferred side, else the other one, clear of `avoid` and on screen,
    /// and is left out when neither is.
    void PlaceWidgetMark(const Mark& mark, const engine::Rect& screen, float pulse,
                         const std::vector<engine::Rect>& avoid) const;
    void PlaceBanner(const std::vector<engine::Rect>& marked, const std::vector<engine::Rect>& texts) const;
    /// Where the shown, non-empty texts of the keep-clear screens lie on screen.
    [[nodiscard]] std::vector<engine::Rect> TextsToKeepClear() const;

    std::vector<Mark> marks_;
};

}  // namespace game
