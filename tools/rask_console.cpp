// A Rask scoreboard console of our own on a pseudo-terminal, so the link can
// be watched without the hardware: it runs a game clock and a shot clock and
// writes their 8-byte frames every 100 ms.
//
//   rask_console [--model 2012|2016] [--game MM:SS] [--shot SS] [--run]
//                [--configure] [--quit-after SECONDS]
//
// --configure stores mode "Rask", the pseudo-terminal and the model in the
// program's ScoreLinkSettings, so the next start of the program follows this
// console. Commands on standard input, one per line: "g" starts or pauses
// the clocks, "s" puts the shot clock back to 24, "r" resets the game clock,
// "q" quits.

#include "core/settings.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int kFrameMs = 100;

struct Console {
    bool model2012 = false;
    int gameStart = 6000; // tenths
    int shotStart = 240;
    int game = 6000;
    int shot = 240;
    bool running = false;

    QByteArray Frame() const {
        quint8 flags = 0;
        if (game == 0) {
            flags |= 0x06; // game clock expired
        } else if (running) {
            flags |= 0x01;
        }
        if (shot == 0) {
            flags |= 0x02;
        } else if (running) {
            flags |= 0x20;
        }
        const char body[] = {char(flags), char(game / 600), char(game % 600 / 10), char(game % 10),
                             // The console shows whole seconds, rounded up.
                             char((shot + 9) / 10)};
        QByteArray frame;
        if (model2012) {
            frame.append(char(0xAB)).append(body, 5).append(2, '\0');
        } else {
            frame.append(body, 5).append('\0').append("\r\n");
        }
        return frame;
    }

    void Tick() {
        if (!running) {
            return;
        }
        game = qMax(0, game - 1);
        shot = qMax(0, shot - 1);
        if (game == 0) {
            running = false;
        }
    }
};

int ParseClock(const QString& pText, int pDefault) {
    const QStringList parts = pText.split(QLatin1Char(':'));
    bool ok1 = true;
    bool ok2 = true;
    int tenths = parts.size() == 2 ? (parts[0].toInt(&ok1) * 60 + parts[1].toInt(&ok2)) * 10
                                   : parts[0].toInt(&ok1) * 10;
    return ok1 && ok2 && tenths >= 0 && tenths < 256 * 600 ? tenths : pDefault;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Console console;
    bool configure = false;
    int quitAfter = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (arg == QLatin1String("--model") &&
            (next == QLatin1String("2012") || next == QLatin1String("2016"))) {
            console.model2012 = next == QLatin1String("2012");
            ++i;
        } else if (arg == QLatin1String("--game")) {
            console.gameStart = ParseClock(next, console.gameStart);
            ++i;
        } else if (arg == QLatin1String("--shot")) {
            console.shotStart = qBound(0, ParseClock(next, console.shotStart), 2550);
            ++i;
        } else if (arg == QLatin1String("--run")) {
            console.running = true;
        } else if (arg == QLatin1String("--configure")) {
            configure = true;
        } else if (arg == QLatin1String("--quit-after")) {
            quitAfter = next.toInt();
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: rask_console [--model 2012|2016] [--game MM:SS] [--shot SS] "
                         "[--run] [--configure] [--quit-after SECONDS]\n");
            return 2;
        }
    }
    console.game = console.gameStart;
    console.shot = console.shotStart;

    termios raw{};
    cfmakeraw(&raw);
    int master = -1;
    int slave = -1;
    char name[128] = {};
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    // Nobody may be reading yet: a full line must never stop the console.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    const QString model = console.model2012 ? QStringLiteral("2012") : QStringLiteral("2016");
    std::printf("Rask %s console on %s (%d baud)\n", qPrintable(model), name,
                console.model2012 ? 9600 : 19200);

    if (configure) {
        Settings::Init();
        Settings::SetRaskCom(QString::fromLocal8Bit(name));
        Settings::SetRaskVersion(model);
        Settings::SetScoreLinkMode(QStringLiteral("Rask"));
        std::printf("stored in %s\n",
                    qPrintable(Settings::GroupFilePath(QStringLiteral("ScoreLinkSettings"))));
    }
    std::printf("commands: g start/pause, s shot clock to 24, r reset game clock, q quit\n");
    std::fflush(stdout);

    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        console.Tick();
        // Drop what nobody read, so the program never starts on a backlog
        // of old clock values.
        tcflush(slave, TCIFLUSH);
        const QByteArray frame = console.Frame();
        if (::write(master, frame.constData(), size_t(frame.size())) < 0 && errno != EAGAIN) {
            std::perror("write");
        }
    });
    frames.start(kFrameMs);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof(line) - 1);
        if (n <= 0) {
            input.setEnabled(false); // end of input: keep running
            return;
        }
        switch (line[0]) {
        case 'g':
            console.running = !console.running && console.game > 0;
            break;
        case 's':
            console.shot = console.shotStart;
            break;
        case 'r':
            console.running = false;
            console.game = console.gameStart;
            console.shot = console.shotStart;
            break;
        case 'q':
            app.quit();
            break;
        default:
            break;
        }
    });
    if (quitAfter > 0) {
        QTimer::singleShot(quitAfter * 1000, &app, &QCoreApplication::quit);
    }

    const int result = app.exec();
    ::close(master);
    ::close(slave);
    return result;
}
