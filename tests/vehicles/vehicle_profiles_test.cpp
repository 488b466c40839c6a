/*
 * Tests how a vehicle profile is found and how it is put on a car. The customizer cases build a
 * small car with two accessory sockets, save choices in Preferences, offer accessories through
 * Resources, and let ApplyProfile combine them into tuning, paint and fitted parts. The registry
 * cases look profiles up by name and index among those registered and those in the resource
 * folder.
 */
#include "game_state/preference_keys.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/profiles/vehicle_profile_registry.h"

namespace gravlin {
namespace {

std::shared_ptr<VehicleConfigProfileSO> NamedProfile(std::string name) {
    auto profile = std::make_shared<VehicleConfigProfileSO>();
    profile->name = std::move(name);
    return profile;
}

class CustomizerTest : public EngineTest {
protected:
    CustomizerTest() {
        profile->baseSkin = MakeMaterial();
        // The empty third skin stands for a choice that exists but has no material.
        profile->availableSkins = {MakeMaterial(), MakeMaterial(), nullptr};
        // The three slots cover the ways to a socket: roof has a path that exists, spoiler has a
        // wrong path and is found by its name instead, and bumper has neither.
        profile->accessories = {{"roof", "Body/Top"}, {"spoiler", "No/Such/Path"}, {"bumper"}};
    }

    static void Offer(const std::string& path, std::string slot, std::string name) {
        // The fitted object is named after the resource path, not the accessory, so tests can tell
        // apart two accessories with the same name.
        Resources::Provide(path, AccessorySO{std::move(name), "", std::move(slot), {path, [](SceneObject&) {}}});
    }

    MeshRenderer& AddPart(bool receivesPaint, int slot) {
        SceneObject& object = car.AddChild("Part");
        VehicleBodyPart& part = object.Add<VehicleBodyPart>();
        part.receivesPaint = receivesPaint;
        part.materialSlotIndex = slot;
        // Two primer slots let a test see which of them was painted and that the other was left
        // alone.
        return object.Add<MeshRenderer>([&](MeshRenderer& renderer) { renderer.materials = {primer, primer}; });
    }

