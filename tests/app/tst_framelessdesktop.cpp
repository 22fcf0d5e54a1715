// The frameless window under a real X server and window manager: the moves,
// resizes and maximising that the window manager carries out on request.
#include "testenvironment.h"

#include "cframelesswindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A virtual X display of its own with a window manager, started before the
// application object connects to it and ended with the test process. The
// server picks a free display number itself, so tests can run side by side.
class VirtualDesktop
{
public:
    VirtualDesktop() { m_failure = start(); }

    ~VirtualDesktop()
    {
        stop(m_windowManager);
        stop(m_server);
    }

    VirtualDesktop(const VirtualDesktop &) = delete;
    VirtualDesktop &operator=(const VirtualDesktop &) = delete;

    // Empty when the desktop runs; otherwise why it could not be made.
    const std::string &failure() const { return m_failure; }

private:
    static bool onPath(const char *program)
    {
        const char *path = std::getenv("PATH");
        std::string rest = path ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= rest.size()) {
            const size_t end = std::min(rest.find(':', start), rest.size());
            const std::string candidate = rest.substr(start, end - start) + "/" + program;
            if (::access(candidate.c_str(), X_OK) == 0)
                return true;
            start = end + 1;
        }
        return false;
    }

    // Runs a program that ends with this process, whatever way it ends.
    static pid_t spawn(
        const std::vector<std::string> &arguments, const std::vector<std::string> &environment, int keepOpen = -1)
    {
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid != 0)
            return pid;
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        for (int fd = 3; fd < 1024; ++fd) {
            if (fd != keepOpen)
                ::close(fd);
        }
        for (const std::string &variable : environment)
            ::putenv(const_cast<char *>(variable.c_str()));
        std::vector<char *> argv;
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }

    // Asks a program to end and gives it a second to do so cleanly (the
    // server removes its lock file), woken by its end rather than polling.
    static void stop(pid_t &pid)
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        const int process = int(::syscall(SYS_pidfd_open, pid, 0));
        if (process >= 0) {
            pollfd ended { process, POLLIN, 0 };
            ::poll(&ended, 1, 1000);
            ::close(process);
        }
        if (::waitpid(pid, nullptr, WNOHANG) != pid) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        pid = 0;
    }

    // Waits up to `timeout` for a file to appear in the folder `watch` (an
    // inotify descriptor) watches, woken by each change there.
    static bool waitForFile(int watch, const std::string &file, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (::access(file.c_str(), F_OK) != 0) {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd changed { watch, POLLIN, 0 };
            if (left.count() <= 0 || ::poll(&changed, 1, int(left.count())) <= 0)
                return ::access(file.c_str(), F_OK) == 0;
            char events[4096];
            if (::read(watch, events, sizeof events) < 0 && errno != EINTR)
                return false;
        }
        return true;
    }

    std::string start()
    {
        for (const char *program : { "Xvfb", "openbox", "xdotool" }) {
            if (!onPath(program))
                return std::string(program) + " is not installed (scripts/setup.sh test installs it)";
        }

        // The server writes the display number it chose to this pipe.
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return std::string("no pipe: ") + std::strerror(errno);
        m_server = spawn({ "Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x800x24", "-dpi",
                             "96", "-nolisten", "tcp", "-noreset" },
            {}, pipeFds[1]);
        ::close(pipeFds[1]);
        std::string number;
        pollfd readable { pipeFds[0], POLLIN, 0 };
        char c = 0;
        while (::poll(&readable, 1, 10000) > 0 && ::read(pipeFds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipeFds[0]);
        if (number.empty())
            return "the virtual X server did not start";
        const std::string display = ":" + number;
        ::setenv("DISPLAY", display.c_str(), 1);

        // The window manager reads its configuration and theme from the system
        // folders, which this test process has replaced with empty private
        // ones; it announces it is ready by creating a file.
        const std::string home = std::getenv("HOME");
        const std::string ready = home + "/window-manager-ready";
        const int watch = ::inotify_init1(IN_CLOEXEC);
        if (watch < 0 || ::inotify_add_watch(watch, home.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
            return std::string("cannot watch the home folder: ") + std::strerror(errno);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        m_windowManager = spawn({ "openbox", "--sm-disable", "--startup", "touch " + ready },
            { "XDG_CONFIG_DIRS=/etc/xdg", "XDG_DATA_DIRS=/usr/local/share:/usr/share", "DISPLAY=" + display });
        if (!waitForFile(watch, ready, std::chrono::seconds(10)))
            return "the window manager did not start on the virtual display";
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return {};
    }

    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    std::string m_failure;
};

// This process's connection to the X server.
xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(const char *name)
{
    xcb_connection_t *connection = x11Connection();
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The title the window manager shows for a window.
QByteArray visibleName(const QWidget &window)
{
    static const xcb_atom_t name = atom("_NET_WM_VISIBLE_NAME");
    static const xcb_atom_t utf8 = atom("UTF8_STRING");
    xcb_connection_t *connection = x11Connection();
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, xcb_window_t(window.winId()), name, utf8, 0, 256), nullptr),
        &std::free);
    if (!reply)
        return {};
    return QByteArray(
        static_cast<const char *>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
}

// Waits until the X server and the window manager have carried out every
// request and pointer action made so far, and this process has handled
// every event that came of them. The window manager handles its events in
// order, so once it has renamed the window after a new title, it has dealt
// with everything that reached it before.
bool settle(QWidget &window)
{
    static int round = 0;
    // Handles every event the server has sent so far; what the handling asked
    // of the window manager (a move, a resize) goes out ahead of the title.
    QGuiApplication::sync();
    const QByteArray title = "settled " + QByteArray::number(++round);
    window.setWindowTitle(QString::fromLatin1(title));
    if (!QTest::qWaitFor([&] { return visibleName(window) == title; }, 10000))
        return false;
    // Handles what the window manager did meanwhile, such as placing or
    // moving the window.
    QGuiApplication::sync();
    return true;
}

// A frameless window with a title strip holding a title label and a button.
struct TitledWindow
{
    CFramelessWindow window;
    QWidget *strip = nullptr;
    QLabel *title = nullptr;
    QPushButton *button = nullptr;

    TitledWindow()
    {
        auto *central = new QWidget;
        auto *column = new QVBoxLayout(central);
        column->setContentsMargins(0, 0, 0, 0);
        strip = new QWidget;
        strip->setFixedHeight(32);
        auto *row = new QHBoxLayout(strip);
        title = new QLabel(QStringLiteral("Title"));
        button = new QPushButton(QStringLiteral("x"));
        button->setFixedSize(24, 24);
        row->addWidget(title);
        row->addStretch();
        row->addWidget(button);
        column->addWidget(strip);
        column->addWidget(new QWidget, 1);
        window.setCentralWidget(central);
        window.addTitleBarWidget(strip);
        window.addIgnoredWidget(title);
        window.setMinimumSize(300, 200);
        window.setGeometry(100, 100, 500, 360);
    }

    QPoint globalOf(const QWidget *widget, QPoint local) const { return widget->mapToGlobal(local); }
};

} // namespace

