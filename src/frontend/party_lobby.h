#pragma once

#include "platform/core/global.h"
#include "platform/scene/component.h"

namespace gravlin {

struct QuilmarEventFlyer;

/// All that the main menu knows of the online party lobby, which shares its scene.
class PartyLobby : public Component {
public:
    /// Set by a party on its way back from a race; the menu then clears it and reopens the lobby.
    static bool& ResumeLobbyOnMenuLoad() { return Global<Return>().toLobby; }

    /// The player is a member of a party room, and so needs no sign-in to enter.
    virtual bool IsInRoom() const = 0;
    virtual void OpenLobby() = 0;
    /// The flyer row or the showroom, which the lobby had borrowed, is done.
    virtual void ReturnToLobby() = 0;
    virtual void OnEventSelectedForLobby(const QuilmarEventFlyer& flyer) = 0;

private:
    struct Return {
        bool toLobby = false;
    };
};

}  // namespace gravlin
