#pragma once

/// The game's tuning constants. Times are in seconds; a chance is in thousandths unless it says otherwise.
namespace Game_Settings {

// The screen and the swipe.

/// The density assumed when the display reports none.
inline constexpr float Screen_DPI_Default = 300;
/// The screen that swipes are measured against: its diagonal in inches, and its short and long side in pixels.
inline constexpr float Screen_Size_Default = 4.5f;
inline constexpr float Screen_Width_Default = 720;
inline constexpr float Screen_Height_Default = 1280;
/// Real minutes for ninety match minutes.
inline constexpr float MatchLength = 3;
/// From a swipe's length to the kick's power.
inline constexpr float FlickModifier = 3;
/// Lift for each unit of power above 600.
inline constexpr float BallUpwards = 0.6f;
/// The share of a swipe's bow that the ball takes. Much lower, and a mouse that slows before it is let go bends
/// nothing.
inline constexpr float BallCurlDampen = 0.5f;

// The carried ball, the markers and the controlled footballer.

/// How far ahead of its possessor the ball rolls, and how fast it turns for each unit of his speed.
inline constexpr float Ball_AheadPos_InPossession = 0.75f;
inline constexpr float Ball_Rotate_InPossession = 3;
/// The rings round the ball, its possessor and the tackler.
inline constexpr float Marker_BallRadius = 1;
inline constexpr float Marker_InPossessionRadius = 1.25f;
inline constexpr float Marker_TacklerRadius = 1.25f;
/// Control passes on only to a footballer whose suitability is at most this share of the last one's.
inline constexpr float ChangePlayerThreshold = 0.9f;
/// The least time between two such changes.
inline constexpr float WaitBeforeChangePlayerControlled = 0.5f;

// Speeds.

/// The time between a footballer's speed checks.
inline constexpr float SpeedCheckTimer_min = 0.4f;
inline constexpr float SpeedCheckTimer_max = 0.8f;
/// The factor on all running, and the top speed.
inline constexpr float SpeedBase = 1.75f;
inline constexpr float VelocityTop = 4;
/// Factors on speed after a sprint roll, in a slide and in a dive.
inline constexpr float SprintModifier_Success = 1.5f;
inline constexpr float SprintModifier_Fail = 0.5f;
inline constexpr float SlideTackleModifier = 5;
inline constexpr float GKDiveModifier_Success = 6;
inline constexpr float GKDiveModifier_Fail = 3;
/// Speed gained for each unit of an ability's bonus.
inline constexpr float AbilityOnFireModifier_Velocity = 2;
inline constexpr float AbilityQuickCounterModifier_Velocity = 2;
inline constexpr float AbilityAccelerationModifier_Velocity = 2;

// Difficulty, which runs from 5 (the lowest league, easiest) to 1.

/// The difficulty of the tournament's finals and of its qualifying.
inline constexpr int TournamentDifficulty = 1;
inline constexpr int TournamentDifficulty_Qualifying = 3;
/// Points added to the rolls of the user's side and taken off the other's.
inline constexpr int PlayerHelpAddModfier_League05 = 2;
inline constexpr int PlayerHelpAddModfier_League04 = 1;
inline constexpr int PlayerHelpAddModfier_League03 = 0;
inline constexpr int PlayerHelpAddModfier_League02 = -1;
inline constexpr int PlayerHelpAddModfier_League01 = -2;
/// In the fifth tier's first five weeks: factors on the user's tackles, the other side's, and its speed.
inline constexpr float PlayerHelpTackleWinModfier_League05_Beginner = 1.25f;
inline constexpr float PlayerHelpTackleAvoidModfier_League05_Beginner = 0.85f;
inline constexpr float PlayerHelpSpeedModfier_League05_Beginner = 0.85f;
/// The same after those weeks.
inline constexpr float PlayerHelpTackleWinModfier_League05 = 1.125f;
inline constexpr float PlayerHelpTackleAvoidModfier_League05 = 0.925f;
inline constexpr float PlayerHelpSpeedModfier_League05 = 0.925f;
/// The shortest and longest that a computer footballer waits before he kicks.
inline constexpr float AI_KickTimer_League05_min = 0.3f;
inline constexpr float AI_KickTimer_League04_min = 0.25f;
inline constexpr float AI_KickTimer_League03_min = 0.2f;
inline constexpr float AI_KickTimer_League02_min = 0.15f;
inline constexpr float AI_KickTimer_League01_min = 0.1f;
inline constexpr float AI_KickTimer_League05_max = 0.65f;
inline constexpr float AI_KickTimer_League04_max = 0.5f;
inline constexpr float AI_KickTimer_League03_max = 0.475f;
inline constexpr float AI_KickTimer_League02_max = 0.4f;
inline constexpr float AI_KickTimer_League01_max = 0.35f;
/// The chance that he sprints at a check, also as the last defender, and the time between checks.
inline constexpr float AI_SprintChance_League05 = 100;
inline constexpr float AI_SprintChance_League04 = 150;
inline constexpr float AI_SprintChance_League03 = 200;
inline constexpr float AI_SprintChance_League02 = 250;
inline constexpr float AI_SprintChance_League01 = 300;
inline constexpr float AI_SprintChance_Emergency = 500;
inline constexpr float AI_Sprint_Timer = 0.75f;
/// The same for a slide tackle.
inline constexpr float AI_SlidingTackleChance_League05 = 250;
inline constexpr float AI_SlidingTackleChance_League04 = 300;
inline constexpr float AI_SlidingTackleChance_League03 = 350;
inline constexpr float AI_SlidingTackleChance_League02 = 400;
inline constexpr float AI_SlidingTackleChance_League01 = 450;
inline constexpr float AI_SlidingTackle_EmergencyChance = 750;
inline constexpr float AI_SlidingTackle_Timer = 1.5f;

// Simulated results, kicks and contests.

/// A step of a simulated fixture brings a goal when a roll below a million exceeds this.
inline constexpr int MatchResult_Score = 972500;
/// The weight of the gap in quality in deciding who scored it.
inline constexpr float MatchResult_Modifier = 1.025f;
/// With no more team-mates than this ahead of him, a computer passer looks only forward.
inline constexpr int passBackTeammatesAhead = 2;
/// Factors on the power of the computer's kicks; a close shot is one from under 15.
inline constexpr float KickMediumModifier = 5;
inline constexpr float KickLongModifier = 15;
inline constexpr float KickLongShotModifier = 25;
inline constexpr float KickCloseShotModifier = 30;
/// On the roll with which the computer decides to pass.
inline constexpr float PassLengthAIModifier = 1.25f;
/// On the power of the pass that follows a swipe, and of the computer's.
inline constexpr float PassModifier = 1.5f;
inline constexpr float PassAIModifier = 1.5f;
/// On sprint and dribble rolls, and on the roll to control a loose ball.
inline constexpr float SprintModifier = 1.5f;
inline constexpr float ControlModifier = 1.5f;
/// On a tackle's strength: by the goalkeeper, in general, and by a defender or midfielder off the wings.
inline constexpr float TacklingGKModifier = 1.75f;
inline constexpr float TacklingModifier = 1.4f;
inline constexpr float TacklingSlideModifier = 1.25f;
/// On the strength of a possessor on a wing.
inline constexpr float WingModifier = 1.75f;
/// On the goalkeeper's save and dive rolls.
inline constexpr float SaveModifier = 1;
/// The accuracy of the computer's shots.
inline constexpr float ShootAIModifier = 2;
/// Points off the save roll of the user's goalkeeper, except in a shoot-out.
inline constexpr int ScoreAIModifier = 5;
/// Points added to a dive roll, and how far a bad dive strays either way.
inline constexpr int GKDiveModifier = 4;
inline constexpr int GKDiveBadModifier = 5;
/// How a team's shape is squeezed across and along the pitch.
inline constexpr float PitchWidthCompress = 0.875f;
inline constexpr float PitchLengthCompress = 1.1f;

// The cash that each event adds to the match bonus.

inline constexpr int bonus_pass = 50;
inline constexpr int bonus_misPass = -10;
inline constexpr int bonus_throughBall = 200;
inline constexpr int bonus_tackle = 50;
inline constexpr int bonus_tackleMissed = -50;
inline constexpr int bonus_goal = 1000;
inline constexpr int bonus_save = 250;
inline constexpr int bonus_goalConceded = -500;
inline constexpr int bonus_lostPossession = -50;
inline constexpr int bonus_tackleAvoided = 200;
inline constexpr int bonus_dribble = 100;
inline constexpr int bonus_lostControl = -10;
inline constexpr int bonus_misControl = -10;
inline constexpr int bonus_speed = 20;
inline constexpr int bonus_lazy = -20;
inline constexpr int bonus_goalOwn = -750;
inline constexpr int bonus_cleanSheet = 250;

// What each event adds to a member's match rating.

inline constexpr float rating_pass = 0.05f;
inline constexpr float rating_mispass = -0.05f;
inline constexpr float rating_throughBall = 0.2f;
inline constexpr float rating_tackle = 0.2f;
inline constexpr float rating_tackle_missed = -0.1f;
inline constexpr float rating_shot = 0.1f;
inline constexpr float rating_goal = 0.4f;
inline constexpr float rating_lostPossession = -0.1f;
inline constexpr float rating_tackleAvoided = 0.3f;
inline constexpr float rating_dribble = 0.2f;
inline constexpr float rating_lostControl = -0.05f;
inline constexpr float rating_misControl = -0.01f;
inline constexpr float rating_speed = 0.05f;
inline constexpr float rating_lazy = -0.1f;
inline constexpr float rating_cardRedStraight = -0.7f;
inline constexpr float rating_ownGoal = -0.5f;
inline constexpr float rating_cleanSheet = 0.35f;
inline constexpr float rating_played60Mins = 0.2f;
inline constexpr float rating_matchWin = 0.1f;
inline constexpr float rating_matchDraw = 0.05f;
inline constexpr float rating_matchLose = -0.2f;
inline constexpr float rating_assist = 0.3f;
inline constexpr float rating_foul = -0.1f;
inline constexpr float rating_save = 0.35f;
inline constexpr float rating_cardYellowFirst = -0.2f;
inline constexpr float rating_goalConceded = -0.3f;
inline constexpr float rating_cardYellowSecond = -0.5f;
/// How far the ball is carried before a dribble is rolled and rated.
inline constexpr float rating_dribble_distance = 7.5f;

// Rewards, development and the interface.

/// The cash for a watched advert, before the league scales it.
inline constexpr int bonus_Ads = 1000000;
/// Where, in thousandths, a new player's potential most likely lies between his quality and his ceiling.
inline constexpr int PotentialPlayers = 700;
/// Factors on development: until maturity, until the peak, until the decline, and after.
inline constexpr float PotentialYouthModifier = 10;
inline constexpr float PotentialPeakModifier = 15;
inline constexpr float PotentialMatureModifier = 5;
inline constexpr float PotentialOtherModifier = 1;
/// For a member who played less than an hour.
inline constexpr float PotentialSubModifier = 0.5f;
/// On all development, and again in the tournament's finals and qualifying.
inline constexpr float ProgressModifier = 2;
inline constexpr float ProgressModifier_TournamentFinals = 5;
inline constexpr float ProgressModifier_TournamentQual = 2;
/// The percentage of youths on the transfer list.
inline constexpr int TransferChance_Youth = 35;
/// How long an achievement is announced.
inline constexpr float Achievement_ShowTime = 8;
/// The opacity of a disabled button.
inline constexpr float GUI_DisabledAlpha = 0.25f;

}
