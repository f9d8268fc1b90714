#include "launch.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "resource_limits.h"
#include "session.h"
#include "texts/translations.h"
#include "window_system.h"

namespace kestrova::launch {
namespace {

// Qt's own options, which Qt takes out of the arguments as it makes the application: Qt's GUI
// options, the X11 ones (-display, -name, -geometry, -title) and the widgets' (-style, ...). The
// game judges its arguments before that, so that a wrong one is refused whether or not a
// window system can be reached.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"qmljsdebugger", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

struct Options {
    QCommandLineOption help{{"h", "help"},
                            //: Command line, --help: what -h, --help does, on one line after the
                            //: option names (about 60 columns).
                            QCoreApplication::translate("Launch", "Show this help and exit.")};
    QCommandLineOption version{{"v", "version"},
                               //: Command line, --help: what -v, --version does, on one line after
                               //: the option names (about 60 columns).
                               QCoreApplication::translate("Launch", "Show the name and version and exit.")};
};

// Single-dash words are read as whole names, so that Qt's own -platform, -stylesheet or -reverse
// are never taken apart into short options (-reverse would otherwise hold a -v).
void describe(QCommandLineParser& parser, const Options& options) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        //: Command line, --help: the text above the options, in a terminal. Keep the three lines,
        //: each at most 80 columns; the option names stay as they are.
        QCoreApplication::translate("Launch",
                                    "Soccer on a pitch seen from above, for one or two players.\n"
                                    "The game takes no arguments; Qt's standard options such as -platform,\n"
                                    "-display, -style and -qwindowgeometry are accepted."));
    parser.addOption(options.help);
    parser.addOption(options.version);
    for (const QtOption& own : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(own.name));
        if (own.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// Qt's messages while it connects to the window system are held back, so that a failure reads
// as one line; once the connection stands they are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
std::string programName;
// What the command line asked for: -display and -platform, empty where it named none.
QString displayAsked;
QString platformAsked;

void readWhatWasAsked(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray option = QByteArray(argv[i]).replace("--", "-");
        if (option == "-display") displayAsked = QString::fromLocal8Bit(argv[i + 1]);
        if (option == "-platform") platformAsked = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (platformAsked.isEmpty()) platformAsked = qEnvironmentVariable("QT_QPA_PLATFORM");
}

std::string missingSession() {
    // Wayland alone asked for (-platform wayland, QT_QPA_PLATFORM=wayland-egl, ...).
    if (platformAsked.startsWith("wayland") && !platformAsked.contains(';')) {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return "no Wayland compositor could be reached (WAYLAND_DISPLAY is not set)";
        }
        return "no Wayland compositor could be reached at WAYLAND_DISPLAY=" +
               qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
    }
    if (!displayAsked.isEmpty()) return "cannot reach the X display " + displayAsked.toStdString() + " (-display)";
    QStringList set;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            set << QString("%1=%2").arg(variable, qEnvironmentVariable(variable));
    }
    if (set.isEmpty()) return "no graphical session to open a window in (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return "cannot reach the graphical session at " + set.join(", ").toStdString();
}

// The platform plugins asked for (-platform or QT_QPA_PLATFORM) that Qt has none of, as its
// warnings name them. Empty when one that Qt has was tried and failed: then the session is at fault.
QStringList unknownPlatformPlugins() {
    static const QRegularExpression notFound(R"re(^Could not find the Qt platform plugin "([^"]*)")re");
    QStringList unknown;
    for (const HeldMessage& message : heldMessages) {
        if (message.category != "qt.qpa.plugin") continue;
        if (message.text.contains("even though it was found")) return {};
        if (const auto match = notFound.match(message.text); match.hasMatch()) unknown << match.captured(1);
    }
    return unknown;
}

// The list of the plugins Qt has, in Qt's own fatal message.
QRegularExpressionMatch availablePlugins(const QString& fatalText) {
    static const QRegularExpression availableLine(R"(^Available platform plugins are: (.*)\.$)",
                                                  QRegularExpression::MultilineOption);
    return availableLine.match(fatalText);
}

// Names the unknown plugins and the ones Qt has.
QString unknownPlugins(const QStringList& names, const QString& fatalText) {
    const auto available = availablePlugins(fatalText);
    const QString unknown = QString(names.size() > 1 ? "unknown Qt platform plugins \"%1\""
                                                     : "unknown Qt platform plugin \"%1\"")
                                .arg(names.join("\", \""));
    if (!available.hasMatch()) return QString("%1, and Qt has no platform plugin installed").arg(unknown);
    return QString("%1; the available ones are: %2").arg(unknown, available.captured(1));
}

// Whether Qt's platform plugin started and found no session to connect to. Under an address-space
// limit, a plugin that Qt found but could not start without such a word, or no plugin found at
// all, is one that could not be loaded.
bool sessionRefused() {
    for (const HeldMessage& message : heldMessages) {
        if (message.text.contains("connect to display") || message.text.contains("wl_display")) return true;
    }
    return false;
}

// Whether a message held back is about a platform plugin Qt tried and left for the next one asked
// for (-platform "wayland;xcb" with no compositor): the game started, and has nothing to say.
bool aboutPluginLeft(const HeldMessage& message) {
    return message.category == "qt.qpa.plugin" ||
           (!QGuiApplication::platformName().startsWith("wayland") && message.text.contains("wl_display"));
}

// Ends the program at once with one line and status 1, running no destructors (the application
// may be half made, or out of memory).
[[noreturn]] void endWithLine(const char* line) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), line);
    std::fflush(stderr);
    std::_Exit(1);
}

