#include "platform/ui/widgets/dropdown.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/focus_layer.h"

namespace gravlin {
namespace {

constexpr int kPopupSortOrder = 30000;
constexpr float kListPadding = 10;

}  // namespace

void Dropdown::OnSubmit() {
    if (popup || options.empty()) return;
    Ui::UpdateLayout();

    SceneObject& root = Object().AddChild("DropdownPopup");
    popup = root;
    auto& canvas = root.Add<Canvas>();
    canvas.sortOrder = kPopupSortOrder;
    auto& layer = root.Add<FocusLayer>();
    layer.OnCancel.Subscribe(this, &Dropdown::CloseList);
    auto& backdrop = root.Add<Button>();
    backdrop.focusable = false;
    backdrop.hoverColor = backdrop.pressedColor = {0, 0, 0, 0};
    backdrop.OnClick.Subscribe(this, &Dropdown::CloseList);

    const float scale = canvas.Scale(Screen::Size());
    const Area box = Rectangle().ScreenBounds();
    const bool opensUp = box.Center().y > Screen::Size().y / 2;
    SceneObject& list = root.AddChild("Options");
    static_cast<ShapeStyle&>(list.Add<Picture>()) = listStyle;
    auto& rect = list.Add<UiRect>();
    rect.Pin(Anchor::TopLeft, box.At(opensUp ? Anchor::TopLeft : Anchor::BottomLeft) / scale);
    rect.offset.y += opensUp ? -kListPadding : kListPadding;
    rect.pivot = opensUp ? Anchor::BottomLeft : Anchor::TopLeft;
    rect.size.x = box.Size().x / scale;
    rect.flow = Flow::Column;
    rect.padding = Insets::All(kListPadding);

    for (int index = 0; index < std::ssize(options); ++index) {
        Control& option = AddOption(list, index);
        if (index == value) layer.first = option;
    }
}

Control& Dropdown::AddOption(SceneObject& list, int index) {
    SceneObject& row = list.AddChild("Option_" + options[index]);
    auto& rect = row.Add<UiRect>();
    rect.size.y = Rectangle().placed.bounds.Size().y;
    rect.padding.left = Rectangle().padding.left - kListPadding;
    auto& face = row.Add<Picture>();
    face.color = {0, 0, 0, 0};
    face.cornerRadius = listStyle.cornerRadius / 2;
    auto& button = row.Add<Button>();
    button.OnClick.Subscribe(this, [this, index] { Choose(index); });
    auto& label = row.Add<Label>();
    label.text = options[index];
    label.style = style;
    label.color = index == value ? chosenColor : color;
    return button;
}

void Dropdown::Choose(int index) {
    CloseList();
    if (std::exchange(value, index) != index) OnValueChanged.Raise(index);
}

void Dropdown::CloseList() {
    if (popup) popup->Destroy();
    popup = nullptr;
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    CloseList();
}

void Dropdown::Paint(Painter& painter, const Area& bounds) {
    const Area room = bounds.Inset(Rectangle().padding);
    arrow.LayOut("▼", {.size = style.size * 0.6f});
    painter.DrawText(arrow, room, Anchor::Right, chosenColor);
    if (value < 0 || value >= std::ssize(options)) return;
    caption.LayOut(options[value], style, room.Size().x - style.size);
    painter.DrawText(caption, room, Anchor::Left, color);
}

}  // namespace gravlin
