// One timed build of a build queue: the item's identifier, the seconds left and the seconds it takes in all.
#pragma once
#include <memory>
#include <string>

namespace Torvane::Kaddo {

class InventoryItem;

/// The engine's text of a definition: its asset name (the item name when none was authored) and its type in brackets.
[[nodiscard]] std::string ObjectText(const InventoryItem* item);

/// The shortest float text that reads back to the same value, with "." as decimal point ("10", "2.5").
[[nodiscard]] std::string FloatText(float value);

/// A build owns nothing but its countdown; the queue lists it and screens may keep it after it is collected,
/// so builds are shared and compared by identity.
class Build {
public:
    Build(int id, float neededTime) : m_ItemID(id), m_Time(neededTime), m_NeededTime(neededTime) {}
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;

    [[nodiscard]] static std::shared_ptr<Build> Create(int id, float neededTime) {
        return std::make_shared<Build>(id, neededTime);
    }

    [[nodiscard]] int ItemID() const { return m_ItemID; }
    [[nodiscard]] float Time() const { return m_Time; }  ///< seconds left, never below 0 once it has counted down
    [[nodiscard]] float NeededTime() const { return m_NeededTime; }

    /// 1 - Time / NeededTime, or 1 when the build takes no time.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] bool IsFinished() const { return m_Time <= 0; }
    /// The registry's item with this identifier, or none.
    [[nodiscard]] InventoryItem* BuildItem() const;

    /// Counts down by the frame time; logs the finishing line in the frame the countdown reaches 0.
    void AdvanceProgress();
    void AdvanceProgress(float deltaTime);

    /// "name - buildtimes" with the item's whole build time (looked up every time); "ID n" when it does not resolve.
    [[nodiscard]] std::string ToString() const;

private:
    int m_ItemID;
    float m_Time;
    float m_NeededTime;
};

}  // namespace Torvane::Kaddo
