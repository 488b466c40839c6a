#pragma once

// Screens are described with nodes. A noun adds a child in the game's look and returns it; everything else changes
// the node itself and returns it again. A node turns into a `Ref` to its object or to any component on it.
//
//     Node card = theme::Screen("RunEnd", 50).Modal("Result").Width(760);
//     card.Heading("Time up").Centered();
//     screen.scoreText = card.Number("0", 96).Ink(theme::kGold).Centered();
//     Node buttons = card.Row();
//     buttons.Button("Menu").Grow().OnClick(&screen, &RunEndScreen::Leave);
//     buttons.Button("Restart").Primary().Grow().FocusFirst().OnClick(&screen, &RunEndScreen::Restart);

#include "game_state/theme/look.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/focus_layer.h"

namespace gravlin::theme {

class Node {
public:
    explicit Node(SceneObject& object) : object(&object), rect(&object.GetOrAdd<UiRect>()) {}

    // Containers. Each is as large as its content unless it is given a size, stretched or grown.
    Node Box(std::string name = "Box") const;  ///< empty; its children are centred unless they are pinned
    Node Row(std::string name = "Row") const;
    Node Column(std::string name = "Column") const;
    Node Grid(int columns, std::string name = "Grid") const;
    Node Panel(std::string name = "Panel") const;  ///< a dark, padded column
    Node Plate(std::string name = "Plate") const;  ///< a small see-through column, for the HUD
    Node Well(std::string name = "Well") const;    ///< a faintly lit row on a panel
    /// Covers its parent and takes the keyboard and the gamepad while it shows.
    Node Page(std::string name) const;
    /// A panel on a dimmed page called `name`. Returns the panel: show, hide and cancel its `Parent()`.
    Node Modal(std::string name) const;
    /// Returns the column that scrolls: size its `Parent()`, the window onto it.
    Node ScrollColumn(std::string name = "Scroll") const;
    Node ScrollRow(std::string name = "Scroll") const;

    // Text.
    Node Title(std::string text) const;
    Node Heading(std::string text, float size = kHeadingSize) const;
    Node Text(std::string text, float size = kTextSize) const;
    Node Caption(std::string text) const;             ///< small, muted, spaced capitals
    Node Number(std::string text, float size) const;  ///< display face with digits that stand still
    Node Badge(std::string text, Color color = kAccent) const;

    // Pictures.
    Node Swatch(Color color) const;  ///< a plain shape
    Node Art(std::shared_ptr<Texture> texture, Fit fit = Fit::Cover) const;
    Node Stars(float size, int earned = 0, int count = 3) const;  ///< a row of pictures: see `All`
    Node Bar(Color color = kAccent) const;  ///< returns the fill, a `Picture`; its `Parent()` is the track
    Node Rule() const;
    Node Spacer() const;  ///< takes up the room that a row or column has left

    // Controls. A button is named after its caption, as in "Button_Play".
    Node Button(std::string caption) const;
    Node IconButton(std::string name, std::string symbol) const;
    Node Toggle(std::string name, bool isOn = false) const;
    Node Slider(std::string name, float min = 0, float max = 1, float value = 0) const;
    Node ProgressBar(std::string name) const;  ///< a `Slider` that only shows
    Node TextField(std::string name, std::string placeholder = {}) const;
    Node Dropdown(std::string name, std::vector<std::string> options) const;
    Node Joystick(std::string name, float size = 300) const;

    // Place and size.
    Node Pin(Vec2 anchor, Vec2 offset = {}) const;  ///< offset: +x right, +y down
    /// Pins to a corner or an edge of the parent, that far in from it.
    Node Dock(Vec2 anchor, float margin = kScreenMargin) const;
    Node Stretch(Insets margin = {}) const;
    Node Span(Vec2 anchorMin, Vec2 anchorMax) const;  ///< part of the parent, such as one player's half
    Node Size(float width, float height) const;
    Node Width(float width) const;
    Node Height(float height) const;
    Node MinSize(float width, float height) const;
    Node Grow(float share = 1) const;
    Node Turn(float degrees) const;

