#include "texttrial.h"

#include "abstractscene.h"
#include "qwaitingdialog.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "terminationrequest.h"
#include "texttrialrunner.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QtEndian>

#include <ctime>
#include <unistd.h>

namespace {

constexpr auto programName = "zenvoro-tarmeno-texttrial";
constexpr qint64 nsPerMs = 1000000;
// How often the trial's process is looked at.
constexpr int pollMs = 20;
// How long the trial's process is kept without a trial.
constexpr int keptForMs = 30000;
// Verdicts kept at most; the oldest go first.
constexpr qsizetype mostKeptVerdicts = 4096;

bool inProcess = false;
qint64 stallLimitMs = 0; // 0: the limits TextTrial names

// What a trial found for one text, kept for the process's life.
struct KeptVerdict
{
    TextTrial::Outcome outcome = TextTrial::Outcome::Accepted;
    TextTrial::Costs costs;
};

QHash<QByteArray, KeptVerdict> &keptVerdicts()
{
    static QHash<QByteArray, KeptVerdict> kept;
    return kept;
}

QList<QByteArray> &keptOrder()
{
    static QList<QByteArray> order;
    return order;
}

void keep(const QByteArray &key, const KeptVerdict &verdict)
{
    if (!keptVerdicts().contains(key)) {
        if (keptOrder().size() >= mostKeptVerdicts)
            keptVerdicts().remove(keptOrder().takeFirst());
        keptOrder().append(key);
    }
    keptVerdicts().insert(key, verdict);
}

// What a verdict on text depends on: how the text is shown, where its names
// start, and the text itself.
QByteArray verdictKey(const TextTrialRequest &request, const TextTrialRequest::Text &text)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        TextTrialRequest one = request;
        one.texts = { text };
        stream << one;
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

qint64 processorNs(clockid_t clock)
{
    timespec time {};
    if (clock_gettime(clock, &time) != 0)
        return -1;
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The texts left to try, as the request's indexes.
using Pending = QList<int>;

// The trial's process, kept between trials for as long as it shows text as
// this process does: its start-up is paid once. One is kept at a time, and
// let go after a while without trials.
class TrialProcess : public QObject
{
public:
    // A process for the request's display: the one kept, or a new one.
    static std::unique_ptr<TrialProcess> take(const TextTrialRequest::Display &display)
    {
        const QStringList arguments = argumentsFor(display);
        std::unique_ptr<TrialProcess> kept(keptProcess().data());
        keptProcess().clear();
        if (kept) {
            kept->m_idle.stop();
            kept->setParent(nullptr);
            if (kept->m_process.program() == TextTrial::program() && kept->m_arguments == arguments
                && kept->m_display == displayKey(display) && kept->m_process.state() == QProcess::Running)
                return kept;
        }
        kept.reset();
        return std::unique_ptr<TrialProcess>(new TrialProcess(arguments, displayKey(display)));
    }

    // Keeps process, done with a trial, for the next; the application lets
    // go of it at its end.
    static void keep(std::unique_ptr<TrialProcess> process)
    {
        delete keptProcess().data();
        QObject::disconnect(&process->m_process, nullptr, nullptr, nullptr);
        process->setParent(QCoreApplication::instance());
        process->m_idle.start();
        keptProcess() = process.release();
    }

    ~TrialProcess() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QProcess &process() { return m_process; }
    bool started() const { return m_process.state() != QProcess::NotRunning; }
    // Whether it has said it is ready: once, after its start-up.
    bool ready() const { return m_ready; }
    void setReady() { m_ready = true; }

    // Its processor time, all its threads, as it measures it itself.
    qint64 processorNs() const
    {
        if (m_hasClock)
            return ::processorNs(m_cpuClock);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        // After the command's closing parenthesis: utime and stime are the
        // 12th and 13th fields that follow, in clock ticks.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
        return ticks * (1000000000 / sysconf(_SC_CLK_TCK));
    }

    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The process shows text as this one does, told so on its command
        // line, not through the scaling the environment asks of Qt.
        for (const char *name : { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                 "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORM", "QT_STYLE_OVERRIDE" })
            environment.remove(QLatin1String(name));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setProgram(TextTrial::program());
        m_process.setArguments(m_arguments);
        m_process.start();
        if (!m_process.waitForStarted(int(TextTrial::StartWallLimitMs)))
            return false;
        m_pid = pid_t(m_process.processId());
        m_hasClock = clock_getcpuclockid(m_pid, &m_cpuClock) == 0;
        return true;
    }

    void send(const TextTrialRequest &request)
    {
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << request;
        }
        uchar length[8];
        qToBigEndian<quint64>(quint64(bytes.size()), length);
        m_process.write(reinterpret_cast<const char *>(length), sizeof length);
        m_process.write(bytes);
    }

private:
    TrialProcess(const QStringList &arguments, const QByteArray &display)
        : m_arguments(arguments)
        , m_display(display)
    {
        m_idle.setSingleShot(true);
        m_idle.setInterval(keptForMs);
        QObject::connect(&m_idle, &QTimer::timeout, this, [this] {
            if (keptProcess() == this)
                keptProcess().clear();
            deleteLater();
        });
    }

