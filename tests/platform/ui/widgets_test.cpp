/*
 * Builds small widget trees on a 1280 by 720 canvas and works them through Hands or raw touch
 * events, as a player would with mouse, finger, keyboard or gamepad. Buttons made by the fixture
 * add their name to `clicks`, so one string shows which were clicked and in what order. Layout and
 * painting are checked directly through Ui.
 */
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/focus_layer.h"
#include "platform/ui/widgets/joystick.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_field.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace gravlin {
namespace {

/// A canvas whose units are the pixels of the 1280 by 720 screen.
class Widgets : public EngineTest {
protected:
    Widgets() { canvas.Add<Canvas>().referenceSize = {1280, 720}; }

    static UiRect& AddRect(SceneObject& parent, std::string name, Vec2 size = {}, Flow flow = Flow::None) {
        auto& rect = parent.AddChild(std::move(name)).Add<UiRect>();
        rect.size = size;
        rect.flow = flow;
        return rect;
    }

    // A widget that is not pinned lies in the middle of its canvas, around 640, 360; several tests
    // click there without looking the widget up.
    template <class T>
    static T& Add(SceneObject& parent, std::string name, Vec2 size = {200, 50}) {
        return AddRect(parent, std::move(name), size).Object().Add<T>();
    }

    Button& AddButton(SceneObject& parent, std::string name) {
        auto& button = Add<Button>(parent, name);
        // The name is captured by copy, because the handler outlives this call.
        button.OnClick.Subscribe(this, [this, name] { clicks += name; });
        return button;
    }

    SceneObject& AddPage() {
        SceneObject& page = AddRect(canvas, "Page", {}, Flow::Column).Object();
        page.Add<FocusLayer>();
        return page;
    }

    // Members are made before the constructor's body runs, so the object is there when the body
    // adds the Canvas to it.
    SceneObject& canvas = Scene::Create("Canvas");
    Hands hands{*this};
    std::string clicks;
};

TEST_F(Widgets, RowsShareTheirRoomAndWrappedTextMakesItsParentTaller) {
    UiRect& row = AddRect(canvas, "Row", {500, 0}, Flow::Row);
    row.Pin(Anchor::TopRight, {-20, 20});
    row.padding = Insets::All(10);
    row.gap = 20;
    const UiRect& fixed = AddRect(row.Object(), "Fixed", {100, 10});
    // An inactive child takes neither width nor a gap, and its height of 900 must not stretch the
    // row.
    AddRect(row.Object(), "Hidden", {100, 900}).Object().SetActive(false);
    UiRect& text = AddRect(row.Object(), "Text");
    text.grow = 1;
    auto& label = text.Object().Add<Label>();
    label.text = "Link drifts together to build your multiplier";
    Ui::UpdateLayout();

    const float twoLines = 2 * label.style.size * label.style.lineHeight;
    // Pinned 20 in from the right and 500 wide, the row spans x 760 to 1260 and starts at y 20.
    // The padding of 10 puts the fixed child at 770 to 870, the gap of 20 starts the text at 890,
    // and growing takes it to 1250. Two lines of text and both paddings end the row at 20 + 10 +
    // twoLines + 10.
    EXPECT_EQ(fixed.ScreenBounds(), (Area{{770, 30}, {870, 40}}));
    EXPECT_EQ(text.ScreenBounds(), (Area{{890, 30}, {1250, 30 + twoLines}}));
    EXPECT_FLOAT_EQ(row.ScreenBounds().max.y, 40 + twoLines);
}

TEST_F(Widgets, OnlyAVisibleUncoveredUsableButtonIsClicked) {
    Button& button = AddButton(canvas, "a");
    auto& group = button.Object().Add<FadeGroup>();
    auto& cover = Add<Picture>(canvas, "Cover");
    const Vec2 center{640, 360};
    // Each turn flips one flag to the state that stops the click and then flips it back, so the
    // obstacles are tested one at a time and none is left for the clicks below.
    for (bool* obstacle : {&button.interactable, &group.takesPointer, &cover.blocksPointer}) {
        *obstacle = !*obstacle;
        hands.Click(center);
        *obstacle = !*obstacle;
    }
    // A press that is dragged off the button before it ends is no click.
    hands.Swipe(center, {10, 10});
    EXPECT_EQ(clicks, "");
    hands.Click(center);
    hands.Tap(center);
    EXPECT_EQ(clicks, "aa");
}

TEST_F(Widgets, AListScrollsByDragWheelAndFocusAndMasksTheRest) {
    auto& view = Add<ScrollView>(AddPage(), "List", {200, 120});
    view.content = AddRect(view.Object(), "Content", {}, Flow::Column);
    view.content->Pin(Anchor::Top);
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) AddButton(view.content->Object(), name);

    // Rows are 50 high, so `d` starts at 150, below the 120 that the view shows; a masked row
    // cannot be clicked.
    EXPECT_THROW(hands.Click("d"), std::runtime_error);
    hands.Swipe(Hands::Locate("b"), Hands::Locate("a"));
    EXPECT_GT(view.Position(), 30);
    hands.Point({640, 360});
    // Far more than the list can scroll: the position stops at 6 * 50 - 120 = 180.
    hands.Scroll(-50);
    RunFor(1);
    EXPECT_FLOAT_EQ(view.Position(), 180);
    // Focus on a row that is scrolled away brings it back into view, without which the click below
    // would throw.
    hands.MoveFocusTo("a");
    RunFor(1);
    hands.Click("a");
    EXPECT_EQ(clicks, "a");
}

