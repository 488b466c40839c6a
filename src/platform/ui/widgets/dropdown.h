#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/text/text_block.h"
#include "platform/ui/widgets/control.h"

namespace gravlin {

/// Shows one of a few options and opens the list of them over everything else.
class Dropdown : public Control {
public:
    void OnSubmit() override;
    void Paint(Painter& painter, const Area& bounds) override;

    std::vector<std::string> options;
    int value = 0;  ///< index of the chosen option; writing it notifies nobody
    TextStyle style{.overflow = Overflow::Ellipsis};
    Color color{1, 1, 1, 1};
    Color chosenColor{1, 1, 1, 1};
    ShapeStyle listStyle{.color = {0.1f, 0.1f, 0.1f, 1}};

    Event<int> OnValueChanged;

protected:
    void OnDisable() override;

private:
    Control& AddOption(SceneObject& list, int index);
    void Choose(int index);
    void CloseList();

    Ref<SceneObject> popup;
    TextBlock caption;
    TextBlock arrow;
};

}  // namespace gravlin
