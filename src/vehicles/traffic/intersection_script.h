#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

class StopScript;

/// A traffic light: gives green to its stop lines one at a time, for at least `wait` seconds and for as long as a car
/// stands in the one that has it.
class IntersectionScript : public Component {
public:
    std::vector<Ref<SceneObject>>
        stops;  ///< each with a `StopScript` and, below it, the renderer of its lamp, which has a material of its own
    float wait = 5;    ///< s of green at the least
    int index = 0;     ///< the stop line that has, or last had, green
    bool next = true;  ///< ready to start the next green
    std::vector<Ref<StopScript>> scripts;

    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kGreen{0, 1, 0, 1};

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Cycle();
    void SetLamp(int line, Color color) const;
};

}  // namespace gravlin
