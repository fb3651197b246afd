// Screen controls: press, release and click reach the topmost control that takes pointer hits.
#include <functional>

#include <gtest/gtest.h>

#include "ui_fixture.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::Recorder;

namespace {

struct Scene {
    SceneObject* canvas;
    SceneObject* button;
    Button* buttonComp;
    std::vector<std::string> log;
};

struct Case {
    const char* name;
    Vec2 press;
    Vec2 release;
    std::function<void(testing_support::Harness&, Scene&)> setup;
    std::vector<std::string> expected;
};

// The button spans x 100 to 300 and y 100 to 200, its label x 110 to 160 and y 110 to 130. So this
// point hits the button clear of the label, the next one hits the label, and the third lies
// outside the button and the cover.
const Vec2 kOnButton{150, 150};
const Vec2 kOnLabel{120, 120};
const Vec2 kOutside{900, 600};
const std::vector<std::string> kFullTap = {"Btn:down", "Btn:up", "Btn:click", "Btn:onClick"};

// Spans 50 to 450 by 50 to 350, the whole button. Being created last under its parent, it lies
// above earlier siblings; the image is returned so a case can turn its hits off.
Image* Cover(testing_support::Harness& h, SceneObject* parent) {
    return MakeImage(h.engine, parent, "Cover", {50, 50, 400, 300});
}

TEST(ScreenPointer, PressReleaseClickTable) {
    // A null setup leaves the scene as built. The Btn entries for down, up and click come from the
    // recorder beside the button, so they still appear when the button itself is disabled or not
    // interactable; what goes missing then is the onClick entry.
    const std::vector<Case> cases = {
        {"tap on the button", kOnButton, kOnButton, nullptr, kFullTap},
        {"a tap on a child label reaches the button", kOnLabel, kOnLabel, nullptr, kFullTap},
        {"released elsewhere: the release still goes to the pressed control, no click",
         kOnButton,
         kOutside,
         nullptr,
         {"Btn:down", "Btn:up"}},
        {"pressed elsewhere and released on the button: nothing", kOutside, kOnButton, nullptr, {}},
        {"not interactable: handlers hear it, no click event",
         kOnButton,
         kOnButton,
         [](testing_support::Harness&, Scene& s) { s.buttonComp->interactable = false; },
         {"Btn:down", "Btn:up", "Btn:click"}},
        {"button component disabled: it takes no tap",
         kOnButton,
         kOnButton,
         [](testing_support::Harness&, Scene& s) { s.buttonComp->SetEnabled(false); },
         {"Btn:down", "Btn:up", "Btn:click"}},
        {"covered by a later sibling that takes hits",
         kOnButton,
         kOnButton,
         [](testing_support::Harness& h, Scene& s) { Cover(h, s.canvas); },
         {}},
        {"a cover without pointer hits lets it through", kOnButton, kOnButton,
         [](testing_support::Harness& h, Scene& s) { Cover(h, s.canvas)->raycastTarget = false; }, kFullTap},
        {"a cover in a group that does not block lets it through", kOnButton, kOnButton,
         [](testing_support::Harness& h, Scene& s) {
             auto* group = ui_test::MakeWidget(h.engine, s.canvas, "Group", {0, 0, 1280, 720});
             group->AddComponent<GroupFade>()->blocksRaycasts = false;
             Cover(h, group);
         },
         kFullTap},
        {"a group that is not interactable stops the click event",
         kOnButton,
         kOnButton,
         [](testing_support::Harness&, Scene& s) { s.button->AddComponent<GroupFade>()->interactable = false; },
         {"Btn:down", "Btn:up", "Btn:click"}},
        {"an inactive button takes nothing",
         kOnButton,
         kOnButton,
         [](testing_support::Harness&, Scene& s) { s.button->SetActive(false); },
         {}},
        {"a cover on a canvas sorted below does not hide it", kOnButton, kOnButton,
         [](testing_support::Harness& h, Scene&) { Cover(h, MakeCanvas(h.engine, -1)); }, kFullTap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::Harness h;
        Scene s;
        s.canvas = MakeCanvas(h.engine);
        Image* img = MakeImage(h.engine, s.canvas, "Btn", {100, 100, 200, 100});
        s.button = &img->GetObject();
        s.button->AddComponent<Recorder>(s.log, "Btn");
        s.buttonComp = s.button->AddComponent<Button>();
        s.buttonComp->onClick.AddListener([&s] { s.log.push_back("Btn:onClick"); });
        ui_test::MakeWidget(h.engine, s.button, "Label", {10, 10, 50, 20})->AddComponent<Text>()->SetText("Go");
        // Runs once the button and label exist, which puts added covers above them. The check is
        // needed because calling an empty std::function throws.
        if (c.setup) c.setup(h, s);
        h.Step();
        // Press, move and release get a frame each, so the release is judged at the new position
        // and goes to the control remembered from the press.
        h.Press(c.press);
        h.Step();
        h.MoveTo(c.release);
        h.Step();
        h.Release();
        h.Step();
        EXPECT_EQ(s.log, c.expected);
        EXPECT_TRUE(h.log.Problems().empty());
    }
}

TEST(ScreenPointer, ReleaseHandlersSeeTheReleaseBeforeTheClick) {
    // A press relay's release must land before the button's click listeners run.
    testing_support::Harness h;
    auto* canvas = MakeCanvas(h.engine);
    auto* obj = &MakeImage(h.engine, canvas, "Slot", {0, 0, 100, 100})->GetObject();
    bool held = false;
    std::vector<bool> heldAtClick;
    // held points at the test's local flag: set on press, cleared on release, and read by the
    // click listener.
    struct Relay final : Component, PointerDownHandler, PointerUpHandler {
        bool* held;
        explicit Relay(bool* h) : held(h) {}
        void OnPointerDown(const PointerEventData&) override { *held = true; }
        void OnPointerUp(const PointerEventData&) override { *held = false; }
    };
    auto* button = obj->AddComponent<Button>();
    // Added after the button, so the expected order cannot come from the relay standing first
    // among the components.
    obj->AddComponent<Relay>(&held);
    button->onClick.AddListener([&] { heldAtClick.push_back(held); });
    h.Tap({50, 50});
    // One entry, false: a single click, with the flag already cleared when the listener ran.
    EXPECT_EQ(heldAtClick, std::vector<bool>{false});
}

TEST(ScreenPointer, PointerOverUiFollowsPointerHits) {
    testing_support::Harness h;
    auto* canvas = MakeCanvas(h.engine);
    Image* img = MakeImage(h.engine, canvas, "Panel", {0, 0, 100, 100});
    h.MoveTo({50, 50});
    h.Step();
    EXPECT_TRUE(IsPointerOverUi());
    // The pointer stays where it is; the next frame must notice the change in the target by
    // itself.
    img->raycastTarget = false;
    h.Step();
    EXPECT_FALSE(IsPointerOverUi());
    img->raycastTarget = true;
    h.MoveTo({500, 500});
    h.Step();
    EXPECT_FALSE(IsPointerOverUi());
}

TEST(InputField, TypedTextEditsTheFocusedFieldAndListenersSettle) {
    testing_support::Harness h;
    auto* canvas = MakeCanvas(h.engine);
    auto* obj = ui_test::MakeWidget(h.engine, canvas, "Amount", {0, 0, 200, 50});
    obj->AddComponent<Image>();
    auto* field = obj->AddComponent<InputField>();
    auto* label = ui_test::MakeWidget(h.engine, obj, "Text", {0, 0, 200, 50})->AddComponent<Text>();
    field->textComponent = label;
    std::vector<std::string> changes, ends;
    // A listener that rewrites the text as digits + "x", keeping two digits, as amount fields do.
    field->onValueChanged.AddListener([&](std::string v) {
        changes.push_back(v);
        std::string digits;
        for (char ch : v)
            if (ch >= '0' && ch <= '9') digits += ch;
        if (digits.size() >= 3) digits.resize(2);
        // Sets the text from inside its own notification, which calls the listener again. It ends
        // because setting an equal text raises no change: 1 becomes 1x, the second call sets 1x
        // again and nothing follows.
        field->SetText(digits + "x");
    });
    field->onEndEdit.AddListener([&](std::string v) { ends.push_back(v); });

    PushTextInput(h.engine, "7");  // not focused yet: dropped
    h.Step();
    EXPECT_EQ(field->GetText(), "");
    h.Tap({10, 10});
    ASSERT_TRUE(field->IsFocused());
    // The three characters are queued before one step and still handled singly, each with its
    // rewrite: after 12x the 3 gives 12x3, whose digits 123 are cut to 12. That makes two changes
    // per character, six in total.
    for (const char* t : {"1", "2", "3"}) PushTextInput(h.engine, t);
    h.Step();
    EXPECT_EQ(field->GetText(), "12x");
    EXPECT_EQ(label->GetText(), "12x");
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "1x", "1x2", "12x", "12x3", "12x"}));
    PushTextKey(h.engine, TextKey::Enter);
    h.Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"12x"});
    // The count stays at six because this setter skips the listeners; with them, 5x would have
    // been recorded.
    field->SetTextWithoutNotify("5x");
    EXPECT_EQ(changes.size(), 6u);
}

TEST(MaterialValues, CopiesKeepTheirOwnValues) {
    testing_support::Harness h;
    auto* a = h.engine.CreateObject("A")->AddComponent<MaterialValues>();
    a->SetFloat("_Active", 1);
    auto* b = h.engine.CreateObject("B")->AddComponent<MaterialValues>();
    b->CopyFrom(*a);
    // Changed after the copy, so a store shared by both objects would show up in a's values.
    b->SetFloat("_Active", 0);
    b->SetVector("_Randomizer", {12, -300, 0, 0});
    EXPECT_EQ(a->GetFloat("_Active"), 1);
    EXPECT_FALSE(a->HasValue("_Randomizer"));
    EXPECT_EQ(b->GetVector("_Randomizer"), (Vec4{12, -300, 0, 0}));
    // The second argument is the fallback returned for a value that was not set.
    EXPECT_EQ(b->GetFloat("_Progress", -1), -1);
}

}  // namespace
