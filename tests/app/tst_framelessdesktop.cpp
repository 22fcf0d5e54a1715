// The frameless window under a real X server and window manager: the moves,
// resizes and maximising that the window manager carries out on request.
#include "testenvironment.h"

#include "cframelesswindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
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

    static void stop(pid_t &pid)
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                return;
            }
            ::usleep(20000);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = 0;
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
        const std::string ready = std::string(std::getenv("HOME")) + "/window-manager-ready";
        m_windowManager = spawn({ "openbox", "--sm-disable", "--startup", "touch " + ready },
            { "XDG_CONFIG_DIRS=/etc/xdg", "XDG_DATA_DIRS=/usr/local/share:/usr/share", "DISPLAY=" + display });
        for (int i = 0; i < 200 && ::access(ready.c_str(), F_OK) != 0; ++i)
            ::usleep(50000);
        if (::access(ready.c_str(), F_OK) != 0)
            return "the window manager did not start on the virtual display";
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return {};
    }

    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    std::string m_failure;
};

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
    // Sends one pointer action through the X server, then lets the window and
    // the window manager react before the next one.
    static void pointer(const QStringList &arguments)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
        QTest::qWait(150);
    }
    static void pointerTo(QPoint global)
    {
        pointer({ QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) });
    }
    static bool show(TitledWindow &f)
    {
        f.window.show();
        if (!QTest::qWaitForWindowExposed(&f.window))
            return false;
        // Let the window manager finish placing it.
        QTest::qWait(200);
        return true;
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

    pointerTo(press);
    pointer({ QStringLiteral("mousedown"), QStringLiteral("1") });
    // Past the drag distance the window manager takes over the move.
    const QPoint begin = press + QPoint(QApplication::startDragDistance() + 5, 0);
    pointerTo(begin);
    pointerTo(begin + QPoint(30, 20));
    pointerTo(begin + QPoint(60, 40));
    pointer({ QStringLiteral("mouseup"), QStringLiteral("1") });

    QTRY_COMPARE(f.window.pos(), start + QPoint(60, 40));
    QCOMPARE(f.window.size(), QSize(500, 360));
}

void TestFramelessDesktop::dragButtonLeavesWindowInPlace()
{
    TitledWindow f;
    QVERIFY(show(f));
    const QPoint start = f.window.pos();
    const QPoint press = f.globalOf(f.button, f.button->rect().center());

    pointerTo(press);
    pointer({ QStringLiteral("mousedown"), QStringLiteral("1") });
    pointerTo(press + QPoint(-30, 20));
    pointerTo(press + QPoint(-60, 40));
    pointer({ QStringLiteral("mouseup"), QStringLiteral("1") });
    QTest::qWait(200);
    QCOMPARE(f.window.pos(), start);
}

void TestFramelessDesktop::dragInsideEdgeResizes()
{
    TitledWindow f;
    QVERIFY(show(f));
    const QRect start = f.window.geometry();
    // 3 pixels inside the right edge.
    const QPoint press = f.window.mapToGlobal(QPoint(f.window.width() - 3, f.window.height() / 2));

    pointerTo(press);
    pointer({ QStringLiteral("mousedown"), QStringLiteral("1") });
    pointerTo(press + QPoint(25, 0));
    pointerTo(press + QPoint(50, 0));
    pointer({ QStringLiteral("mouseup"), QStringLiteral("1") });

    QTRY_COMPARE(f.window.geometry(), QRect(start.topLeft(), QSize(550, 360)));
}

void TestFramelessDesktop::doubleClickTogglesMaximised()
{
    TitledWindow f;
    QVERIFY(show(f));
    const QRect normal = f.window.geometry();
    const QRect available = f.window.screen()->availableGeometry();

    pointerTo(f.globalOf(f.title, f.title->rect().center()));
    pointer({ QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
        QStringLiteral("80"), QStringLiteral("1") });
    QTRY_VERIFY(f.window.isMaximized());
    QTRY_COMPARE(f.window.geometry(), available);

    pointerTo(f.globalOf(f.strip, QPoint(f.strip->width() / 2, 16)));
    pointer({ QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
        QStringLiteral("80"), QStringLiteral("1") });
    QTRY_VERIFY(!f.window.isMaximized());
    QTRY_COMPARE(f.window.geometry(), normal);
}

void TestFramelessDesktop::hoverOverEdgeShowsResizeCursor()
{
    TitledWindow f;
    QVERIFY(show(f));
    pointerTo(f.window.mapToGlobal(QPoint(250, 180)));
    QCOMPARE(f.window.cursor().shape(), Qt::ArrowCursor);
    pointerTo(f.window.mapToGlobal(QPoint(f.window.width() - 3, 180)));
    QTRY_COMPARE(f.window.cursor().shape(), Qt::SizeHorCursor);
    pointerTo(f.window.mapToGlobal(QPoint(3, f.window.height() - 3)));
    QTRY_COMPARE(f.window.cursor().shape(), Qt::SizeBDiagCursor);
    pointerTo(f.window.mapToGlobal(QPoint(250, 180)));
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
