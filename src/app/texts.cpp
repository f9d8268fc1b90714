/*
 * Builds the match and result texts, looking each up through the installed translators at the
 * moment of the call, so a text made earlier keeps its old language; where no translation is
 * found, the English source text is used.
 */
#include "texts.h"

#include <QCoreApplication>

namespace kestrova::app {

QString pauseCaption(bool readsPause) {
    return readsPause ? QCoreApplication::translate("Match", "&Pause")
                      : QCoreApplication::translate("Match", "&Continue");
}

QString timeText(int seconds) { return QCoreApplication::translate("Match", "Time Remaining : %1").arg(seconds); }

// The opponent's name is read only for ComputerWon and PlayerWon; the other outcomes ignore it.
QString resultText(const MatchResult& result, const QString& opponentName) {
    using Outcome = MatchResult::Outcome;
    switch (result.outcome) {
        case Outcome::Tie:
            return QCoreApplication::translate("Result", "Its a Tie ! %1 - %2").arg(result.first).arg(result.second);
        case Outcome::ComputerWon:
            // Each arg() fills the lowest-numbered marker left, so the calls must keep this order:
            // "X", 2 and 5 give "You Lost to X 2 - 5 !".
            return QCoreApplication::translate("Result", "You Lost to %1 %2 - %3 !")
                .arg(opponentName)
                .arg(result.first)
                .arg(result.second);
        case Outcome::PlayerWon:
            return QCoreApplication::translate("Result", "You Defeated %1 %2 - %3 !")
                .arg(opponentName)
                .arg(result.first)
                .arg(result.second);
        case Outcome::RedWon:
            return QCoreApplication::translate("Result", "Red Player Wins ! %1 - %2")
                .arg(result.first)
                .arg(result.second);
        case Outcome::BlueWon:
            return QCoreApplication::translate("Result", "Blue Player Wins ! %1 - %2")
                .arg(result.first)
                .arg(result.second);
    }
    // Reached only when the outcome matches no case above; the result is then a null string.
    return {};
}

}  // namespace kestrova::app
