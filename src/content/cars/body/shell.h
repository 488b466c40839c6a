#pragma once

#include "content/cars/body/stencil.h"

namespace gravlin {

/// The right half of a shell's skin, and the outlines that follow from its shape.
class Shell {
public:
    Shell(const ShellDesign& design, float wheelbase);

    kit::Surface Skin() const;
    /// How far out the side is at a place along the car and a height.
    float HalfWidthAt(Vec2 place) const;
    float BottomAt(float z) const;
    float TopAt(float z) const;

    /// These need the design to have glazing.
    std::vector<Outline> SideWindows() const;
    Outline EndWindow(View end) const;

private:
    /// A level runs from 0 at the bottom to 1 at the top.
    kit::Ring Contour(float level, float inset = 0) const;
    float SideAt(float z, float level) const;
    float HeightAt(float z, float level) const;

    const ShellDesign& design;
    float wheelbase;
    float meanHeight;
    float edgeLevel;  ///< where the top's rounded edge begins
    int sideSteps;
};

}  // namespace gravlin
