/*
 * Turns a table of car accessories into resources. Each row gives a slot, a tag, a name and a
 * function that draws the model, with a second function for parts that light up.
 * RegisterAccessories stores a factory for each row, and that factory bundles the object template,
 * which calls Build, with a thumbnail drawn from the same model functions.
 */
#include "content/cars/accessories.h"

#include <fmt/core.h>

#include "content/cars/accessory_models.h"
#include "content/cars/car_looks.h"
#include "content/kit/place.h"
#include "content/kit/thumbnail.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "vehicles/profiles/accessory.h"

namespace gravlin {
namespace {

using namespace accessory_models;

constexpr int kThumbnailSize = 128;  ///< pixels

struct Accessory {
    const char* slot;
    const char* tag;
    // It is also the resource path and the mesh key, so two rows must not share a name.
    const char* name;  ///< saved as the player's choice: renaming one takes it off their car
    void (*model)(MeshBuilder&);
    // Null for an accessory without lamps; Build and Thumbnail both test it before calling.
    void (*lamps)(MeshBuilder&) = nullptr;
};

constexpr Accessory kAccessories[] = {
    {"spoiler", "Lip", "Ducktail", Ducktail},
    {"spoiler", "Wing", "Street Wing", StreetWing},
    {"spoiler", "Wing", "Race Wing", RaceWing},
    {"front_bumper", "Aero", "Splitter", Splitter},
    {"front_bumper", "Guard", "Bull Bar", BullBar},
    {"front_bumper", "Guard", "Winch", Winch},
    {"front_bumper", "Lamps", "Rally Lamps", RallyLamps, RallyLampLenses},
    {"roof", "Load", "Luggage Rack", LuggageRack},
    {"roof", "Load", "Market Load", MarketLoad},
    {"roof", "Load", "Sound System", SoundSystem},
    {"roof", "Sign", "Taxi Sign", TaxiSign, TaxiSignLight},
    {"roof", "Lamps", "Light Bar", LightBar, LightBarLenses},
    {"roof", "Aero", "Roof Scoop", RoofScoop},
    {"load_bed", "Load", "Maize Sacks", MaizeSacks},
    {"load_bed", "Load", "Spare Tyres", SpareTyres},
    {"load_bed", "Load", "Water Drums", WaterDrums},
};

void Build(SceneObject& object, const Accessory& accessory) {
    const std::string key = fmt::format("Accessories/{}", accessory.name);
    kit::Show(object, key, accessory.model);
    // The lamps are a child object with their own mesh, because they use the cars' lamp material
    // and the body does not.
    if (accessory.lamps) kit::Place(object, "Lamps", key + "/Lamps", accessory.lamps, CarLampMaterial());
}

std::shared_ptr<Texture> Thumbnail(const Accessory& accessory) {
    // Body and lamps go into one mesh here, since the picture has to show the whole accessory.
    const std::shared_ptr<Mesh> whole = kit::SharedMesh("", [&](MeshBuilder& mesh) {
        accessory.model(mesh);
        if (accessory.lamps) accessory.lamps(mesh);
    });
    // Without a mesh there is nothing to draw, and the accessory gets a null thumbnail.
    return whole ? MakeTexture(kit::Thumbnail(*whole, kThumbnailSize), {.repeat = false}) : nullptr;
}

}  // namespace

void RegisterAccessories() {
    for (const Accessory& accessory : kAccessories) {
        const std::string path = fmt::format("{}/{}", VehicleCustomization::kAccessoryFolder, accessory.name);
        // Capturing the row by reference is sound because the table is static and outlives the
        // factories. The thumbnail is made inside the factory, not by this loop.
        Resources::Register<AccessorySO>(path, [&accessory] {
            const ObjectTemplate model{accessory.name, [&accessory](SceneObject& object) { Build(object, accessory); }};
            // AccessorySO takes name, tag, slot, while the table lists slot, tag, name. All three
            // are strings, so a mix-up would still compile.
            return std::make_shared<AccessorySO>(
                AccessorySO{accessory.name, accessory.tag, accessory.slot, model, Thumbnail(accessory)});
        });
    }
}

}  // namespace gravlin