    static QPointer<TrialProcess> &keptProcess()
    {
        static QPointer<TrialProcess> kept;
        return kept;
    }

    // The screen's resolution and pixel ratio, and the largest view.
    static QStringList argumentsFor(const TextTrialRequest::Display &display)
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96;
        const qreal ratio = screen ? screen->devicePixelRatio() : 1;
        return { QString::number(QCoreApplication::applicationPid()), QString::number(dpi), QString::number(ratio),
            QString::number(display.view.width()), QString::number(display.view.height()) };
    }

    static QByteArray displayKey(const TextTrialRequest::Display &display)
    {
        TextTrialRequest request;
        request.display = display;
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << request;
        return bytes;
    }

    const QStringList m_arguments;
    const QByteArray m_display;
    QProcess m_process;
    QTimer m_idle;
    bool m_ready = false;
    pid_t m_pid = 0;
    bool m_hasClock = false;
    clockid_t m_cpuClock = CLOCK_MONOTONIC;
};

// One run of the trial's process over the pending texts: it enforces the
// budgets and tells what the process wrote.
class TrialRun : public QObject
{
public:
    enum class End {
        Running,
        Done, // every pending text tried
        Refused, // the text in progress past a budget (outcome)
        Stalled, // no progress within the wall-clock limit
        Died, // ended without saying so
        FailedToStart,
        Terminated,
    };

    TrialRun(const TextTrialRequest &request, const Pending &pending, qint64 itemsSoFarNs,
        std::vector<TextTrial::Costs> &costs)
        : m_request(request)
        , m_pending(pending)
        , m_itemsNs(itemsSoFarNs)
        , m_costs(costs)
        , m_trial(TrialProcess::take(request.display))
    {
        QProcess &process = m_trial->process();
        QObject::connect(&process, &QProcess::readyReadStandardOutput, this, [this] { readLines(); });
        QObject::connect(&process, &QProcess::finished, this, [this] { onFinished(); });
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
    }

    ~TrialRun() override
    {
        m_poll.stop();
        // Done with every text, the process waits for the next trial; one
        // killed at a budget, stalled or ended leaves nothing behind.
        if (m_end == End::Done)
            TrialProcess::keep(std::move(m_trial));
    }

    void start()
    {
        m_progress.start();
        if (!m_trial->started() && !m_trial->start()) {
            m_errorString = m_trial->process().errorString();
            end(End::FailedToStart);
            return;
        }
        TextTrialRequest sent = m_request;
        sent.texts.clear();
        for (int index : std::as_const(m_pending))
            sent.texts.append(m_request.texts.at(index));
        m_trial->send(sent);
        m_poll.start(pollMs);
    }

    End end() const { return m_end; }
    TextTrial::Outcome outcome() const { return m_outcome; }
    // The pending text in progress when the run ended (the next one between
    // two), -1 for none.
    int textInProgress() const { return m_pending.value(m_current >= 0 ? m_current : m_done, -1); }
    // Pending texts the process never began.
    Pending untried() const
    {
        const int from = m_current >= 0 ? m_current : m_done;
        return m_pending.mid(from);
    }
    qint64 itemsNs() const { return m_itemsNs; }
    QString errorString() const { return m_errorString; }

    std::function<void()> ended;

private:
    enum class Side { None, Item, Editor };

    void readLines()
    {
        QProcess &process = m_trial->process();
        while (m_end == End::Running && process.canReadLine()) {
            const QList<QByteArray> words = process.readLine().trimmed().split(' ');
            m_progress.start();
            const QByteArray &word = words.value(0);
            if (word == "ready" && words.size() == 2) {
                m_trial->setReady();
            } else if (word == "begin" && words.size() == 4) {
                begin(words.at(1).toInt(), words.at(2) == "item" ? Side::Item : Side::Editor, words.at(3).toLongLong());
            } else if (word == "end" && words.size() == 4) {
                finishSide(words.at(3).toLongLong());
            } else if (word == "memory") {
                refuse(TextTrial::Outcome::TooMuchMemory);
            } else if (word == "done") {
                m_done = int(m_pending.size());
                m_current = -1;
                end(End::Done);
            }
        }
    }

    void begin(int text, Side side, qint64 cpuNs)
    {
        if (text < 0 || text >= m_pending.size())
            return;
        m_current = text;
        m_side = side;
        m_sideStartNs = cpuNs;
    }

