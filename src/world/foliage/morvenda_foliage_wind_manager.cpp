/*
 * Keeps one wind manager findable in the scene and copies its settings to the global shader values
 * each frame.
 */
#include "world/foliage/morvenda_foliage_wind_manager.h"

#include "platform/render/shader.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace gravlin::Morvenda::RoadBuilder {

MorvendaFoliageWindManager* MorvendaFoliageWindManager::Instance() {
    return Scene::Find<MorvendaFoliageWindManager>();
}

MorvendaFoliageWindManager& MorvendaFoliageWindManager::EnsureInstance() {
    MorvendaFoliageWindManager* manager = Instance();
    return manager ? *manager : Scene::CreateWith<MorvendaFoliageWindManager>("MorvendaFoliageWindManager");
}

void MorvendaFoliageWindManager::OnFrame() {
    ShaderValues& globals = Shader::Globals();
    // The speed is already multiplied in: 10 s at 1.2 rad/s gives 12.
    globals.SetFloat("_WindTime", Time::Now() * windSpeed);
    // Normalized, so the vector's length has no effect; strength travels in _WindParams.
    globals.SetVector("_WindDirection", {Normalized(windDirection), 0});
    globals.SetVector("_WindParams", {windAmplitude, windSpeed, 0, 0});
}

}  // namespace gravlin::Morvenda::RoadBuilder
