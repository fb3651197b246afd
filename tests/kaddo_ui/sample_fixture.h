// The sample scene loaded on the headless harness, with taps at the centre of its widgets.
#pragma once
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "kaddo_ui/kaddo_sample_scene.h"
#include "support/harness.h"

namespace kaddo_sample_testing {

class SampleSceneFixture : public ::testing::Test {
protected:
    explicit SampleSceneFixture(int width = 1280, int height = 720) : h(width, height) {}
    void SetUp() override {
        RegisterKaddoSampleScene(h.engine, 7, "KaddoSample");
        ASSERT_TRUE(h.engine.LoadSceneNow("KaddoSample"));
        h.Step();
        controller = h.engine.FindComponent<KaddoExampleWorldController>();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override { engine::AssetDatabase::Current().Prefabs().Clear(); }
    [[nodiscard]] engine::Rect RectOf(const engine::SceneObject& o) {
        engine::InstallUi(h.engine).LayoutAll();
        return engine::RectTransform::Of(o)->ScreenRect();
    }
    /// A tap at the centre of a widget, through the real pointer path.
    void TapOn(const engine::SceneObject& o) {
        h.Tap(RectOf(o).Center());
        h.Step();
    }
    /// The button bar's button, the screens' own buttons sharing some of its names.
    [[nodiscard]] engine::SceneObject& BarButton(const char* name) const {
        engine::SceneObject* bar = nullptr;
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == "Buttons") bar = o;
        return *bar->Find(name);
    }

    testing_support::Harness h;
    KaddoExampleWorldController* controller = nullptr;
};

}  // namespace kaddo_sample_testing
