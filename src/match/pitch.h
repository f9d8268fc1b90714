#pragma once
// Fixed measures of the pitch, in twips (15 twips make one pixel at 96 dpi).
// Every place of a piece lies on the lattice 120 + 240*k.

namespace kestrova::pitch {

inline constexpr int kStep = 240;  // one lattice step

inline constexpr int kPlayerSize = 495;
inline constexpr int kBallSize = 480;

// Kick-off places (top-left corners).
inline constexpr int kRedStartLeft = 360;
inline constexpr int kRedStartTop = 3960;
inline constexpr int kBlueStartLeft = 10920;
inline constexpr int kBlueStartTop = 3960;
inline constexpr int kBallStartLeft = 5640;
inline constexpr int kBallStartTop = 3960;
inline constexpr int kKickOffSpeedX = 0;
inline constexpr int kKickOffSpeedY = 240;

// A player's Left and Top stay within these; the movement tick tests them for
// inequality, which is enough because every step is one lattice step.
inline constexpr int kPlayerMinLeft = 360;
inline constexpr int kPlayerMaxLeft = 10920;
inline constexpr int kPlayerMinTop = 360;
inline constexpr int kPlayerMaxTop = 7560;

// Rebound zones of the ball and the goal mouth (Top in [kGoalMouthTop, kGoalMouthBottom)).
inline constexpr int kLeftGoalLine = 120;     // Ball.Left <= this
inline constexpr int kRightGoalLine = 11160;  // Ball.Left >= this
inline constexpr int kTopLine = 240;          // Ball.Top <= this
inline constexpr int kBottomLine = 7560;      // Ball.Top >= this
inline constexpr int kGoalMouthTop = 3000;
inline constexpr int kGoalMouthBottom = 5160;

// Outer size of the one-player window (client area plus frame, title and menu bar);
// the thresholds of the computer opponents are fractions of it.
inline constexpr int kOuterWidth = 12000;
inline constexpr int kOuterHeight = 8970;

// The marker just inside Red's goal that the level-3 opponent retreats towards.
inline constexpr int kRedGoalLineLeft = 240;
inline constexpr int kRedGoalLineTop = 3840;
inline constexpr int kRedGoalLineWidth = 60;
inline constexpr int kRedGoalLineHeight = 732;

inline constexpr int kMatchSeconds = 90;
inline constexpr int kFirstSecondMs = 2000;  // the clock's first counted second takes 2 s
inline constexpr int kSecondMs = 1000;

}  // namespace kestrova::pitch