    void finishSide(qint64 cpuNs)
    {
        if (m_current < 0 || m_side == Side::None)
            return;
        const qint64 spent = cpuNs - m_sideStartNs;
        TextTrial::Costs &costs = m_costs[size_t(m_pending.at(m_current))];
        (m_side == Side::Item ? costs.item : costs.editor) = double(spent) / nsPerMs;
        if (spent > budgetNs()) {
            refuse(TextTrial::Outcome::TooLong);
            return;
        }
        if (m_side == Side::Item) {
            m_itemsNs += spent;
            if (m_request.oneProject && m_itemsNs > TextTrial::ProjectBudgetMs * nsPerMs) {
                refuse(TextTrial::Outcome::ProjectTooLong);
                return;
            }
        } else {
            m_done = m_current + 1;
            m_current = -1;
        }
        m_side = Side::None;
    }

    qint64 budgetNs() const
    {
        return (m_side == Side::Item ? TextTrial::ItemBudgetMs : TextTrial::EditorBudgetMs) * nsPerMs;
    }

    void poll()
    {
        if (m_end != End::Running)
            return;
        if (zt::terminationRequested()) {
            end(End::Terminated);
            return;
        }
        readLines();
        if (m_end != End::Running)
            return;
        if (m_side != Side::None) {
            const qint64 spent = m_trial->processorNs() - m_sideStartNs;
            if (spent > budgetNs()) {
                refuse(TextTrial::Outcome::TooLong);
                return;
            }
            if (m_side == Side::Item && m_request.oneProject
                && m_itemsNs + spent > TextTrial::ProjectBudgetMs * nsPerMs) {
                refuse(TextTrial::Outcome::ProjectTooLong);
                return;
            }
        }
        const qint64 limit = stallLimitMs > 0 ? stallLimitMs
            : m_trial->ready()                ? TextTrial::SideWallLimitMs
                                              : TextTrial::StartWallLimitMs;
        if (m_progress.hasExpired(limit))
            end(End::Stalled);
    }

    void onFinished()
    {
        readLines();
        if (m_end == End::Running)
            end(End::Died);
    }

    void refuse(TextTrial::Outcome outcome)
    {
        m_outcome = outcome;
        end(End::Refused);
    }

    void end(End how)
    {
        if (m_end != End::Running)
            return;
        m_end = how;
        m_poll.stop();
        // The process may be in the midst of telling this (a signal of its
        // own): it goes with the run.
        if (how != End::Done)
            QObject::disconnect(&m_trial->process(), nullptr, this, nullptr);
        if (ended)
            ended();
    }

    const TextTrialRequest &m_request;
    const Pending m_pending;
    qint64 m_itemsNs;
    std::vector<TextTrial::Costs> &m_costs;
    std::unique_ptr<TrialProcess> m_trial;
    QTimer m_poll;
    QElapsedTimer m_progress;
    QString m_errorString;
    int m_current = -1; // of the pending texts, the one in progress
    int m_done = 0; // pending texts wholly tried
    Side m_side = Side::None;
    qint64 m_sideStartNs = 0;
    End m_end = End::Running;
    TextTrial::Outcome m_outcome = TextTrial::Outcome::Accepted;
};

