#include "texts.h"

#include <QCoreApplication>
#include <string_view>

#include "opponent/roster.h"

namespace kestrova::texts {

QString pauseCaption(bool readsPause) {
    if (readsPause) {
        //: File menu: pauses the match (F2); Continue takes its place while the match is paused.
        //: Its '&' letter differs from those of New Game and Exit.
        return QCoreApplication::translate("Match", "&Pause");
    }
    //: File menu, in Pause's place while the match is paused: the match goes on (F2). Its '&'
    //: letter differs from those of New Game and Exit.
    return QCoreApplication::translate("Match", "&Continue");
}

QString timeText(int seconds) {
    //: The match clock at the bottom right of the pitch (12 pt Comic, its right edge fixed): about
    //: 360 px back to the centre line. %1 is the seconds left, 90 down to 0.
    return QCoreApplication::translate("Match", "Time Remaining : %1").arg(seconds);
}

QString resultText(const MatchResult& result, const QString& opponentName) {
    using Outcome = MatchResult::Outcome;
    switch (result.outcome) {
        case Outcome::Tie:
            //: The result of a drawn match, one line of a message box: %1 and %2 are the two
            //: sides' goals (the same number), red's first.
            return QCoreApplication::translate("Result", "Its a Tie ! %1 - %2").arg(result.first).arg(result.second);
        case Outcome::ComputerWon:
            //: The result of a one-player match the computer won, one line of a message box: %1 is
            //: the opponent's name (never translated, never given an ending), %2 the opponent's
            //: goals, %3 the player's.
            return QCoreApplication::translate("Result", "You Lost to %1 %2 - %3 !")
                .arg(opponentName)
                .arg(result.first)
                .arg(result.second);
        case Outcome::PlayerWon:
            //: The result of a one-player match the player won, one line of a message box: %1 is
            //: the opponent's name (never translated, never given an ending), %2 the player's
            //: goals, %3 the opponent's.
            return QCoreApplication::translate("Result", "You Defeated %1 %2 - %3 !")
                .arg(opponentName)
                .arg(result.first)
                .arg(result.second);
        case Outcome::RedWon:
            //: The result of a two-player match red won, one line of a message box: %1 is red's
            //: goals, %2 blue's.
            return QCoreApplication::translate("Result", "Red Player Wins ! %1 - %2")
                .arg(result.first)
                .arg(result.second);
        case Outcome::BlueWon:
            //: The result of a two-player match blue won, one line of a message box: %1 is blue's
            //: goals, %2 red's.
            return QCoreApplication::translate("Result", "Blue Player Wins ! %1 - %2")
                .arg(result.first)
                .arg(result.second);
    }
    return {};
}

QString opponentName(int index) {
    const std::string_view name = roster::name(index);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace kestrova::texts
