#pragma once

namespace gravlin {

class DriftScoreManager;
class TimeAttackStartSequence;

/// Laid out for one player or for two, as the session is.
void AddDriftHud(DriftScoreManager& scorer);
void AddCountdownScreen(TimeAttackStartSequence& start);
void AddRunEndScreen();
void AddNarrator();
void AddTips();

}  // namespace gravlin