[[noreturn]] void endForWantOfMemory() { endWithLine(notEnoughMemory().c_str()); }

// Once the application stands: a thread that Qt could not start (it would wait for it for ever)
// ends the program for want of memory, and Qt's fatal errors end it with their text on one line
// and status 1, not an abort and a core dump. Everything else goes on to Qt's own handler.
QtMessageHandler passedOn = nullptr;
void endAtFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (isThreadRefused(text)) endForWantOfMemory();
    if (type != QtFatalMsg) {
        passedOn(type, context, text);
        return;
    }
    endWithLine(qPrintable(text.simplified()));
}

// Qt reports a platform plugin that could not start as a fatal message and would abort next;
// end with status 1 instead.
void holdStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (isThreadRefused(text)) endForWantOfMemory();
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    const QStringList unknown = unknownPlatformPlugins();
    const bool misnamed = !unknown.isEmpty() && availablePlugins(text).hasMatch();
    if (!text.contains("no Qt platform plugin could be initialized")) {
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), qPrintable(text));
    } else if (misnamed) {
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), qPrintable(unknownPlugins(unknown, text)));
    } else if (memoryLimited() && !sessionRefused()) {
        std::fprintf(stderr, "%s: %s to load Qt's platform plugin\n", programName.c_str(), notEnoughMemory().c_str());
    } else if (!unknown.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), qPrintable(unknownPlugins(unknown, text)));
    } else {
        std::fprintf(stderr, "%s: %s; start it from a desktop session, or on a virtual screen with: xvfb-run %s\n",
                     programName.c_str(), missingSession().c_str(), programName.c_str());
    }
    std::fflush(stderr);
    std::_Exit(1);  // mid-construction of the application: run no destructors
}

}  // namespace

// No display name is set: Qt would append it to every window's title bar ("Two Player Controls
// — Kestrova Soccer"), while each screen's caption is meant to stand alone. The name stands in.
void setIdentity() {
    QCoreApplication::setApplicationName("Kestrova Soccer");
    QCoreApplication::setApplicationVersion(KESTROVA_VERSION);
    QCoreApplication::setOrganizationName("Kestrova");
    QCoreApplication::setOrganizationDomain("kestrova.org");
    QGuiApplication::setDesktopFileName(KESTROVA_APP_ID);
}

void endCleanlyWhenOutOfMemory() {
    std::set_terminate([] {
        if (const std::exception_ptr error = std::current_exception()) {
            try {
                std::rethrow_exception(error);
            } catch (const std::bad_alloc&) {
            } catch (const std::system_error& e) {
                if (e.code() != std::errc::resource_unavailable_try_again && e.code() != std::errc::not_enough_memory) {
                    std::abort();
                }
            } catch (...) {
                std::abort();
            }
            endForWantOfMemory();
        }
        std::abort();
    });
}

std::optional<int> answerCommandLine(int& argc, char* argv[]) {
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const bool parsed = parser.parse(arguments);
    const bool refused = !parsed || !parser.positionalArguments().isEmpty();
    if (!refused && !parser.isSet(options.help) && !parser.isSet(options.version)) return std::nullopt;

    if (refused || parser.isSet(options.help)) {
        // The application gives the usage line the program's name and the texts their language.
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!isCharacterTypeNotice(type, text)) previous(type, context, text);
        });
        QCoreApplication core(argc, argv);
        qInstallMessageHandler(previous);
        texts::installTranslations(core);
        QCommandLineParser translated;
        const Options texts;
        describe(translated, texts);
        if (!refused) {
            std::fputs(qPrintable(translated.helpText()), stdout);
            return 0;
        }
        QString error;
        if (!translated.parse(arguments)) {
            error = translated.errorText();
        } else {
            //: Command line: the error for an argument the game does not take, on one line of the
            //: terminal after the program's name. %1 is the argument as it was typed.
            error = QCoreApplication::translate("Launch", "Unexpected argument '%1'.")
                        .arg(translated.positionalArguments().constFirst());
        }
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(fileName(QCoreApplication::applicationFilePath())),
                     qPrintable(error), qPrintable(translated.helpText()));
        return 2;
    }
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return 0;
}

std::unique_ptr<QApplication> openApplication(int& argc, char* argv[], const SessionForQt& session) {
    programName = fileName(QString::fromLocal8Bit(argv[0])).toStdString();
    readWhatWasAsked(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(holdStartUpMessage);
    quietWaylandLog(true);
    auto app = std::make_unique<QApplication>(argc, argv);
    quietWaylandLog(false);
    passedOn = previous;
    qInstallMessageHandler(endAtFatalMessage);
    for (const HeldMessage& message : heldMessages) {
        if (session.seenTo(message.type, message.text) || aboutPluginLeft(message)) continue;
        const char* category = message.category.isNull() ? nullptr : message.category.constData();
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, category), message.text);
    }
    heldMessages.clear();
    return app;
}

}  // namespace kestrova::launch
