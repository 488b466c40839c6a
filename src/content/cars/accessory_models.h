#pragma once

#include "content/kit/mesh_builder.h"

/// Each sits on its socket, for a car 1.7 m wide that faces along z.
namespace gravlin::accessory_models {

void Ducktail(MeshBuilder& mesh);
void StreetWing(MeshBuilder& mesh);
void RaceWing(MeshBuilder& mesh);

void Splitter(MeshBuilder& mesh);
void BullBar(MeshBuilder& mesh);
void Winch(MeshBuilder& mesh);
void RallyLamps(MeshBuilder& mesh);
void RallyLampLenses(MeshBuilder& mesh);

void LuggageRack(MeshBuilder& mesh);
void MarketLoad(MeshBuilder& mesh);
void SoundSystem(MeshBuilder& mesh);
void TaxiSign(MeshBuilder& mesh);
void TaxiSignLight(MeshBuilder& mesh);
void LightBar(MeshBuilder& mesh);
void LightBarLenses(MeshBuilder& mesh);
void RoofScoop(MeshBuilder& mesh);

void MaizeSacks(MeshBuilder& mesh);
void SpareTyres(MeshBuilder& mesh);
void WaterDrums(MeshBuilder& mesh);

}  // namespace gravlin::accessory_models
