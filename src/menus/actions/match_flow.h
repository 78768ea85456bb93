#pragma once

namespace GUI_OnClick {

/// The Match button: the pre-match screen, or the end of the stage or season, or a warning about the squad.
void OnClick_Match();
/// Leaves practice for the match.
void OnClick_MatchProceed();
/// The buttons of the two season screens.
void OnClick_MatchEndSeason();
void OnClick_MatchStartSeason();

/// Opens or closes the choice of practice.
void OnClick_Practice_Choose();
/// Each restarts practice in its kind.
void OnClick_Practice_Unopposed();
void OnClick_Practice_Opposed();
void OnClick_Practice_Penalties();
void OnClick_Practice_Tackling();
void OnClick_Practice_DebugSaves();
void OnClick_Practice_DebugOpposition();

}
