// The per-engine widget system: layout and drawing of canvases, pointer dispatch to screen controls,
// the text input queue, and the question whether the pointer is over a widget.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/widgets.h"

namespace engine {

class WorldSystem;

/// Owns the registered canvases, the press in progress and the text input queue of one engine. It lives
/// on a hidden kept object, so it goes on across scene loads and ends with its engine.
class UiSystem final : public Component {
public:
    UiSystem() = default;
    ~UiSystem() override;

    /// The engine's widget system, or none when it was never installed.
    [[nodiscard]] static UiSystem* Find(Engine& engine);

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);

    /// Lays out every canvas (the frame does this before drawing; tests and rebuilds may call it).
    void LayoutAll();
    /// Lays out and draws every canvas, by sort order, each in sibling order with its group fades applied.
    void DrawAll(DrawList& list);
    /// The topmost graphic that takes pointer hits at a screen point, after a fresh layout.
    [[nodiscard]] Graphic* HitTest(Vec2 screen);
    /// Whether the pointer is over a widget that takes pointer hits this frame.
    [[nodiscard]] bool IsPointerOverUi() { return PointerHit() != nullptr; }
    /// The topmost widget taking pointer hits under this frame's pointer, worked out once a frame.
    [[nodiscard]] Graphic* PointerHit();

    /// Press, then release, then click, as the frame's screen-pointer step does them.
    void DispatchPointer();
    [[nodiscard]] const PointerEventData& LastPointerEvent() const { return data_; }

    void PushTextInput(TextInputEvent input) { textQueue_.push_back(std::move(input)); }
    [[nodiscard]] InputField* FocusedField() const { return focused_.Get(); }
    void SetFocusedField(InputField* field);

    [[nodiscard]] WorldSystem& World() const { return *world_; }

protected:
    void OnDestroy() override;

private:
    friend UiSystem& InstallUi(Engine& engine);
    enum class Pass { Layout, Draw, Hit };
    void RunPass(Pass pass, DrawList* list, Vec2 point);
    void SortCanvases();
    void RemoveHooks();

    Engine* engine_ = nullptr;
    WorldSystem* world_ = nullptr;  ///< on the same object
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<int> hooks_;
    PointerEventData data_;
    Handle<SceneObject> clickTarget_;
    Handle<InputField> focused_;
    std::vector<TextInputEvent> textQueue_;
    std::vector<TextInputEvent> textScratch_;
    Graphic* hit_ = nullptr;  ///< scratch of the hit pass
    long long overUiFrame_ = -1;
    Handle<Graphic> overUi_;
};

/// Installs the widget and world systems on an engine once and returns the widget system; later calls
/// return the same one. Canvases, sprites, colliders and cameras install it when they are enabled.
UiSystem& InstallUi(Engine& engine);

/// Whether the current engine's pointer is over a widget that takes pointer hits.
[[nodiscard]] bool IsPointerOverUi();
/// The topmost widget taking pointer hits under the current engine's pointer; none without one.
[[nodiscard]] Graphic* PointerHit();

/// Feeds typed text (UTF-8) to the focused input field; backends call these from their key events.
void PushTextInput(Engine& engine, std::string text);
void PushTextKey(Engine& engine, TextKey key);

}  // namespace engine
