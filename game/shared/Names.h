#pragma once
// The tags and object names that components of different files look each other up by. Scene
// builders set them and components search for them, so both sides use these constants.

namespace game::names {

// ---- Tags
inline constexpr const char* kHomePlayerTag = "PlayerTeam1";
inline constexpr const char* kAwayPlayerTag = "OponentTeam";
inline constexpr const char* kHomeKeeperTag = "GoalKeeper";
inline constexpr const char* kAwayKeeperTag = "GoalKeeper_Opponent";
inline constexpr const char* kBallTag = "Ball";
inline constexpr const char* kScenaryTag = "Scenary";
inline constexpr const char* kShadowBallTag = "ShadowBall";
inline constexpr const char* kPlayerSelectedTag = "PlayerSelected";
inline constexpr const char* kJoystickTag = "joystick";
inline constexpr const char* kMainCameraTag = "MainCamera";
/// What an object carries until it is given a tag: scenery that nothing looks up.
inline constexpr const char* kUntaggedTag = "Untagged";
// Camera zones.
inline constexpr const char* kZoneRightTag = "rit";
inline constexpr const char* kZoneLeftTag = "left";
inline constexpr const char* kZoneCenterTag = "center";

// ---- Collision layers
/// The ground the players stand on.
inline constexpr int kGroundLayer = 1;
/// Field players' and keepers' bodies.
inline constexpr int kActorLayer = 2;

// ---- Object names
inline constexpr const char* kInGameObject = "InGame";
inline constexpr const char* kBallObject = "Ball";
inline constexpr const char* kShadowBallObject = "ShadowBall";
inline constexpr const char* kPlayerSelectedObject = "PlayerSelected";
inline constexpr const char* kHomeKeeperObject = "GoalKeeper";
inline constexpr const char* kAwayKeeperObject = "GoalKeeper_Opponent";
inline constexpr const char* kDualJoysticksObject = "DualJoysticks";
inline constexpr const char* kFifaAudioObject = "fifaaudio";
inline constexpr const char* kWinPanelObject = "Win_Panel";
/// The result panels' titles and the lose panel's hint, which the training scene rewords.
inline constexpr const char* kWinTitleObject = "Win_Panel.Title";
inline constexpr const char* kLoseTitleObject = "Level_failed_Screen.Title";
inline constexpr const char* kLoseHintObject = "LoseHint";
/// The match HUD's canvas and the controls and panels the training scene reuses from it.
inline constexpr const char* kHudCanvasObject = "HUD";
inline constexpr const char* kJoystickObject = "JoystickBase";
inline constexpr const char* kPassButtonObject = "PassButton";
inline constexpr const char* kShootButtonObject = "ShootButton";
inline constexpr const char* kPauseButtonObject = "PauseButton";
/// The target zone of a training exercise (the bot runs at it).
inline constexpr const char* kTargetZoneObject = "Target_Zone";

// ---- Buttons of the training scene, named after their handlers (the bot presses them)
inline constexpr const char* kTrainingOkButton = "Training_Ok_Button_Pressed";
inline constexpr const char* kWinNextButton = "Win_Panel.Next_Button_Pressed";
inline constexpr const char* kWinHomeButton = "Win_Panel.Home_Button_Pressed";
inline constexpr const char* kFailRestartButton = "Level_failed_Screen.Restart_Button_Pressed";
inline constexpr const char* kFailHomeButton = "Level_failed_Screen.Home_Button_Pressed";

// ---- Scene names
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kCareerModeScene = "Career_Mode";
inline constexpr const char* kSelectTeamsScene = "SelectTeams";
inline constexpr const char* kFootballMatchScene = "Football_Match";
inline constexpr const char* kTrainingScene = "Training_Gameplay";
inline constexpr const char* kPreviewScene = "Preview";

}  // namespace game::names