    const std::shared_ptr<VehicleConfigProfileSO> profile = NamedProfile("Kombi");
    const std::shared_ptr<Material> primer = MakeMaterial();
    SceneObject& car = Scene::Create("Car");
    SceneObject& roof = car.AddChild("Body").AddChild("Top");
    SceneObject& spoiler = car.AddChild("Boot").AddChild("spoiler");
    // Members are built in the order of declaration, so the car has to stand above everything that
    // is added to it.
    VehicleCustomizer& customizer = car.Add<VehicleCustomizer>();
};

TEST_F(CustomizerTest, PresetMultipliesTheTuningAndBothRearGrips) {
    // The car is kept inactive so that the controller has not started when the profile changes its
    // tuning.
    car.SetActive(false);
    VehicleController& controller = car.Add<VehicleController>();
    profile->preset = {.torqueMultiplier = 2, .rearFrictionStiffness = 0.5f, .driftRearFrictionStiffness = 0.25f};
    profile->smokeCharacter = VehicleController::VehicleSmokeCharacter::HeavyDiesel;
    customizer.ApplyProfile(profile);

    // The preset multiplies the controller's own values: 1500 * 2 = 3000 here, then 0.8 * 0.5 =
    // 0.4 and 0.4 * 0.25 = 0.1 for the two rear grips.
    EXPECT_FLOAT_EQ(controller.maxTorque, 3000);
    EXPECT_FLOAT_EQ(controller.rearFrictionStiffness, 0.4f);
    EXPECT_FLOAT_EQ(controller.driftRearFrictionStiffness, 0.1f);
    EXPECT_EQ(controller.smokeCharacter, profile->smokeCharacter);
    // Set-up by vehicle type has to be off, or it could overwrite the values that the profile just
    // gave.
    EXPECT_FALSE(controller.autoConfigureFromType);
}

TEST_F(CustomizerTest, SavedPaintGoesOnTheRightSlotOfThePaintedParts) {
    // There are three skins, so 3 and -1 are out of range and fall back to the base skin. Index 2
    // is in range but empty, and the parts keep their primer.
    const std::pair<int, std::shared_ptr<Material>> cases[] = {
        {1, profile->availableSkins[1]}, {3, profile->baseSkin}, {-1, profile->baseSkin}, {2, primer}};
    for (const auto& [saved, paint] : cases) {
        SCOPED_TRACE(saved);
        // Each round adds new parts in primer, so paint from the round before cannot pass for this
        // one's. The bonnet asks for slot 7 of two and is painted on slot 0 instead.
        const MeshRenderer &door = AddPart(true, 1), &bonnet = AddPart(true, 7), &glass = AddPart(false, 0);
        Preferences::SetInt(keys::SelectedVehicleSkin("Kombi"), saved);
        customizer.ApplyProfile(profile);
        EXPECT_EQ(door.materials, (std::vector{primer, paint}));
        EXPECT_EQ(bonnet.materials, (std::vector{paint, primer}));
        EXPECT_EQ(glass.materials, (std::vector{primer, primer}));
    }
}

TEST_F(CustomizerTest, FitsSavedAccessoriesPreferringTheVehiclesOwn) {
    Offer("Accessories/A rack", "roof", "Rack");
    Offer("Accessories/Kombi/Rack", "roof", "Rack");
    Offer("Accessories/Wing", "spoiler", "Wing");
    Preferences::SetText(keys::SelectedAccessory("Kombi", "roof"), "Rack");
    Preferences::SetText(keys::SelectedAccessory("Kombi", "spoiler"), "Wing");
    customizer.ApplyProfile(profile);
    EXPECT_TRUE(roof.FindChild("Accessories/Kombi/Rack"));
    EXPECT_TRUE(spoiler.FindChild("Accessories/Wing"));
    // The list holds both racks and the wing, although only one rack can be worn at a time.
    EXPECT_EQ(VehicleCustomization::AccessoriesFor("Kombi").size(), 3u);

    // A null accessory empties the slot. The old part is gone only after the frames below have
    // run.
    customizer.ApplyAccessory("roof", nullptr);
    RunFrames();
    EXPECT_TRUE(roof.Children().empty());
}

TEST_F(CustomizerTest, ASocketFoundByNameIsTheFirstDepthFirst) {
    // Boot comes first, so the spoiler below it is met before the loose one beside it.
    SceneObject& loose = car.AddChild("spoiler");
    Offer("Accessories/Wing", "spoiler", "Wing");
    customizer.ApplyProfile(profile);
    // Nothing is saved in this test, so ApplyProfile fits no wing and this direct call is what
    // does.
    customizer.ApplyAccessory("spoiler", Resources::Load<AccessorySO>("Accessories/Wing"));
    EXPECT_TRUE(spoiler.FindChild("Accessories/Wing"));
    EXPECT_TRUE(loose.Children().empty());
}

TEST_F(CustomizerTest, ReportsWhatIsMissingAndFitsTheRest) {
    Offer("Accessories/Wing", "spoiler", "Wing");
    // A wing exists, but for the spoiler's slot. The slot has to match as well as the name, so the
    // roof gets nothing and the spoiler is still fitted.
    Preferences::SetText(keys::SelectedAccessory("Kombi", "roof"), "Wing");
    Preferences::SetText(keys::SelectedAccessory("Kombi", "spoiler"), "Wing");
    customizer.ApplyProfile(profile);
    customizer.ApplyAccessory("bumper", nullptr);
    // Slot names are matched with their case, so "Roof" is not "roof".
    customizer.ApplyAccessory("Roof", nullptr);

    EXPECT_EQ(spoiler.Children().size(), 1u);
    EXPECT_TRUE(log.Has("Could not find accessory 'Wing' for slot 'roof' on vehicle 'Kombi'"));
    EXPECT_TRUE(log.Has("Could not locate socket for slot 'bumper' in hierarchy."));
    EXPECT_TRUE(log.Has("Accessory slot 'Roof' is not defined in the profile."));
}

using ProfileRegistryTest = EngineTest;

TEST_F(ProfileRegistryTest, FallsBackFromNameToIndexToTheFolder) {
    EXPECT_EQ(VehicleProfileRegistry::GetSelectedProfileName(), "");
    for (const std::string name : {"Aardvark", "BoxySedan_Profile", "Zebra"})
        Resources::Provide("VehicleProfiles/" + name, *NamedProfile(name));
    VehicleProfileRegistry::RegisterProfiles({NamedProfile("First"), NamedProfile("Second")});

    // A name wins over the index, whatever its case, and may come from the folder. An unknown name
    // leaves the choice to the index, so 1 gives Second. Indexes outside the two registered
    // profiles go to the folder, where 20 ends at the last name and -1 at the first.
    const std::tuple<int, const char*, const char*> cases[] = {{0, "Zebra", "Zebra"},
                                                               {0, "SECOND", "Second"},
                                                               {1, "Unknown", "Second"},
                                                               {3, "", "BoxySedan_Profile"},
                                                               {20, "", "Zebra"},
                                                               {-1, "", "Aardvark"},
                                                               {0, "boxysedan_profile", "BoxySedan_Profile"}};
    for (const auto& [index, name, expected] : cases)
        EXPECT_EQ(VehicleProfileRegistry::GetProfile(index, name)->name, expected) << index << " " << name;
}

TEST_F(ProfileRegistryTest, ANameStaysWithItsFirstProfile) {
    const auto first = NamedProfile("Twin"), second = NamedProfile("twin");
    VehicleProfileRegistry::RegisterProfiles({first});
    // The later list replaces the earlier one for lookups by index, but "twin" still belongs to
    // the first profile, since names are compared without case. The empty list that follows
    // changes neither.
    VehicleProfileRegistry::RegisterProfiles({second});
    VehicleProfileRegistry::RegisterProfiles({});
    EXPECT_EQ(VehicleProfileRegistry::GetProfile(0, "twin"), first);
    EXPECT_EQ(VehicleProfileRegistry::GetProfile(0), second);
}

}  // namespace
}  // namespace gravlin
