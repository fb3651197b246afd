// The composition root: reads the options, registers the scenes and hands the engine to the desktop loop.
#include <cmath>
#include <cstdio>

#include "backends/sdl/desktop.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"

namespace {

/// A stand-in title scene until the game's own scenes are registered: shows each kind of draw command.
class DemoScene final : public engine::Component {
protected:
    void OnEnable() override {
        hook_ = GetObject().GetEngine().AddPhaseHook(engine::Phase::LayoutDraw, [this] { Draw(); });
    }
    void OnDisable() override { GetObject().GetEngine().RemovePhaseHook(hook_); }

private:
    void Draw() {
        engine::Engine& e = GetObject().GetEngine();
        engine::DrawList& d = e.Draw();
        const auto w = static_cast<float>(e.Screen().width);
        const auto h = static_cast<float>(e.Screen().height);
        const auto t = static_cast<float>(e.Time().time);
        d.FillRect({0, 0, w, h}, {0.36f, 0.55f, 0.3f, 1});
        d.FillRect({40, h - 140, 300, 100}, {0.85f, 0.2f, 0.2f, 1});

        const char* tiles[] = {"grass", "tilled", "watered", "sprout", "withered", "berry"};
        for (int i = 0; i < 6; ++i) {
            engine::DrawCommand s;
            s.kind = engine::DrawCommand::Kind::Sprite;
            s.sprite = tiles[i];
            s.rect = {40.0f + static_cast<float>(i) * 110, h / 2 - 50, 100, 100};
            if (i == 5) s.rotation = t * 45;
            d.Add(s);
        }
        engine::DrawCommand bar;
        bar.kind = engine::DrawCommand::Kind::Sprite;
        bar.sprite = "progress";
        bar.rect = {40, 60, 400, 30};
        bar.fill = 0.5f + 0.5f * std::sin(t);
        d.Add(bar);
        engine::DrawCommand frame;
        frame.rect = {36, 56, 408, 38};
        frame.outline = true;
        d.Add(frame);

        engine::DrawCommand text;
        text.kind = engine::DrawCommand::Kind::Text;
        text.rect = {w - 520, h - 260, 480, 220};
        text.fontSize = 28;
        text.halign = engine::HAlign::Right;
        text.valign = engine::VAlign::Top;
        text.runs = {{"Farm ", {1, 1, 1, 1}, true, {}, {}},
                     {"", {1, 1, 1, 1}, false, "coin", {}},
                     {" 120\n", {1, 0.85f, 0.2f, 1}, true, {}, {}},
                     {"Click anywhere: a sound plays and the marker follows the pointer while held.", {1, 1, 1, 1}, false, {}, {}}};
        d.Add(text);

        const engine::PointerState& p = e.Pointer();
        if (p.down) engine::AudioOutput::Current().Play("click", 1, 1, false);
        if (p.held) d.FillRect({p.position.x - 8, p.position.y - 8, 16, 16}, {1, 1, 0, 1});
    }
    int hook_ = 0;
};

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(0, "Title", [](engine::Engine& e) { e.CreateObject("Demo")->AddComponent<DemoScene>(); });
}

}  // namespace

int main(int argc, char** argv) {
    const engine::sdl::ParsedArgs parsed = engine::sdl::ParseDesktopArgs(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "farm: %s\n%s", parsed.error.c_str(), engine::sdl::kUsage);
        return 2;
    }
    engine::sdl::ApplyEarlyOptions(*parsed.options);
    engine::Engine engine;
    RegisterScenes(engine);
    return engine::sdl::RunDesktop(engine, *parsed.options);
}
