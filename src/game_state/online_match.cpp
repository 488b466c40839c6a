/*
 * Keeps the process's one match in a global slot that owns it.
 */
#include "game_state/online_match.h"

#include "platform/application.h"
#include "platform/core/global.h"

namespace gravlin {

OnlineMatch* OnlineMatch::Current() {
    return Global<std::unique_ptr<OnlineMatch>>().get();
}

void OnlineMatch::Install(std::unique_ptr<OnlineMatch> match) {
    Global<std::unique_ptr<OnlineMatch>>() = std::move(match);
}

bool OnlineMatch::IsActive() {
    // True on a headless process even with no match installed, so `Active` can still return null.
    return Application::IsHeadless() || (Current() && Current()->IsOn());
}

}  // namespace gravlin