TEST_F(Widgets, TheFrontLayerAloneHearsAPressAndUsesItUp) {
    SceneObject& page = AddPage();
    AddButton(page, "a");
    AddButton(page, "off").interactable = false;
    Button& opener = AddButton(page, "b");
    SceneObject& modal = AddPage();
    AddButton(modal, "m");
    modal.SetActive(false);
    opener.OnClick.Subscribe(this, [&] { modal.SetActive(true); });
    modal.Get<FocusLayer>()->OnCancel.Subscribe(this, [&] { modal.SetActive(false); });

    // Lands on `b`, as the step passes over `off`, which cannot be used.
    hands.Press(GamepadButton::PadDown);
    hands.Hold(Key::Return);
    RunFrames();
    // The press that opened the modal is used up in that frame, so `m` does not hear it as well
    // and `clicks` gains only `b`.
    EXPECT_FALSE(Input::WasPressed(Key::Return));
    // The page under the modal hears none of the next presses: focus stays on `m`, South clicks
    // it, and East closes the modal, after which focus returns to the button that opened it.
    hands.Press(GamepadButton::PadUp);
    hands.Press(GamepadButton::South);
    hands.Press(GamepadButton::East);
    EXPECT_EQ(clicks, "bm");
    EXPECT_TRUE(opener.HasFocus());
}

TEST_F(Widgets, TwoFingersWorkAStickAndASliderAtOnce) {
    auto& stick = Add<Joystick>(canvas, "Stick", {200, 200});
    stick.Rectangle().Pin(Anchor::TopLeft);
    auto& slider = Add<Slider>(canvas, "Slider");
    Input::Post(TouchEvent{1, TouchPhase::Began, {100, 100}});
    Input::Post(TouchEvent{2, TouchPhase::Began, {640, 360}});
    // The stick's middle is at 100, 100, so this is 500 units up, far outside it. The value is
    // held to length 1, and up is positive although screen y runs down.
    Input::Post(TouchEvent{1, TouchPhase::Moved, {100, -400}});
    RunFrames();
    EXPECT_EQ(stick.Value(), (Vec2{0, 1}));
    EXPECT_FLOAT_EQ(slider.value, 0.5f);

    Input::Post(TouchEvent{1, TouchPhase::Cancelled, {100, -400}});
    // The finger has left the slider but still drags it, and past the right end the value stops at
    // 1.
    Input::Post(TouchEvent{2, TouchPhase::Moved, {1200, 0}});
    RunFrames();
    EXPECT_EQ(stick.Value(), Vec2{0});
    EXPECT_EQ(slider.value, 1);
}

TEST_F(Widgets, ATextFieldTakesTypingAndGamepadSpelling) {
    auto& field = Add<TextField>(AddPage(), "Code");
    field.maxLength = 4;
    // The accented letter counts as one of the 4 characters, the newline is dropped and `z` is
    // over the limit, which leaves four characters. Two steps left put the caret behind the
    // accented letter, and Backspace removes all of it, not one byte.
    hands.Type("aé\nxyz");
    hands.Press(Key::LeftArrow);
    hands.Press(Key::LeftArrow);
    hands.Press(Key::Backspace);
    EXPECT_EQ(field.text, "axy");
    hands.Press(GamepadButton::PadRight);
    hands.Press(GamepadButton::PadDown);
    // The two pad presses together spell a `B` at the end of the text, which fills the limit
    // again.
    EXPECT_EQ(field.text, "axyB");
    field.Object().Destroy();
    RunFrames();
    // A field that goes away while it has the focus must also end text input.
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Widgets, ADropdownIsChosenFromOrDismissed) {
    auto& dropdown = Add<Dropdown>(AddPage(), "Mode");
    dropdown.options = {"auto", "p2p", "dedicated"};
    hands.Click("Mode");
    hands.Click("dedicated");
    EXPECT_EQ(dropdown.value, 2);
    hands.Press(Key::Return);
    hands.Choose("p2p");
    hands.Click("Mode");
    // A click beside the open list closes it and leaves the value at 1, the index of the last
    // choice.
    hands.Click(Vec2{5, 5});
    EXPECT_EQ(dropdown.value, 1);
    EXPECT_FALSE(Hands::Sees("auto"));
}

TEST_F(Widgets, AColliderIsClickedUnlessAWidgetCoversIt) {
    Scene::CreateWith<Camera>("Camera");
    SceneObject& board = Scene::Create("Board", {0, 0, 5});
    board.Add<BoxCollider>();
    board.Add<Button>().OnClick.Subscribe(this, [this] { clicks += "board"; });
    hands.Click(Vec2{640, 360});
    // Beside the board, so the ray from the camera meets no collider and nothing is added.
    hands.Click(Vec2{100, 360});
    AddButton(canvas, "a");
    hands.Click(Vec2{640, 360});
    EXPECT_EQ(clicks, "boarda");
}

TEST_F(Widgets, GroupAlphaFadesWhatIsPainted) {
    auto& group = Add<FadeGroup>(canvas, "Group");
    group.alpha = 0.5f;
    Add<Picture>(group.Object(), "Face");
    Add<Label>(group.Object(), "Text").text = "GO!";
    OverlayList overlay;
    Ui::Paint(overlay);
    EXPECT_EQ(overlay.Runs().size(), 2u);
    // 0.5 * 255 is 127.5, rounded to 128, on the picture's and the label's vertices alike.
    for (const OverlayList::Vertex& vertex : overlay.Vertices()) EXPECT_EQ(vertex.color.a, 128);
}

}  // namespace
}  // namespace gravlin
