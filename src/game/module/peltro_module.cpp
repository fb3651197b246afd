// Money text in the game's one culture, and the bindable active toggle.
#include "game/module/peltro_module.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/event/authored.h"
#include "engine/text/text.h"

namespace game {

namespace {
std::string DotGroups(std::string grouped) {
    for (char& c : grouped)
        if (c == ',') c = '.';
    return grouped;
}

// The shortest fixed-point text that reads back as the same float; never scientific.
std::string PlainFloatText(float amount) {
    if (std::isnan(amount)) return "NaN";
    if (std::isinf(amount)) return amount > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount, std::chars_format::fixed);
    if (ec != std::errc{}) return engine::text::FixedTwoText(amount);
    return std::string(buffer.data(), end);
}
}  // namespace

std::string PeltroModule::ConvertThousand(int amount) { return DotGroups(engine::text::GroupedText(amount)); }

std::string PeltroModule::ConvertCurency(int amount) {
    if (amount > 999'999'999) return ConvertThousand(amount / 1'000'000) + "M";
    if (amount > 999'999) return ConvertThousand(amount / 1000) + "K";
    return engine::text::IntegerText(amount);
}

std::string PeltroModule::ConvertThousand(float amount) {
    if (!std::isfinite(amount)) return PlainFloatText(amount);
    // "#,##0" takes the nearest whole number; the default rounding mode sends halves to the even neighbour.
    double whole = std::nearbyint(static_cast<double>(amount));
    if (std::fabs(whole) < 9.0e18) return DotGroups(engine::text::GroupedText(static_cast<std::int64_t>(whole)));
    return PlainFloatText(amount);
}

std::string PeltroModule::ConvertCurency(float amount) {
    if (amount > 1'000'000'000.0f) return engine::text::FixedTwoText(amount / 1'000'000.0f) + "M";
    if (amount > 1'000'000.0f) return engine::text::FixedTwoText(amount / 1000.0f) + "K";
    return PlainFloatText(amount);
}

void PeltroModule::ActiveToogler(engine::SceneObject* obj) {
    if (!obj) return;
    obj->SetActive(!obj->ActiveInHierarchy());
}

void PeltroModule::RegisterBindings(engine::BindingRegistry& registry) {
    registry.Register("PeltroModule", "ActiveToogler", &PeltroModule::ActiveToogler);
}

}  // namespace game
