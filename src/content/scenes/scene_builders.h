#pragma once

namespace gravlin {

/// The services that live as long as the process. Every scene begins with this, so any scene can be the first.
void AddProcessServices();

void BuildLoadingScene();
void BuildMainMenuScene();
void BuildArenaScene();
void BuildSchoolScene();

}  // namespace gravlin
