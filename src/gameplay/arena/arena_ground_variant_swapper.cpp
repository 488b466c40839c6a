/*
 * Replaces the arena's ground with the one listed for the active event, or else with the default,
 * when the component is created. The choice comes back as one record, so both kinds are placed by
 * the same code.
 */
#include "gameplay/arena/arena_ground_variant_swapper.h"

#include "game_state/quilmar_event_flyer.h"
#include "platform/core/log.h"

namespace gravlin {

void ArenaGroundVariantSwapper::ApplyActiveVariant() {
    const std::string id = ActiveEvent::Id();
    const GroundVariant variant = VariantFor(id);
    if (!variant.variantPrefab) {
        Log::Info("[ArenaGroundVariantSwapper] No variant for '{}' and no default set. Keeping scene ground as-is.",
                  id);
        return;
    }
    // Comes after the check above, so the old ground stays when there is nothing to replace it.
    if (clearPrevious && currentInstance) currentInstance->Destroy();

    const Pose pose{variant.positionOffset + kUp * variant.heightOffset, FromEuler(variant.rotationOffset)};
    currentInstance = &Scene::Instantiate(variant.variantPrefab, pose, &Object());
    currentInstance->name = "GroundVariant_" + id;
    Log::Info("[ArenaGroundVariantSwapper] Applied ground variant for event: '{}'", id);
}

GroundVariant ArenaGroundVariantSwapper::VariantFor(const std::string& eventId) const {
    for (const GroundVariant& variant : variants) {
        // Entries without a prefab are passed over, so a later duplicate or the default can still
        // serve.
        if (!eventId.empty() && variant.eventId == eventId && variant.variantPrefab) return variant;
    }
    return {eventId, defaultVariantPrefab, defaultPositionOffset, defaultHeightOffset, defaultRotationOffset};
}

}  // namespace gravlin
