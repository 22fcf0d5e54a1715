// A small program that starts through the single-instance guard, for the tests
// that need several real processes. Usage:
//   singleapphelper TAG [--secondary] [--notify] [--send TEXT]
// TAG becomes the guard's user data, so each test gets an identity of its own.
// A primary prints "primary PID", then "started" for each newcomer and
// "message ID HEX" for each message, and quits on "quit" or the end of its
// input. A secondary prints "secondary NUMBER" (and "sent" or "not sent").
#include "singleapplication.h"

#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QByteArray tag;
    QByteArray send;
    bool secondary = false;
    bool notify = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--secondary")
            secondary = true;
        else if (arg == "--notify")
            notify = true;
        else if (arg == "--send" && i + 1 < argc)
            send = argv[++i];
        else
            tag = arg;
    }

    SingleApplication::Options options = SingleApplication::PerUser;
    if (notify)
        options |= SingleApplication::NotifySecondary;
    SingleApplication app(argc, argv, secondary, options, 1000, QString::fromUtf8(tag));

    if (app.isSecondaryInstance()) {
        say("secondary " + QByteArray::number(app.instanceNumber()));
        if (!send.isEmpty())
            say(app.sendMessageToPrimary(send, 1000) ? "sent" : "not sent");
        return 0;
    }

    say("primary " + QByteArray::number(app.applicationPid()));
    QObject::connect(&app, &SingleApplication::instanceStarted, [] { say("started"); });
    QObject::connect(&app, &SingleApplication::receivedMessage,
        [](uint id, const QByteArray &message) { say("message " + QByteArray::number(id) + ' ' + message.toHex()); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0 || QByteArray(buffer, n).contains("quit"))
            app.quit();
    });
    return app.exec();
}