class TestFramelessDesktop : public QObject
{
    Q_OBJECT

public:
    explicit TestFramelessDesktop(std::string failure)
        : m_failure(std::move(failure))
    {
    }

private slots:
    void initTestCase();
    void dragTitleStripMovesWindow();
    void dragButtonLeavesWindowInPlace();
    void dragInsideEdgeResizes();
    void doubleClickTogglesMaximised();
    void hoverOverEdgeShowsResizeCursor();

private:
    // Sends one pointer action through the X server (xdotool ends once the
    // server has carried it out), then waits until the window and the window
    // manager have reacted to it.
    static void pointer(TitledWindow &f, const QStringList &arguments)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
        QVERIFY(settle(f.window));
    }
    static void pointerTo(TitledWindow &f, QPoint global)
    {
        pointer(f, { QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) });
    }
    static bool show(TitledWindow &f)
    {
        f.window.show();
        // Exposed, and placed by the window manager.
        return QTest::qWaitForWindowExposed(&f.window) && settle(f.window);
    }

    std::string m_failure;
};

void TestFramelessDesktop::initTestCase()
{
    if (!m_failure.empty())
        QSKIP(qPrintable(QStringLiteral("No virtual desktop for the window-manager tests: %1")
                             .arg(QString::fromStdString(m_failure))));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestFramelessDesktop::dragTitleStripMovesWindow()
{
    TitledWindow f;
    QVERIFY(show(f));
    const QPoint start = f.window.pos();
    const QPoint press = f.globalOf(f.strip, QPoint(f.strip->width() / 2, 16));

    pointerTo(f, press);
    pointer(f, { QStringLiteral("mousedown"), QStringLiteral("1") });
    // Past the drag distance the window manager takes over the move.
    const QPoint begin = press + QPoint(QApplication::startDragDistance() + 5, 0);
    pointerTo(f, begin);
    pointerTo(f, begin + QPoint(30, 20));
    pointerTo(f, begin + QPoint(60, 40));
    pointer(f, { QStringLiteral("mouseup"), QStringLiteral("1") });

    QTRY_COMPARE(f.window.pos(), start + QPoint(60, 40));
    QCOMPARE(f.window.size(), QSize(500, 360));
}

void TestFramelessDesktop::dragButtonLeavesWindowInPlace()
{
    TitledWindow f;
    QVERIFY(show(f));
    const QPoint start = f.window.pos();
    const QPoint press = f.globalOf(f.button, f.button->rect().center());

    pointerTo(f, press);
    pointer(f, { QStringLiteral("mousedown"), QStringLiteral("1") });
    pointerTo(f, press + QPoint(-30, 20));
    pointerTo(f, press + QPoint(-60, 40));
    pointer(f, { QStringLiteral("mouseup"), QStringLiteral("1") });
    QCOMPARE(f.window.pos(), start);
}

void TestFramelessDesktop::dragInsideEdgeResizes()
{
    TitledWindow f;
    QVERIFY(show(f));
    const QRect start = f.window.geometry();
    // 3 pixels inside the right edge.
    const QPoint press = f.window.mapToGlobal(QPoint(f.window.width() - 3, f.window.height() / 2));

    pointerTo(f, press);
    pointer(f, { QStringLiteral("mousedown"), QStringLiteral("1") });
    pointerTo(f, press + QPoint(25, 0));
    pointerTo(f, press + QPoint(50, 0));
    pointer(f, { QStringLiteral("mouseup"), QStringLiteral("1") });

    QTRY_COMPARE(f.window.geometry(), QRect(start.topLeft(), QSize(550, 360)));
}

void TestFramelessDesktop::doubleClickTogglesMaximised()
{
    TitledWindow f;
    QVERIFY(show(f));
    const QRect normal = f.window.geometry();
    const QRect available = f.window.screen()->availableGeometry();
    // Two clicks make a double click only within the double-click interval;
    // a loaded machine may hold xdotool back between them for a while.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(10000);
    const auto restoreInterval = qScopeGuard([hints, interval] { hints->setMouseDoubleClickInterval(interval); });

    pointerTo(f, f.globalOf(f.title, f.title->rect().center()));
    pointer(f,
        { QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
            QStringLiteral("80"), QStringLiteral("1") });
    QTRY_VERIFY(f.window.isMaximized());
    QTRY_COMPARE(f.window.geometry(), available);

    pointerTo(f, f.globalOf(f.strip, QPoint(f.strip->width() / 2, 16)));
    pointer(f,
        { QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
            QStringLiteral("80"), QStringLiteral("1") });
    QTRY_VERIFY(!f.window.isMaximized());
    QTRY_COMPARE(f.window.geometry(), normal);
}

void TestFramelessDesktop::hoverOverEdgeShowsResizeCursor()
{
    TitledWindow f;
    QVERIFY(show(f));
    pointerTo(f, f.window.mapToGlobal(QPoint(250, 180)));
    QCOMPARE(f.window.cursor().shape(), Qt::ArrowCursor);
    pointerTo(f, f.window.mapToGlobal(QPoint(f.window.width() - 3, 180)));
    QTRY_COMPARE(f.window.cursor().shape(), Qt::SizeHorCursor);
    pointerTo(f, f.window.mapToGlobal(QPoint(3, f.window.height() - 3)));
    QTRY_COMPARE(f.window.cursor().shape(), Qt::SizeBDiagCursor);
    pointerTo(f, f.window.mapToGlobal(QPoint(250, 180)));
    QTRY_COMPARE(f.window.cursor().shape(), Qt::ArrowCursor);
}

int main(int argc, char **argv)
{
    zt::test::IsolatedEnvironment environment;
    // Before any thread exists: the desktop's programs are forked from here.
    VirtualDesktop desktop;
    QApplication app(argc, argv);
    TestFramelessDesktop test(desktop.failure());
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framelessdesktop.moc"
