#pragma once
// The texts the program makes from a match's state and the roster: the Pause command, the
// clock's label, the result and the opponents' names. Their English is the source of the
// translations (translations/), so English players read exactly these.
#include <QString>

#include "match/match.h"

namespace kestrova::texts {

// The Pause command's caption: "&Pause" while the match runs, "&Continue" while it is paused.
QString pauseCaption(bool readsPause);

// "Time Remaining : 89"
QString timeText(int seconds);

// "You Defeated Torbek 3 - 1 !"; `opponentName` is read in the one-player window only.
QString resultText(const MatchResult& result, const QString& opponentName);

// The name of the opponent at `index` (1 to the roster's size), never translated; empty for any
// other index.
QString opponentName(int index);

}  // namespace kestrova::texts
