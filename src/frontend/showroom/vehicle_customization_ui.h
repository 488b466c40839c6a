#pragma once

#include "platform/core/color.h"
#include "vehicles/profiles/accessory.h"

namespace gravlin {

class Button;
class Label;
class VehicleSelectionManager;
struct Material;

/// The showroom's paint and accessory panel. It saves and previews every choice through the showroom.
///
/// The picture on a button's root is its frame and shows the highlight. A paint's colour and an accessory's
/// thumbnail go to the button's child "Sample", so that a choice never hides them.
class VehicleCustomizationUI : public Component {
public:
    static constexpr const char* kSampleName = "Sample";
    static constexpr Color kHighlightColor{1, 0.85f, 0.2f, 1};

    Ref<VehicleSelectionManager> vehicleSelectionManager;
    Ref<SceneObject> skinsPanel;
    Ref<SceneObject> skinButtonContainer;
    ObjectTemplate skinButtonPrefab;
    Ref<Label> skinPanelTitle;
    Ref<SceneObject> slotListContainer;
    ObjectTemplate slotButtonPrefab;
    Ref<SceneObject> accessoriesPanel;
    Ref<SceneObject> accessoryButtonContainer;
    ObjectTemplate accessoryButtonPrefab;
    Ref<Label> accessoryPanelTitle;
    Ref<Button> closeCustomizationButton;
    Ref<Button> backToSkinsButton;

    void OpenCustomization();
    void CloseCustomization();
    /// From the accessories to the paints, and from there out of the panel.
    void GoBack();
    void ShowSkinsPanel();
    void ShowAccessoriesPanel(std::string slotName);

    void RefreshSkins();
    void RefreshSlotList();
    void RefreshAccessories(const std::string& slotName);
    void SelectSkin(int index);
    /// An index outside the list empties the slot.
    void SelectAccessory(int index);

    static Color GetMaterialSwatchColor(const Material* material);

private:
    void OnStart() override;
    void OnEnable() override { RefreshSkins(); }
    void OnDisable() override { selectedSlotName.clear(); }

    SceneObject& AddButton(const ObjectTemplate& prefab, SceneObject& container, std::function<void()> onClick);
    std::vector<std::shared_ptr<AccessorySO>> FindAccessories(const AccessorySlotDefinition& slot) const;

    std::vector<std::shared_ptr<Material>> currentSkins;
    std::vector<Ref<SceneObject>> skinButtons;
    std::vector<std::shared_ptr<AccessorySO>> currentAccessories;
    std::string selectedSlotName;
};

}  // namespace gravlin
