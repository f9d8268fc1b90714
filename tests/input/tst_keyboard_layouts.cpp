// Red's keys by their place on the keyboard, on the layouts players use.
#include <QtTest>

#include "input/key_codes.h"
#include "match/match.h"

using namespace kestrova;
using input::ScanCodes;

// Checks the translation of a key press into the game's key code as a pure function, with no
// window or key event involved. Each row of the table pairs a physical key with the symbol its
// layout prints there, and keyCodes runs once per row. The rows pin down a precedence: the place
// decides for the four W A S D keys, the symbol for the others.
class TestKeyboardLayouts : public QObject {
    Q_OBJECT

private slots:
    void keyCodes_data();
    void keyCodes();
};

void TestKeyboardLayouts::keyCodes_data() {
    // Cells must have exactly their column's type, hence the u suffixes and the int casts in the
    // rows.
    QTest::addColumn<uint>("scanCode");  // XKB key code of the physical key
    QTest::addColumn<int>("symbol");     // what the layout prints on it
    QTest::addColumn<int>("scanCodes");
    QTest::addColumn<int>("expected");
    // The enum travels through the table as an int, and keyCodes casts it back.
    const int xkb = int(ScanCodes::Xkb);
    const int unknown = int(ScanCodes::Unknown);
    using namespace keycode;
    // The four keys in the W A S D places, whatever they print.
    QTest::newRow("US W") << 25u << int(Qt::Key_W) << xkb << kW;
    QTest::newRow("US A") << 38u << int(Qt::Key_A) << xkb << kA;
    QTest::newRow("US S") << 39u << int(Qt::Key_S) << xkb << kS;
    QTest::newRow("US D") << 40u << int(Qt::Key_D) << xkb << kD;
    // An expected 0 means that the key has no code in the game.
    QTest::newRow("US Q does nothing") << 24u << int(Qt::Key_Q) << xkb << 0;
    QTest::newRow("AZERTY Z in the W place") << 25u << int(Qt::Key_Z) << xkb << kW;
    // Place beats symbol: Q gives 0 at 24 in the US row, yet kA here at 38.
    QTest::newRow("AZERTY Q in the A place") << 38u << int(Qt::Key_Q) << xkb << kA;
    QTest::newRow("AZERTY S") << 39u << int(Qt::Key_S) << xkb << kS;
    QTest::newRow("AZERTY D") << 40u << int(Qt::Key_D) << xkb << kD;
    // Code 24 is outside the four places, so the symbol counts. On AZERTY both 38 and 24 therefore
    // give kA.
    QTest::newRow("AZERTY A in the Q place, by symbol") << 24u << int(Qt::Key_A) << xkb << kA;
    QTest::newRow("AZERTY W in the Z place, by symbol") << 52u << int(Qt::Key_W) << xkb << kW;
    QTest::newRow("QWERTZ W") << 25u << int(Qt::Key_W) << xkb << kW;
    QTest::newRow("QWERTZ Z in the Y place does nothing") << 29u << int(Qt::Key_Z) << xkb << 0;
    QTest::newRow("Dvorak comma in the W place") << 25u << int(Qt::Key_Comma) << xkb << kW;
    QTest::newRow("Dvorak A") << 38u << int(Qt::Key_A) << xkb << kA;
    QTest::newRow("Dvorak O in the S place") << 39u << int(Qt::Key_O) << xkb << kS;
    QTest::newRow("Dvorak E in the D place") << 40u << int(Qt::Key_E) << xkb << kD;
    QTest::newRow("Dvorak W in the comma place, by symbol") << 59u << int(Qt::Key_W) << xkb << kW;
    QTest::newRow("Dvorak S in the semicolon place, by symbol") << 47u << int(Qt::Key_S) << xkb << kS;
    QTest::newRow("Dvorak D in the H place, by symbol") << 43u << int(Qt::Key_D) << xkb << kD;
    // The other keys go by symbol on every layout.
    QTest::newRow("Esc") << 9u << int(Qt::Key_Escape) << xkb << kEsc;
    QTest::newRow("left Ctrl") << 37u << int(Qt::Key_Control) << xkb << kCtrl;
    QTest::newRow("Left arrow") << 113u << int(Qt::Key_Left) << xkb << kLeft;
    QTest::newRow("Up arrow") << 111u << int(Qt::Key_Up) << xkb << kUp;
    QTest::newRow("Right arrow") << 114u << int(Qt::Key_Right) << xkb << kRight;
    QTest::newRow("Down arrow") << 116u << int(Qt::Key_Down) << xkb << kDown;
    QTest::newRow("F1 is the menu's") << 67u << int(Qt::Key_F1) << xkb << 0;
    // Where the window system's codes are unknown, symbols alone decide.
    QTest::newRow("unknown codes: Z in the W place") << 25u << int(Qt::Key_Z) << unknown << 0;
    // Scan code 0 matches no place, so the symbol must be enough by itself.
    QTest::newRow("unknown codes: W") << 0u << int(Qt::Key_W) << unknown << kW;
    QTest::newRow("unknown codes: Up arrow") << 0u << int(Qt::Key_Up) << unknown << kUp;
}

void TestKeyboardLayouts::keyCodes() {
    QFETCH(uint, scanCode);
    QFETCH(int, symbol);
    QFETCH(int, scanCodes);
    QFETCH(int, expected);
    // The call takes the symbol before the scan code, the reverse of the column order.
    QCOMPARE(input::virtualKeyCode(symbol, scanCode, ScanCodes(scanCodes)), expected);
}

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestKeyboardLayouts)
#include "tst_keyboard_layouts.moc"
