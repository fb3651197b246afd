// Builds: progress, the per-frame countdown, the text and the item's object text.
#include "kaddo/build.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

#include "engine/log.h"
#include "engine/time.h"
#include "kaddo/framework_texts.h"
#include "kaddo/inventory_item.h"
#include "kaddo/kaddo_controller.h"

namespace Torvane::Kaddo {
namespace {

/// The class name of a definition without its namespaces ("InventoryItem", or a game kind's own class).
std::string TypeName(const InventoryItem& item) {
    const char* mangled = typeid(item).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace

std::string ObjectText(const InventoryItem* item) {
    if (!item) return {};
    const std::string& asset = item->AssetName().empty() ? item->ItemName() : item->AssetName();
    return asset + " (" + TypeName(*item) + ")";
}

std::string FloatText(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string{};
}

float Build::Progress() const { return m_NeededTime == 0 ? 1.0f : 1.0f - m_Time / m_NeededTime; }

InventoryItem* Build::BuildItem() const {
    KaddoController* registry = KaddoController::Instance();
    return registry ? registry->GetItemById(m_ItemID) : nullptr;
}

void Build::AdvanceProgress() { AdvanceProgress(engine::Time::DeltaTime()); }

void Build::AdvanceProgress(float deltaTime) {
    if (m_Time <= 0) return;
    const float left = m_Time - deltaTime;
    // "!(left > 0)" also catches NaN, so a broken frame time finishes the build rather than freezing it.
    m_Time = !(left > 0) ? 0.0f : (left > std::numeric_limits<float>::max() ? std::numeric_limits<float>::max() : left);
    if (m_Time == 0) engine::Log::Info(std::string(texts::FinishedItemBuild) + ToString());
}

std::string Build::ToString() const {
    const InventoryItem* item = BuildItem();
    if (!item) return "ID " + std::to_string(m_ItemID);
    return item->ItemName() + " - " + FloatText(item->BuildTime()) + "s";
}

}  // namespace Torvane::Kaddo
