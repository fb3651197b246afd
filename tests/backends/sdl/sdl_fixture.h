// A headless desktop backend over a fresh engine, with a captured log and a scratch folder for data and pictures.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backends/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/log.h"

namespace sdl_tests {

inline std::filesystem::path ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() / "farm_sdl_tests" /
               (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

/// Owns the engine, a headless backend over a scratch data folder, and the commands drawn every frame.
class SdlFixture : public ::testing::Test {
protected:
    void SetUp() override { scratch = ScratchDir(); }
    void TearDown() override {
        backend.reset();
        std::filesystem::remove_all(scratch);
    }

    /// Starts the backend; `configure` may change the options first.
    void Open(const std::function<void(engine::sdl::BackendOptions&)>& configure = {}) {
        engine::sdl::BackendOptions o;
        o.headless = true;
        o.dataDir = (scratch / "data").string();
        if (configure) configure(o);
        backend = std::make_unique<engine::sdl::SdlBackend>(engine, o);
        ASSERT_TRUE(backend->Ok());
        engine.AddPhaseHook(engine::Phase::LayoutDraw, [this] {
            for (const auto& c : commands) engine.Draw().Add(c);
        });
    }
    /// One frame with `commands` drawn, then its pixels.
    engine::sdl::Image Render() {
        backend->RunFrame();
        return backend->ReadPixels();
    }

    engine::LogCapture log;
    engine::Engine engine;
    std::filesystem::path scratch;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    std::vector<engine::DrawCommand> commands;
};

inline engine::DrawCommand RectCmd(engine::Rect r, engine::Color c) {
    engine::DrawCommand d;
    d.rect = r;
    d.color = c;
    return d;
}
inline engine::DrawCommand SpriteCmd(std::string name, engine::Rect r, engine::Color c = {1, 1, 1, 1}) {
    engine::DrawCommand d;
    d.kind = engine::DrawCommand::Kind::Sprite;
    d.sprite = std::move(name);
    d.rect = r;
    d.color = c;
    return d;
}
inline engine::DrawCommand TextCmd(std::string text, engine::Rect r, engine::HAlign h = engine::HAlign::Left) {
    engine::DrawCommand d;
    d.kind = engine::DrawCommand::Kind::Text;
    d.rect = r;
    d.halign = h;
    d.valign = engine::VAlign::Top;
    d.runs.push_back({std::move(text), {1, 1, 1, 1}, false, {}, {}});
    return d;
}
/// Near a colour within a rounding step or two per channel.
inline ::testing::AssertionResult Near(engine::sdl::Pixel p, engine::Color c, int tolerance = 3) {
    auto ok = [&](std::uint8_t v, float f) { return std::abs(int(v) - int(std::lround(f * 255))) <= tolerance; };
    if (ok(p.r, c.r) && ok(p.g, c.g) && ok(p.b, c.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(p.r) << "," << int(p.g) << "," << int(p.b) << ") vs ("
                                         << c.r * 255 << "," << c.g * 255 << "," << c.b * 255 << ")";
}

}  // namespace sdl_tests