// Runs the trial over the pending texts while the event loop runs without
// user input; the busy dialog shows past a moment.
TrialRun::End wait(TrialRun &run, QWidget *dialogParent)
{
    QEventLoop loop;
    run.ended = [&loop] { loop.quit(); };
    QPointer<QWaitingDialog> dialog;
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, [&dialog, dialogParent] {
        dialog = new QWaitingDialog(dialogParent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog->show();
    });
    run.start();
    if (run.end() == TrialRun::End::Running) {
        delay.start(TextTrial::DialogDelayMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    run.ended = nullptr;
    delete dialog;
    // A request to terminate ends every event loop, this one too.
    if (run.end() == TrialRun::End::Running && zt::terminationRequested())
        return TrialRun::End::Terminated;
    return run.end();
}

TextTrial::Verdict tryInProcess(const TextTrialRequest &request)
{
    TextTrial::Verdict verdict;
    verdict.costs.resize(size_t(request.texts.size()));
    TextTrialRunner runner(request.display, request.folder, request.oneProject);
    for (const TextTrialRequest::Text &text : request.texts) {
        runner.prepare(text);
        runner.tryItem(text);
        runner.tryEditor();
        runner.finish();
    }
    return verdict;
}

} // namespace

void TextTrial::forgetVerdicts()
{
    keptVerdicts().clear();
    keptOrder().clear();
}

void TextTrial::setStallLimitMs(qint64 limit)
{
    stallLimitMs = limit;
}

void TextTrial::setInProcess(bool tryInThisProcess)
{
    inProcess = tryInThisProcess;
}

QString TextTrial::program()
{
    const QString named = qEnvironmentVariable("ZT_TEXT_TRIAL");
    if (!named.isEmpty())
        return named;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(programName);
}

TextTrialRequest::Display TextTrial::display()
{
    // The editor's text area as the dialog lays it out, measured once.
    static const QSize editorArea = [] {
        RichTextEditorDialog dialog;
        dialog.setFixedSize(600, 300);
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        const QSize area = dialog.editor()->viewport()->size();
        dialog.hide();
        return area;
    }();
    TextTrialRequest::Display display;
    display.font = QApplication::font().toString();
    display.style = QApplication::style() ? QApplication::style()->name() : QString();
    display.rightToLeft = QGuiApplication::isRightToLeft();
    display.editorArea = editorArea;
    const QScreen *screen = QGuiApplication::primaryScreen();
    display.view = screen ? screen->size() : QSize(1920, 1080);
    display.largestZoom = AbstractScene::MaximumViewScale;
    return display;
}

TextTrial::Verdict TextTrial::run(const TextTrialRequest &request, QWidget *dialogParent)
{
    if (inProcess)
        return tryInProcess(request);

    Verdict verdict;
    const qsizetype count = request.texts.size();
    verdict.costs.resize(size_t(count));
    // Verdicts kept from earlier trials stand; the first text refused is
    // the one told.
    QList<QByteArray> keys;
    Pending pending;
    qint64 keptItemsNs = 0;
    for (qsizetype i = 0; i < count; ++i) {
        keys.append(verdictKey(request, request.texts.at(i)));
        const auto kept = keptVerdicts().constFind(keys.last());
        if (kept == keptVerdicts().constEnd()) {
            pending.append(int(i));
            continue;
        }
        if (kept->outcome != Outcome::Accepted) {
            verdict.outcome = kept->outcome;
            verdict.text = int(i);
            return verdict;
        }
        keptItemsNs += qint64(kept->costs.item * nsPerMs);
    }

    qint64 itemsNs = keptItemsNs;
    bool retried = false;
    while (!pending.isEmpty()) {
        TrialRun run(request, pending, itemsNs, verdict.costs);
        const TrialRun::End end = wait(run, dialogParent);
        itemsNs = run.itemsNs();
        if (end == TrialRun::End::Done)
            break;
        if (end == TrialRun::End::Terminated) {
            verdict.outcome = Outcome::Terminated;
            return verdict;
        }
        if (end == TrialRun::End::Refused) {
            verdict.outcome = run.outcome();
            verdict.text = run.textInProgress();
            if (verdict.outcome != Outcome::ProjectTooLong)
                keep(keys.at(verdict.text), { verdict.outcome, verdict.costs.at(size_t(verdict.text)) });
            return verdict;
        }
        // Texts tried to their end stand; the rest is tried once more.
        const Pending left = run.untried();
        for (int index : std::as_const(pending))
            if (!left.contains(index))
                keep(keys.at(index), { Outcome::Accepted, verdict.costs.at(size_t(index)) });
        if (end == TrialRun::End::FailedToStart || retried) {
            verdict.outcome = Outcome::NotTried;
            verdict.text = left.value(0, -1);
            verdict.detail = end == TrialRun::End::FailedToStart
                ? tr("the program %1 cannot be started (%2)").arg(program(), run.errorString())
                : end == TrialRun::End::Stalled ? tr("it did not answer in time")
                                                : tr("it ended without an answer");
            return verdict;
        }
        retried = true;
        pending = left;
    }
    for (qsizetype i = 0; i < count; ++i)
        if (!keptVerdicts().contains(keys.at(i)))
            keep(keys.at(i), { Outcome::Accepted, verdict.costs.at(size_t(i)) });
    if (request.oneProject && itemsNs > ProjectBudgetMs * nsPerMs)
        verdict.outcome = Outcome::ProjectTooLong;
    return verdict;
}

QString TextTrial::refusal(const Verdict &verdict)
{
    switch (verdict.outcome) {
    case Outcome::Accepted:
    case Outcome::Terminated:
        break;
    case Outcome::TooLong:
    case Outcome::ProjectTooLong:
        return tr("This text would take too long to lay out and draw: the window would not answer meanwhile. "
                  "Shorten it or simplify its formatting, and try again.");
    case Outcome::TooMuchMemory:
        return tr("This text would take more memory to lay out and draw than a text may take. Shorten it or "
                  "simplify its formatting, and try again.");
    case Outcome::NotTried:
        return tr("This text could not be tried before it is shown: %1.").arg(verdict.detail);
    }
    return QString();
}