    // Children.
    Node Pad(Insets padding) const;
    Node Pad(float x, float y) const { return Pad({x, y, x, y}); }
    Node Pad(float all) const { return Pad(all, all); }
    Node Gap(float gap) const;
    Node Across() const;  ///< makes it a row
    Node Down() const;    ///< makes it a column
    /// Aligns a label's text, or a container's children, which then keep their own sizes.
    Node Align(Vec2 anchor) const;
    Node Centered() const { return Align(Anchor::Center); }

    // The shape behind it, added if there is none.
    Node Fill(Color color) const;
    Node Gradient(Color from, Color to, Axis axis = Axis::Horizontal) const;
    Node Round(float radius = 1000) const;
    Node Slant(float slant = kSlant) const;
    Node Border(Color color, float width = 2) const;
    Node Glow(Color color, float size) const;

    // Its text, or its caption's.
    Node Ink(Color color) const;
    Node Face(Font font) const;
    Node Bold() const { return Face(Font::Bold); }
    Node Muted() const { return Ink(kMuted); }
    Node TextSize(float size) const;
    Node Rich() const;  ///< see `markup.h`, and `EscapeMarkup` for players' names
    Node OneLine(Overflow overflow = Overflow::Ellipsis) const;
    Node Shadowed() const;  ///< for text straight over the 3D view

    // Behaviour.
    Node Primary() const;  ///< the one button that a screen is about
    Node Compact() const;  ///< a lower button, for rows of several
    Node Named(std::string name) const;
    Node Hidden() const;
    Node Alpha(float alpha) const;  ///< gives it a `FadeGroup`
    /// Makes it a layer that takes the keyboard and the gamepad; see `FocusLayer` for the delay.
    Node TakesFocus(float inputDelay = 0) const;
    Node FocusFirst() const;
    /// Fades in each time it is shown, sliding from that far off.
    Node Entrance(Vec2 from = {0, 28}) const;

    template <class Subscriber, class Handler>
    Node OnClick(Subscriber* subscriber, Handler handler) const {
        object->GetOrAdd<gravlin::Button>().OnClick.Subscribe(subscriber, std::move(handler));
        return *this;
    }

    /// Escape or the gamepad's east button, on the layer that this node is in.
    template <class Subscriber, class Handler>
    Node OnCancel(Subscriber* subscriber, Handler handler) const {
        Layer().OnCancel.Subscribe(subscriber, std::move(handler));
        return *this;
    }

    SceneObject& Object() const { return *object; }
    UiRect& Rectangle() const { return *rect; }
    Node Parent() const { return Node(*object->Parent()); }

    /// Its own component of that type, else the first one inside it.
    template <class T>
    T& Get() const {
        return *Ref<T>(object->GetBelow<T>(Inactive::Include));
    }

    template <class T>
    std::vector<Ref<T>> All() const {
        const std::vector<T*> found = object->GetAllBelow<T>(Inactive::Include);
        return {found.begin(), found.end()};
    }

    operator Ref<SceneObject>() const { return object; }

    template <std::derived_from<Component> T>
    operator Ref<T>() const {
        return Get<T>();
    }

private:
    Picture& Ground() const;
    FocusLayer& Layer() const;
    Node ControlFace(std::string name) const;
    Node Scroller(std::string name, Axis axis) const;

    SceneObject* object;
    UiRect* rect;
};

/// A canvas on a new object; those with a higher sort order lie in front.
Node Screen(std::string name, int sortOrder = 0);
/// The same under a parent, to be switched, kept and destroyed with it.
Node Screen(SceneObject& parent, std::string name, int sortOrder = 0);

enum class Clock { Game, Real };

/// Takes a group's opacity evenly from where it is to `target`.
Routine Fade(Ref<FadeGroup> group, float target, float seconds, Clock clock = Clock::Game);

/// Fills the first `earned` stars and empties the rest.
void ShowStars(const std::vector<Ref<Picture>>& stars, int earned);

}  // namespace gravlin::theme
