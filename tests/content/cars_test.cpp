/*
 * Checks the car data from two sides. The first test instantiates what each profile refers to and
 * compares the gameplay and display objects with the car's record, so records, profiles and
 * canonical names must share one order. The second damages copies of one car's files and checks
 * that the loader's error leads to the file and the field at fault.
 */
#include "content/cars/cars.h"

#include "content/cars/car_record.h"
#include "content/content.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"
#include "platform/audio/audio_source.h"
#include "vehicles/audio/engine_audio.h"
#include "vehicles/audio/vehicle_audio_controller.h"
#include "vehicles/audio/vehicle_audio_profile.h"
#include "vehicles/profiles/vehicle_customizer.h"
#include "vehicles/profiles/vehicle_profile_registry.h"

namespace gravlin {
namespace {

using CarsTest = EngineTest;

TEST_F(CarsTest, EveryCarIsCompleteAndItsBodyFitsItsChassis) {
    RegisterContent();
    const VehicleProfileList profiles = AllCarProfiles();
    ASSERT_EQ(profiles.size(), VehicleProfileRegistry::CanonicalProfileNames.size());
    for (int index = 0; const auto& profile : profiles) {
        // The index picks the record here and the canonical name below, and moves on only after
        // both.
        const std::shared_ptr<const CarRecord> record = CarRecordAt(index);
        const Chassis chassis = record->chassis;
        SCOPED_TRACE(profile->name);
        EXPECT_EQ(profile->name, VehicleProfileRegistry::CanonicalProfileNames[index++]);
        EXPECT_GE(profile->availableSkins.size(), 6u);
        ASSERT_TRUE(profile->audioProfile);
        const SceneObject& drivable = Scene::Instantiate(profile->gameplayPrefab);
        EXPECT_FALSE(drivable.IsActive());
        // Each car sounds through one engine, and the plain one plays its family's driving loop.
        const auto* blended = drivable.Get<VehicleAudioController>();
        // The instance is inactive, as checked above, so the search has to include inactive
        // objects.
        const auto* plain = drivable.GetBelow<EngineAudio>(Inactive::Include);
        // Exactly one of the two may be null, so a car with both engines fails just as a car with
        // none does.
        EXPECT_NE(blended == nullptr, plain == nullptr);
        EXPECT_EQ(plain != nullptr, record->plainEngine);
        if (blended) {
            EXPECT_EQ(blended->audioProfile, profile->audioProfile);
        } else if (plain) {
            EXPECT_EQ(plain->Object().Get<AudioSource>()->clip, profile->audioProfile->drivingLoop);
        }

        SceneObject& display = Scene::Instantiate(profile->displayPrefab);
        Bounds body;
        for (const MeshRenderer* part : display.FindChild("Body")->GetAllBelow<MeshRenderer>()) {
            // Catches NaN and infinite normals, such as come from normalizing a vector of zero
            // length.
            EXPECT_TRUE(std::ranges::all_of(part->mesh->normals, [](Vec3 normal) { return IsFinite(normal); }));
            // The parts' bounds are joined in mesh space, with no part's own transform applied.
            body.Include(part->mesh->LocalBounds());
        }
        EXPECT_NEAR(body.Size().z, chassis.length, 0.3f);
        EXPECT_NEAR(body.max.y, chassis.height, 0.15f);

        for (const AccessorySlotDefinition& slot : profile->accessories) {
            int choices = 0;
            for (const auto& accessory : VehicleCustomization::AccessoriesFor(profile->name)) {
                if (!Fits(*accessory, slot)) continue;
                ++choices;
                display.Get<VehicleCustomizer>()->ApplyAccessory(slot.slotName, accessory);
            }
            EXPECT_GE(choices, 3) << slot.slotName;
        }
    }
    // One message under the customizer's tag, from whichever car or accessory, is enough to fail
    // here.
    EXPECT_EQ(log.Count("[VehicleCustomizer]"), 0);
}

TEST_F(CarsTest, ADamagedFileIsNamedWithItsField) {
    struct Damage {
        const char *file, *from, *to, *field;
    };
    // Each row swaps a piece of text in one file. The first puts a minus before the number, so a
    // mass of 900 would become -900.
    const Damage cases[] = {
        {"14_gusheshe.json", "\"mass\": ", "\"mass\": -", "chassis.mass"},
        {"14_gusheshe.json", "\"displayName\"", "\"name\"", "displayName"},
        {"14_gusheshe.json", "\"RWD\"", "\"6WD\"", "drivetrainMode"},
        {"bodies/14_gusheshe.json", "\"grille\"", "\"grill\"", "kind"},
        {"bodies/14_gusheshe.json", "\"name\": \"hull\"", "\"name\": \"tub\"", "panels"},
    };
    const std::filesystem::path folder = Paths::Data() / "cars";
    for (const Damage& damage : cases) {
        // Both files are written again for each case, so the previous case's damage is gone.
        for (const std::string file : {"14_gusheshe.json", "bodies/14_gusheshe.json"}) {
            const std::string text = *Files::Read(Paths::Assets() / "cars" / file);
            ASSERT_TRUE(
                Files::Write(folder / file, file == damage.file ? ReplaceAll(text, damage.from, damage.to) : text));
        }
        // Loading starts from the main file even when the body file is the damaged one, and the
        // error must still begin with the damaged file's path.
        const std::string error = LoadCarRecord(folder / "14_gusheshe.json").Error();
        EXPECT_TRUE(error.starts_with((folder / damage.file).string())) << error;
        EXPECT_TRUE(ContainsIgnoreCase(error, damage.field)) << error;
    }
}

}  // namespace
}  // namespace gravlin
