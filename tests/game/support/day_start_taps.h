// Plays a day start of the farm scene through the pointer, as a player taps through its pop-ups.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/run/level_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "support/harness.h"

namespace testing_support {

/// Taps the centre of the shown button called `name` under `root`; false when there is none.
inline bool TapButton(Harness& h, const engine::SceneObject& root, const std::string& name) {
    for (const auto* b : root.GetComponentsInChildren<engine::Button>(false))
        if (b->GetObject().GetName() == name) {
            engine::InstallUi(h.engine).LayoutAll();
            const engine::Rect r = engine::RectTransform::Of(b->GetObject())->ScreenRect();
            h.Tap({r.x + r.width / 2, r.y + r.height / 2});
            return true;
        }
    return false;
}

/// Taps through whatever a day start shows (landlord, rent, day change, quest cards and the villager's lines,
/// news) until it has ended; a fatal failure names what was still shown when it did not.
inline void TapThroughDayStart(Harness& h, const game::LevelManager& level) {
    game::PopUpManager& pops = *game::PopUpManager::instance.Get();
    const engine::SceneObject& quest = game::UIManager::instance->questUI->GetObject();
    for (int guard = 0; guard < 900 && level.IsDayStarting(); ++guard) {
        if (pops.rent->GetObject().ActiveInHierarchy()) {
            TapButton(h, pops.rent->GetObject(), "Ok");
        } else if (pops.objRentInfo->ActiveInHierarchy()) {
            TapButton(h, *pops.objRentInfo.Get(), "Ok");
        } else if (pops.objNextDay->ActiveInHierarchy()) {
            TapButton(h, *pops.objNextDay.Get(), "Ok");
        } else if (quest.ActiveInHierarchy()) {
            // Take the first card, then tap through the villager's lines.
            if (!TapButton(h, quest, "TakeButton")) h.Tap({640, 360});
        } else if (pops.popNews->GetObject().ActiveInHierarchy()) {
            TapButton(h, pops.popNews->GetObject(), "Ok");
        }
        h.Step();
    }
    ASSERT_FALSE(level.IsDayStarting()) << "rent " << pops.rent->GetObject().ActiveSelf() << ", rent amount "
                                        << pops.objRentInfo->ActiveSelf() << ", quest " << quest.ActiveSelf()
                                        << ", news " << pops.popNews->GetObject().ActiveSelf() << ", day change "
                                        << pops.objNextDay->ActiveSelf() << ", gift "
                                        << pops.popGift->GetObject().ActiveSelf();
}

}  // namespace testing_support
