#pragma once

#include "content/cars/body/bodywork.h"
#include "content/cars/body/stencil.h"

namespace gravlin {

/// Lays lamps, grilles, glass and lines on one shell's skin.
class PanelLayer {
public:
    PanelLayer(Bodywork& body, const kit::Surface& skin, View view, int layer = 0)
        : body(body), skin(skin), view(view), layer(layer) {}

    void Lay(const PanelDesign& panel);
    void Window(const Outline& outline, const Coating& frame);

private:
    /// `coat` counts up from the skin within this panel.
    kit::Surface Trace(const Outline& outline, int coat, float margin = 0) const;
    void Fill(const Outline& outline, const Coating& coating, int coat, float margin = 0);
    void Headlamp(const Outline& outline);
    void Lens(const Outline& outline, Color color);
    void Grille(const Outline& outline, const PanelDesign& panel);
    void Seam(const Outline& line);
    void Plate(const Outline& outline);

    Bodywork& body;
    const kit::Surface& skin;
    View view;
    int layer;
};

}  // namespace gravlin
