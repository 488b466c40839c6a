#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace gravlin {
class Label;
class Picture;
}  // namespace gravlin

namespace gravlin::TavrimoIntegration {
struct TavrimoRaceRoomMember;
}

namespace gravlin::TavrimoIntegration::UI {

/// One member of the party in the lobby's list: name, vehicle and ready mark, with the room's owner set apart.
class LobbyRoomMemberRowUI : public Component {
public:
    Ref<Label> playerNameText;
    Ref<Label> vehicleText;
    Ref<Label> readyStatusText;
    Ref<Picture> rowBackground;
    Color readyColor{0.2f, 0.85f, 0.4f, 0.25f};
    Color waitingColor{1, 1, 1, 0.08f};
    Color hostColor{1, 0.85f, 0.2f, 0.25f};
    Ref<SceneObject> crownIcon;
    Ref<SceneObject> readyCheckmark;

    static constexpr Color kReadyInk{0.2f, 0.9f, 0.45f, 1};
    static constexpr Color kWaitingInk{0.85f, 0.85f, 0.85f, 0.7f};

    /// The name label takes rich text; the member's own name in it is shown exactly as written.
    void Populate(const TavrimoRaceRoomMember& member, const std::string& ownerPlayerId);
};

}  // namespace gravlin::TavrimoIntegration::UI
