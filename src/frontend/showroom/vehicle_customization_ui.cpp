#include "frontend/showroom/vehicle_customization_ui.h"

#include "frontend/showroom/vehicle_selection_manager.h"
#include "frontend/widgets.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/ui/picture.h"
#include "platform/ui/widgets/button.h"

namespace gravlin {
namespace {

std::string SlotCaption(const std::string& slotName) {
    return ToUpper(ReplaceAll(slotName, "_", " "));
}

void HighlightButton(const SceneObject& button, bool on) {
    if (auto* frame = button.Get<Picture>()) frame->color = on ? VehicleCustomizationUI::kHighlightColor : kWhite;
}

void Focus(const SceneObject& button) {
    if (auto* control = button.Get<Button>()) control->Focus();
}

Picture* SampleOf(const SceneObject& button) {
    const SceneObject* sample = button.FindDescendant(VehicleCustomizationUI::kSampleName);
    return sample ? sample->Get<Picture>() : nullptr;
}

}  // namespace

void VehicleCustomizationUI::OnStart() {
    if (closeCustomizationButton)
        closeCustomizationButton->OnClick.Subscribe(this, &VehicleCustomizationUI::CloseCustomization);
    if (backToSkinsButton) backToSkinsButton->OnClick.Subscribe(this, &VehicleCustomizationUI::ShowSkinsPanel);
}

void VehicleCustomizationUI::OpenCustomization() {
    if (vehicleSelectionManager) vehicleSelectionManager->SetSelectionUIEnabled(false);
    Object().SetActive(true);
    ShowSkinsPanel();
}

void VehicleCustomizationUI::CloseCustomization() {
    Object().SetActive(false);
    if (vehicleSelectionManager) vehicleSelectionManager->SetSelectionUIEnabled(true);
}

void VehicleCustomizationUI::GoBack() {
    accessoriesPanel && accessoriesPanel->IsActive() ? ShowSkinsPanel() : CloseCustomization();
}

void VehicleCustomizationUI::ShowSkinsPanel() {
    Show(skinsPanel, true);
    Show(accessoriesPanel, false);
    SetText(skinPanelTitle, "SELECT PAINT");
    Log::Info("[VehicleCustomizationUI] Showing skins panel");
    RefreshSkins();
}

void VehicleCustomizationUI::ShowAccessoriesPanel(std::string slotName) {
    selectedSlotName = std::move(slotName);
    Show(skinsPanel, false);
    Show(accessoriesPanel, true);
    SetText(accessoryPanelTitle, SlotCaption(selectedSlotName));
    RefreshAccessories(selectedSlotName);
}

SceneObject& VehicleCustomizationUI::AddButton(const ObjectTemplate& prefab, SceneObject& container,
                                               std::function<void()> onClick) {
    SceneObject& object = Scene::Instantiate(prefab, {}, &container);
    object.SetActive(true);
    if (auto* button = object.Get<Button>()) button->OnClick.Subscribe(this, std::move(onClick));
    return object;
}

void VehicleCustomizationUI::RefreshSkins() {
    if (!vehicleSelectionManager) return;
    const auto skins = vehicleSelectionManager->GetCurrentSkins();
    currentSkins.assign(skins.begin(), skins.end());
    const int saved = vehicleSelectionManager->GetSelectedSkinIndexForCurrentVehicle();
    Log::Info("[VehicleCustomizationUI] RefreshSkins: found {} skins, savedIndex={}", skins.size(), saved);
    if (!skinButtonContainer || !skinButtonPrefab)
        return Log::Warning("[VehicleCustomizationUI] Skin button container or prefab is null!");

    skinButtonContainer->DestroyChildren();
    skinButtons.clear();
    for (int index = 0; index < std::ssize(skins); ++index) {
        SceneObject& button = AddButton(skinButtonPrefab, *skinButtonContainer, [this, index] { SelectSkin(index); });
        button.name = fmt::format("Paint_{}", index);
        if (Picture* sample = SampleOf(button)) sample->color = GetMaterialSwatchColor(skins[index].get());
        HighlightButton(button, index == saved);
        if (index == saved) Focus(button);
        skinButtons.emplace_back(button);
    }
    Log::Info("[VehicleCustomizationUI] Created {} skin buttons", skins.size());
    RefreshSlotList();
}

void VehicleCustomizationUI::SelectSkin(int index) {
    if (!vehicleSelectionManager || index < 0 || index >= std::ssize(currentSkins)) return;
    vehicleSelectionManager->ApplySkinByIndex(index);
    vehicleSelectionManager->PreviewSkinOnShowroom(currentSkins[index]);
    for (int i = 0; i < std::ssize(skinButtons); ++i)
        if (skinButtons[i]) HighlightButton(*skinButtons[i], i == index);
}

Color VehicleCustomizationUI::GetMaterialSwatchColor(const Material* material) {
    if (!material) return {0.5f, 0.5f, 0.5f, 1};
    if (material->color != kWhite || !material->texture || material->texture->Pixels().pixels.empty())
        return material->color;
    const Image& image = material->texture->Pixels();
    return image.At(image.width / 2, image.height / 2);
}

void VehicleCustomizationUI::RefreshSlotList() {
    if (!vehicleSelectionManager || !slotListContainer || !slotButtonPrefab) return;
    slotListContainer->DestroyChildren();
    for (const AccessorySlotDefinition& slot : vehicleSelectionManager->GetCurrentAccessorySlots()) {
        SceneObject& button = AddButton(slotButtonPrefab, *slotListContainer,
                                        [this, name = slot.slotName] { ShowAccessoriesPanel(name); });
        SetCaption(&button, SlotCaption(slot.slotName));
    }
}

std::vector<std::shared_ptr<AccessorySO>> VehicleCustomizationUI::FindAccessories(
    const AccessorySlotDefinition& slot) const {
    std::vector<std::shared_ptr<AccessorySO>> found;
    for (const auto& accessory :
         VehicleCustomization::AccessoriesFor(vehicleSelectionManager->GetCurrentProfile()->name)) {
        if (!Fits(*accessory, slot)) continue;
        found.push_back(accessory);
        Log::Info("[VehicleCustomizationUI]   Added accessory: {} (slot {}, tag {})", accessory->accessoryName,
                  accessory->slotName, accessory->accessoryTag);
    }
    Log::Info("[VehicleCustomizationUI] Slot '{}' has {} matching accessories", slot.slotName, found.size());
    return found;
}

void VehicleCustomizationUI::RefreshAccessories(const std::string& slotName) {
    if (!vehicleSelectionManager || !accessoryButtonContainer || !accessoryButtonPrefab) return;
    accessoryButtonContainer->DestroyChildren();
    const auto slots = vehicleSelectionManager->GetCurrentAccessorySlots();
    const auto slot = std::ranges::find(slots, slotName, &AccessorySlotDefinition::slotName);
    if (slot == slots.end())
        return Log::Warning("[VehicleCustomizationUI] Slot definition not found for: {}", slotName);

    currentAccessories = FindAccessories(*slot);
    const std::string saved = vehicleSelectionManager->GetSelectedAccessoryForCurrentVehicle(slotName);
    const auto addChoice = [this](int index, const std::string& caption) -> SceneObject& {
        SceneObject& button =
            AddButton(accessoryButtonPrefab, *accessoryButtonContainer, [this, index] { SelectAccessory(index); });
        button.name = index < 0 ? "Accessory_None" : fmt::format("Accessory_{}", index);
        SetCaption(&button, caption);
        return button;
    };
    for (int index = 0; index < std::ssize(currentAccessories); ++index) {
        const AccessorySO& accessory = *currentAccessories[index];
        SceneObject& button = addChoice(index, accessory.accessoryName);
        if (Picture* sample = SampleOf(button); sample && accessory.thumbnailSprite) {
            sample->texture = accessory.thumbnailSprite;
            sample->Object().SetActive(true);
        }
        HighlightButton(button, accessory.accessoryName == saved);
        if (accessory.accessoryName == saved) Focus(button);
    }
    const SceneObject& none = addChoice(-1, "NONE");
    if (saved.empty()) Focus(none);
}

void VehicleCustomizationUI::SelectAccessory(int index) {
    if (!vehicleSelectionManager || selectedSlotName.empty()) return;
    const bool listed = index >= 0 && index < std::ssize(currentAccessories);
    const std::shared_ptr<AccessorySO> accessory = listed ? currentAccessories[index] : nullptr;
    vehicleSelectionManager->ApplyAccessoryToCurrentVehicle(selectedSlotName, accessory.get());
    vehicleSelectionManager->PreviewAccessoryOnShowroom(selectedSlotName, accessory);
    RefreshAccessories(selectedSlotName);
}

}  // namespace gravlin
