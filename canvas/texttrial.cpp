#include "texttrial.h"

#include "abstractscene.h"
#include "qwaitingdialog.h"
#include "richtextform.h"
#include "terminationrequest.h"
#include "texttrialrunner.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

using Side = TextTrialRequest::Side;
using Outcome = TextTrial::Outcome;

constexpr auto programName = "zenvoro-tarmeno-texttrial";
// How often the trial's process is looked at.
constexpr int pollMs = 20;
// How long the trial's process is kept without a trial.
constexpr int keptForMs = 30000;
// Verdicts kept at most; the oldest go first.
constexpr qsizetype mostKeptVerdicts = 8192;
// Processor time a process must gain to count as making progress.
constexpr qint64 progressNs = 1000000;
// What the pipe to a process may hold: a few requests of ordinary texts.
constexpr int requestPipeBytes = 1 << 20;

bool inProcess = false;
qint64 stallLimitMs = 0; // 0: the limits TextTrial names
double slowdown = 1;
double addedCost = 0;
int processCount = 0; // 0: as many as the machine's idle cores allow
int holds = 0;

// How many threads of the process with this /proc folder are running or
// ready to run.
int runningThreads(const QString &process)
{
    int running = 0;
    const QDir tasks(process + QStringLiteral("/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task) + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        if (line.mid(line.lastIndexOf(')') + 2, 1) == "R")
            ++running;
    }
    return running;
}

// The cores no other process keeps busy now: all but those with a thread
// ready to run, this process's own aside (they wait for the trial) and
// those of its trial processes (readying for it).
int idleCores(const QList<qint64> &trialProcesses)
{
    int others = 0;
    QFile loads(QStringLiteral("/proc/loadavg"));
    if (loads.open(QIODevice::ReadOnly)) {
        // "0.50 0.40 0.30 3/456 1234": the threads ready to run, all told.
        const QList<QByteArray> fields = loads.readAll().split(' ');
        others = fields.value(3).split('/').value(0).toInt();
    }
    others -= runningThreads(QStringLiteral("/proc/self"));
    for (const qint64 pid : trialProcesses)
        others -= runningThreads(QStringLiteral("/proc/%1").arg(pid));
    return QThread::idealThreadCount() - std::max(0, others);
}

TextTrial::Observer &observer()
{
    static TextTrial::Observer observer;
    return observer;
}

QString &programOverride()
{
    static QString program;
    return program;
}

qint64 processorNs(clockid_t clock)
{
    timespec time {};
    if (clock_gettime(clock, &time) != 0)
        return -1;
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray displayBytes(const TextTrialRequest::Display &display)
{
    TextTrialRequest request;
    request.display = display;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << request;
    return bytes;
}

// What a side of a text was found to cost, kept for the process's life, in
// references: exactly, or at least that much (its process was stopped
// there), or at most that much (counted in the least reference, tried
// before its process measured one), or past the memory a text may take.
struct KeptSide
{
    double cost = 0;
    bool atLeast = false;
    bool memory = false;
    bool atMost = false;
};

QHash<QByteArray, KeptSide> &keptSides()
{
    static QHash<QByteArray, KeptSide> kept;
    return kept;
}

QList<QByteArray> &keptOrder()
{
    static QList<QByteArray> order;
    return order;
}

void keep(const QByteArray &key, const KeptSide &side)
{
    if (!keptSides().contains(key)) {
        if (keptOrder().size() >= mostKeptVerdicts)
            keptSides().remove(keptOrder().takeFirst());
        keptOrder().append(key);
    }
    keptSides().insert(key, side);
}

// Whether what a side of text costs depends on the item's element: the
// item's always; the editor's where the item reads its text from it.
bool keyedByElement(Side side, const TextTrialRequest::Text &text)
{
    return side == TextTrialRequest::ItemSide || (text.html.isEmpty() && text.paste.isNull());
}

// What a side of a text costs depends on how text is shown and the text as
// the side shows it: the item's on the item's element (given as its hash
// where keyedByElement()), the text it takes and how it stretches it; the
// editor's on the text alone.
QByteArray sideKey(const QByteArray &display, Side side, const TextTrialRequest::Text &text, const QByteArray &html,
    const QByteArray &element)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << display << quint8(side) << html;
    if (keyedByElement(side, text))
        stream << element;
    if (side == TextTrialRequest::ItemSide)
        stream << text.stretch;
    return sha256(bytes);
}

// A part of a trial one process takes: a text, with the sides of it still
// to try.
struct Unit
{
    int text = 0;
    Side sides = TextTrialRequest::BothSides;
};

// The least reference a budget is counted in.
constexpr qint64 referenceFloorNs = qint64(TextTrial::ReferenceFloorMs * 1e6);

double budgetOf(Side side, TextTrial::Bar bar)
{
    const double budget = side == TextTrialRequest::ItemSide ? TextTrial::ItemBudget : TextTrial::EditorBudget;
    return bar == TextTrial::Bar::Opened ? budget * TextTrial::OpenedFactor : budget;
}

// The state of every text of one trial: what each side cost, what each text
// came to, and what is left of the project's budget.
class Ledger
{
public:
    // The request's texts from own on are tried ahead of need.
    Ledger(const TextTrialRequest &request, const TextTrial::Options &options, qsizetype own)
        : m_request(request)
        , m_options(options)
        , m_own(own)
        , m_display(displayBytes(request.display))
        , m_texts(size_t(request.texts.size()))
    {
        for (qsizetype i = 0; i < request.texts.size(); ++i) {
            const TextTrialRequest::Text &text = request.texts.at(i);
            m_texts[size_t(i)].html = sha256(text.html.toUtf8());
            if (!text.paste.isNull())
                continue; // what a paste makes is known only once made
            for (Side side : { TextTrialRequest::ItemSide, TextTrialRequest::EditorSide })
                if (text.sides & side)
                    if (const auto kept = keptSides().constFind(key(int(i), side)); kept != keptSides().constEnd())
                        kept->atMost ? judgeBound(int(i), side, kept->cost) : decide(int(i), side, *kept);
        }
    }

    bool projectBudgeted() const { return m_request.oneProject && m_options.bar == TextTrial::Bar::Opened; }
    bool opened() const { return m_options.bar == TextTrial::Bar::Opened; }

    // Whether a side was tried again for want of a reference: what is left
    // is tried in processes that measure theirs first.
    bool measureFirst() const { return m_measureFirst; }

    // The texts some side of which is still to try. Once a text's item was
    // stopped at what was left of the project's budget, the texts after it
    // are left out untried: each would need a process of its own to find
    // whether it costs less than that.
    QList<int> pending()
    {
        for (qsizetype i = m_spentAt + 1; i < m_request.texts.size(); ++i)
            if (!decided(int(i)) && (m_request.texts.at(i).sides & TextTrialRequest::ItemSide))
                refuse(int(i), Outcome::ProjectTooLong);
        // Nothing is tried ahead of a text refused.
        for (qsizetype i = m_own; i < m_request.texts.size(); ++i)
            if (m_texts[size_t(ownOf(int(i)))].outcome)
                refuse(int(i), Outcome::NotTried);
        QList<int> texts;
        for (qsizetype i = 0; i < m_request.texts.size(); ++i)
            if (!m_texts[size_t(i)].outcome && !decided(int(i)))
                texts.append(int(i));
        return texts;
    }

    // The pending texts, each with the sides still to try: both sides of a
    // text go to one process, the editor's after the item's (and taking the
    // item's text), as one trial of the text has always counted them.
    QList<Unit> pendingUnits()
    {
        m_again.clear();
        QList<Unit> units;
        for (int text : pending()) {
            const TextState &state = m_texts[size_t(text)];
            // A side tried and waiting for the texts before it is not tried
            // again.
            const int sides = m_request.texts.at(text).sides & ~state.sidesDone & ~state.boundSides();
            if (sides != 0)
                units.append({ text, Side(sides) });
        }
        return units;
    }

    // Whether the verdict of text is known: it and every text before it are
    // decided (a project's budget is counted in its order).
    bool knownThrough(int text) const
    {
        // A text once decided stays so: the first undecided only moves on.
        while (m_undecided < qsizetype(m_texts.size())
            && (m_texts[size_t(m_undecided)].outcome || decided(int(m_undecided))))
            ++m_undecided;
        return text < m_undecided;
    }

    // Whether the unit's sides are tried (if not yet judged, or to be tried
    // again after a reference), or its text refused.
    bool settled(const Unit &unit) const
    {
        const TextState &state = m_texts[size_t(unit.text)];
        return state.outcome || m_again.contains(unit.text)
            || ((state.sidesDone | state.boundSides()) & unit.sides) == unit.sides;
    }

    // The most a side of a text may take, in references.
    double limit(int text, Side side) const
    {
        double most = budgetOf(side, m_options.bar);
        if (side == TextTrialRequest::ItemSide && projectBudgeted())
            most = std::min(most, room(text));
        return most;
    }

    // A side ended at cost references.
    void ended(int text, Side side, double cost, double ms)
    {
        m_texts[size_t(text)].msOf(side) = ms;
        const KeptSide found { cost, false, false };
        keepSide(text, side, found);
        decide(text, side, found);
    }

    // A side was stopped at cost references (its budget or the project's),
    // or ran out of memory.
    void stopped(int text, Side side, double cost, bool memory)
    {
        const KeptSide found { cost, !memory, memory };
        keepSide(text, side, found);
        decide(text, side, found);
        if (m_texts[size_t(text)].outcome == Outcome::ProjectTooLong)
            m_spentAt = std::min(m_spentAt, qsizetype(text));
    }

    // A side ended in a process that had not measured its reference, at
    // most cost references (counted in the least one).
    void endedAtMost(int text, Side side, double cost, double ms)
    {
        m_texts[size_t(text)].msOf(side) = ms;
        judgeBound(text, side, cost);
    }

    // A side that could not be judged without a reference (past what its
    // budget allows counted in the least one) is tried again after one.
    // In a project, so is every item accepted at most what it cost: what
    // the items then cost is known, rather than what they may cost at most,
    // so that the project's budget holds the same texts as it always did.
    // The verdicts known of those stay; the texts after them are known
    // again once they are tried.
    void unjudged(int text, Side side)
    {
        m_measureFirst = true;
        m_again.insert(text);
        TextState &state = m_texts[size_t(text)];
        state.sidesDone &= ~side;
        state.boundOf(side).reset();
        if (!projectBudgeted() || m_projectMeasured)
            return;
        m_projectMeasured = true;
        for (size_t i = 0; i < m_texts.size(); ++i) {
            TextState &other = m_texts[i];
            if (other.itemBound) {
                other.itemBound.reset();
                m_again.insert(int(i));
            }
            if (other.itemCap) {
                other.sidesDone &= ~TextTrialRequest::ItemSide;
                other.itemCost = 0;
                m_undecided = std::min(m_undecided, qsizetype(i));
                m_again.insert(int(i));
            }
        }
    }

    // The first refusal of a text stands.
    void refuse(int text, Outcome outcome)
    {
        if (!m_texts[size_t(text)].outcome)
            m_texts[size_t(text)].outcome = outcome;
        judgeProjectBounds();
    }

    // The text a paste made was stored as the HTML whose hash is given:
    // what its sides cost is kept under that text.
    void stored(int text, const QByteArray &html)
    {
        TextState &state = m_texts[size_t(text)];
        state.html = html;
        state.made = true;
        for (const auto &[side, found] : std::exchange(state.unkept, {}))
            keepSide(text, side, found);
    }

    // Texts that are wholly tried, their outcomes told.
    void untried(const QList<int> &texts, Outcome outcome)
    {
        for (int text : texts)
            if (!m_texts[size_t(text)].outcome)
                refuse(text, outcome);
    }

    // Of the texts not tried ahead.
    TextTrial::Verdict verdict() const
    {
        TextTrial::Verdict verdict;
        verdict.projectCost = m_options.untriedCost;
        bool past = false;
        for (size_t i = 0; i < size_t(m_own); ++i) {
            const TextState &state = m_texts[i];
            Outcome outcome = state.outcome.value_or(Outcome::Accepted);
            if (outcome == Outcome::Accepted && projectBudgeted()
                && (m_request.texts.at(qsizetype(i)).sides & TextTrialRequest::ItemSide)) {
                // In the order of the project, the first text whose item
                // would take the project past its budget is refused, and
                // every text after it: however the texts were shared among
                // processes, the same are.
                if (past || verdict.projectCost + state.itemCost > TextTrial::ProjectBudget)
                    outcome = Outcome::ProjectTooLong;
                else
                    verdict.projectCost += state.itemCost;
            }
            past = past || outcome == Outcome::ProjectTooLong;
            verdict.outcomes.push_back(outcome);
            verdict.costs.push_back(state.costs);
            if (outcome != Outcome::Accepted && verdict.accepted()) {
                verdict.outcome = outcome;
                verdict.text = int(i);
            }
        }
        return verdict;
    }

    const TextTrialRequest &request() const { return m_request; }
    // Whether the text is tried ahead of need: a trial of its own, without
    // the project's allowances.
    bool ahead(int text) const { return text >= m_own; }
    // The text tried for need that text is of: itself, or the one a text
    // tried ahead follows.
    int ownOf(int text) const { return ahead(text) ? int(text - m_own) : text; }

private:
    struct TextState
    {
        QByteArray html; // hash of the HTML tried
        QByteArray element; // hash of the item's element, once needed
        std::optional<Outcome> outcome; // once refused
        int sidesDone = 0;
        double itemCost = 0; // references
        // Tried before a reference, not judged yet: what each side costs at
        // most, in references.
        std::optional<double> itemBound;
        std::optional<double> editorBound;
        // The item was accepted at most this; it stays so.
        std::optional<double> itemCap;
        TextTrial::Costs costs;
        // Of a paste, whether the text it made is known, and what its sides
        // cost until it is.
        bool made = false;
        std::vector<std::pair<Side, KeptSide>> unkept;

        std::optional<double> &boundOf(Side side)
        {
            return side == TextTrialRequest::ItemSide ? itemBound : editorBound;
        }
        // What a side took, in milliseconds of processor time.
        double &msOf(Side side) { return side == TextTrialRequest::ItemSide ? costs.item : costs.editor; }

        int boundSides() const
        {
            return (itemBound ? TextTrialRequest::ItemSide : 0) | (editorBound ? TextTrialRequest::EditorSide : 0);
        }
    };

    // Judges a side that costs at most cost references: the editor's, and an
    // item outside a project's budget, at once against its own budget; a
    // project's items in the project's order, once the texts before each
    // are judged, against what they leave of the project's budget. Within
    // it, the side is accepted; else it is tried again after a reference.
    void judgeBound(int text, Side side, double cost)
    {
        TextState &state = m_texts[size_t(text)];
        if (side == TextTrialRequest::ItemSide && projectBudgeted()) {
            if (m_projectMeasured) {
                unjudged(text, side);
                return;
            }
            state.itemBound = cost;
            judgeProjectBounds();
            return;
        }
        if (cost <= budgetOf(side, m_options.bar))
            acceptAtMost(text, side, cost);
        else
            unjudged(text, side);
    }

    void judgeProjectBounds()
    {
        if (!projectBudgeted() || m_projectMeasured)
            return;
        for (; m_judgedThrough < qsizetype(m_texts.size()); ++m_judgedThrough) {
            const int text = int(m_judgedThrough);
            TextState &state = m_texts[size_t(text)];
            if (!(m_request.texts.at(text).sides & TextTrialRequest::ItemSide) || state.outcome
                || (state.sidesDone & TextTrialRequest::ItemSide))
                continue;
            if (!state.itemBound)
                return; // not tried yet
            const double cost = *std::exchange(state.itemBound, std::nullopt);
            if (cost > limit(text, TextTrialRequest::ItemSide)) {
                unjudged(text, TextTrialRequest::ItemSide);
                return;
            }
            acceptAtMost(text, TextTrialRequest::ItemSide, cost);
        }
    }

    void acceptAtMost(int text, Side side, double cost)
    {
        TextState &state = m_texts[size_t(text)];
        state.boundOf(side).reset();
        state.sidesDone |= side;
        if (side == TextTrialRequest::ItemSide) {
            state.itemCost = cost;
            if (projectBudgeted())
                state.itemCap = cost;
        }
        keepSide(text, side, { cost, false, false, true });
    }

    // Keeps what a side was found to cost; a side found to cost more, or
    // to run out of memory, stays so. What a paste makes is kept once the
    // text it makes is known.
    void keepSide(int text, Side side, const KeptSide &found)
    {
        TextState &state = m_texts[size_t(text)];
        if (!m_request.texts.at(text).paste.isNull() && !state.made) {
            state.unkept.emplace_back(side, found);
            return;
        }
        const QByteArray sideKey = key(text, side);
        const auto kept = keptSides().constFind(sideKey);
        if (kept != keptSides().constEnd() && found.atMost && !kept->atMost)
            return; // what is known stays
        if (kept == keptSides().constEnd() || found.memory || !found.atLeast
            || (!kept->memory && kept->atLeast && kept->cost < found.cost))
            keep(sideKey, found);
    }

    QByteArray key(int text, Side side)
    {
        const TextTrialRequest::Text &request = m_request.texts.at(text);
        TextState &state = m_texts[size_t(text)];
        // An element is hashed once, however many times its sides are kept.
        if (keyedByElement(side, request) && state.element.isNull())
            state.element = sha256(request.element.toUtf8());
        return sideKey(m_display, side, request, state.html, state.element);
    }

    bool decided(int text) const { return m_texts[size_t(text)].sidesDone == int(m_request.texts.at(text).sides); }

    void decide(int text, Side side, const KeptSide &kept)
    {
        TextState &state = m_texts[size_t(text)];
        if (side == TextTrialRequest::ItemSide && state.itemCap) {
            // Accepted at what it may cost at most, tried again for what it
            // costs: the project's budget held it so, and holds it at less.
            state.sidesDone |= side;
            state.itemCost = kept.memory || kept.atLeast ? *state.itemCap : std::min(kept.cost, *state.itemCap);
            return;
        }
        const double budget = budgetOf(side, m_options.bar);
        const double most = limit(text, side);
        if (kept.memory)
            refuse(text, Outcome::TooMuchMemory);
        else if (kept.cost > budget || (kept.atLeast && kept.cost >= budget))
            refuse(text, Outcome::TooLong);
        else if (kept.cost > most || (kept.atLeast && kept.cost >= most))
            refuse(text, Outcome::ProjectTooLong);
        else if (kept.atLeast)
            return; // stopped short of what this bar allows: tried again
        state.sidesDone |= side;
        if (side == TextTrialRequest::ItemSide)
            state.itemCost = kept.cost;
    }

    // What is left of the project's budget for a text's item: beside what
    // the texts shown untried cost, what the texts before it that are
    // accepted cost.
    double room(int text) const
    {
        double spent = m_options.untriedCost;
        for (int i = 0; i < text; ++i) {
            const TextState &state = m_texts[size_t(i)];
            if (!state.outcome && (state.sidesDone & TextTrialRequest::ItemSide))
                spent += state.itemCost;
        }
        return std::max(0.0, TextTrial::ProjectBudget - spent);
    }

    const TextTrialRequest &m_request;
    const TextTrial::Options m_options;
    const qsizetype m_own;
    const QByteArray m_display;
    std::vector<TextState> m_texts;
    mutable qsizetype m_undecided = 0; // the first text not decided
    // The first text stopped at what was left of the project's budget.
    qsizetype m_spentAt = std::numeric_limits<qsizetype>::max() - 1;
    // Texts before this one have their items judged, in a project's order.
    qsizetype m_judgedThrough = 0;
    bool m_measureFirst = false;
    // Texts to try again after a reference, since the last round began.
    QSet<int> m_again;
    // A project's items are tried after a reference: none is judged on what
    // it may cost at most any more.
    bool m_projectMeasured = false;
};

// The trial's process, kept between trials for as long as it shows text as
// this process does: its start-up is paid once. At most
// TextTrial::MostProcesses are kept, each let go after a while without
// trials, unless something holds them.
class TrialProcess : public QObject
{
public:
    // A process for the request's display: one kept, or a new one.
    static std::unique_ptr<TrialProcess> take(const TextTrialRequest::Display &display)
    {
        const QStringList arguments = argumentsFor(display);
        QList<QPointer<TrialProcess>> &kept = keptProcesses();
        kept.removeAll(nullptr);
        while (!kept.isEmpty()) {
            std::unique_ptr<TrialProcess> process(kept.takeFirst().data());
            process->m_idle.stop();
            process->setParent(nullptr);
            // One that shows text otherwise is of no use any more.
            if (process->serves(arguments, display))
                return process;
        }
        return std::unique_ptr<TrialProcess>(new TrialProcess(arguments, displayBytes(display)));
    }

    // Keeps process, done with a trial, for the next; the application lets
    // go of it at its end.
    static void keep(std::unique_ptr<TrialProcess> process)
    {
        QObject::disconnect(&process->m_process, nullptr, nullptr, nullptr);
        process->setParent(QCoreApplication::instance());
        process->m_idle.start();
        QList<QPointer<TrialProcess>> &kept = keptProcesses();
        kept.removeAll(nullptr);
        kept.append(process.release());
        while (kept.size() > TextTrial::MostProcesses)
            delete kept.takeFirst().data();
    }

    // Starts processes for display until count are kept for it, each told
    // that count run side by side: it measures its reference so, where
    // measureFirst.
    static void prepare(const TextTrialRequest::Display &display, int count, bool measureFirst)
    {
        const QStringList arguments = argumentsFor(display);
        QList<QPointer<TrialProcess>> &kept = keptProcesses();
        kept.removeAll(nullptr);
        TextTrialRequest request;
        request.display = display;
        request.sideBySide = count;
        request.measureFirst = measureFirst;
        for (const QPointer<TrialProcess> &process : std::as_const(kept)) {
            if (process->serves(arguments, display)) {
                process->m_idle.start();
                --count;
            }
        }
        for (; count > 0; --count) {
            std::unique_ptr<TrialProcess> process(new TrialProcess(arguments, displayBytes(display)));
            if (!process->start())
                return;
            process->send(request);
            keep(std::move(process));
        }
    }

    // The processes kept, by id.
    static QList<qint64> keptIds()
    {
        QList<qint64> ids;
        for (const QPointer<TrialProcess> &process : std::as_const(keptProcesses()))
            if (process && process->started())
                ids.append(process->m_pid);
        return ids;
    }

    // Nothing holds them any more: they go after a while.
    static void released()
    {
        for (const QPointer<TrialProcess> &process : std::as_const(keptProcesses()))
            if (process)
                process->m_idle.start();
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
    // What the reference took it, last measured; 0 before it measured one.
    qint64 referenceNs() const { return m_referenceNs; }
    void setReference(qint64 ns) { m_referenceNs = std::max<qint64>(ns, 1); }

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
        // Room in its input for the requests sent together (a trial's and
        // what it tries ahead after it): this process writes them while its
        // event loop runs, which it may not while it fills a canvas.
        m_process.setChildProcessModifier([] { ::fcntl(STDIN_FILENO, F_SETPIPE_SZ, requestPipeBytes); });
        m_process.start();
        if (!m_process.waitForStarted(int(TextTrial::StartStallMs)))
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
        // Now, as far as the pipe takes it, rather than once the event loop
        // runs: the process waits for it.
        while (m_process.bytesToWrite() > 0 && m_process.waitForBytesWritten(0)) { }
    }

private:
    TrialProcess(const QStringList &arguments, const QByteArray &display)
        : m_arguments(arguments)
        , m_display(display)
    {
        m_idle.setSingleShot(true);
        m_idle.setInterval(keptForMs);
        QObject::connect(&m_idle, &QTimer::timeout, this, [this] {
            if (holds > 0)
                return;
            keptProcesses().removeAll(this);
            deleteLater();
        });
    }

    bool serves(const QStringList &arguments, const TextTrialRequest::Display &display) const
    {
        return m_process.program() == TextTrial::program() && m_arguments == arguments
            && m_display == displayBytes(display) && m_process.state() == QProcess::Running;
    }

    static QList<QPointer<TrialProcess>> &keptProcesses()
    {
        static QList<QPointer<TrialProcess>> kept;
        return kept;
    }

    // The screen's resolution and pixel ratio, the largest view, how much
    // slower a test makes the process and what it adds to each item.
    static QStringList argumentsFor(const TextTrialRequest::Display &display)
    {
        return { QString::number(QCoreApplication::applicationPid()), QString::number(display.logicalDpi),
            QString::number(display.pixelRatio), QString::number(display.view.width()),
            QString::number(display.view.height()), QString::number(slowdown), QString::number(addedCost) };
    }

    const QStringList m_arguments;
    const QByteArray m_display;
    QProcess m_process;
    QTimer m_idle;
    qint64 m_referenceNs = 0;
    bool m_ready = false;
    pid_t m_pid = 0;
    bool m_hasClock = false;
    clockid_t m_cpuClock = CLOCK_MONOTONIC;
};

// How many processes try this many texts side by side: one for every few
// dozen texts (a process's start costs some texts' worth), a fixed few, at
// most the idle cores (those of processes kept for the trial counted idle),
// at least one.
int processesFor(qsizetype texts)
{
    constexpr qsizetype textsPerProcess = 20;
    const qsizetype most = processCount > 0
        ? std::min(texts, qsizetype(processCount))
        : std::min({ (texts + textsPerProcess - 1) / textsPerProcess, qsizetype(TextTrial::MostProcesses),
            qsizetype(idleCores(TrialProcess::keptIds())) });
    return int(std::max<qsizetype>(1, most));
}

// One run of the trial's process over the pending texts: it enforces the
// budgets and tells the ledger what the process wrote.
class TrialRun : public QObject
{
public:
    enum class End {
        Running,
        Done, // every pending text tried
        Refused, // the text in progress past a budget, or its memory
        Unjudged, // the text in progress past what may be judged without a reference
        Stalled, // no progress within the limit
        Died, // ended without saying so
        FailedToStart,
        Terminated,
    };

    // Without measureFirst, the process tries the texts before it measures
    // its reference, and they are judged against the least one.
    TrialRun(Ledger &ledger, const QList<Unit> &pending, int sideBySide, bool measureFirst)
        : m_ledger(ledger)
        , m_pending(pending)
        , m_sideBySide(sideBySide)
        , m_measureFirst(measureFirst)
        , m_trial(TrialProcess::take(ledger.request().display))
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
        // stopped at a budget, stalled or ended leaves nothing behind.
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
        // The units tried ahead of need (after the others) go as a request
        // of their own: the process answers each request from its first
        // text.
        TextTrialRequest sent = m_ledger.request();
        sent.sideBySide = m_sideBySide;
        sent.measureFirst = m_measureFirst;
        sent.texts.clear();
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            const Unit &unit = m_pending.at(i);
            if (m_ledger.ahead(unit.text) && m_requestStarts.size() == 1 && i > 0) {
                m_trial->send(sent);
                sent.texts.clear();
                m_requestStarts.append(int(i));
            }
            if (m_ledger.ahead(unit.text))
                sent.oneProject = false;
            sent.texts.append(m_ledger.request().texts.at(unit.text));
            sent.texts.last().sides = unit.sides;
        }
        m_trial->send(sent);
        m_lastNs = m_trial->processorNs();
        // What it said while it was kept, its readiness among it.
        readLines();
        if (m_end == End::Running)
            m_poll.start(pollMs);
    }

    End end() const { return m_end; }
    // Pending texts the process has not wholly tried.
    QList<Unit> untried() const { return m_pending.mid(m_done); }
    const QList<Unit> &units() const { return m_pending; }
    QString errorString() const { return m_errorString; }
    qint64 referenceNs() const { return m_trial->referenceNs(); }

    std::function<void()> ended;
    // Called once what the process said is told to the ledger.
    std::function<void()> told;

private:
    void readLines()
    {
        const auto tell = qScopeGuard([this] {
            if (told)
                told();
        });
        QProcess &process = m_trial->process();
        while (m_end == End::Running && process.canReadLine()) {
            const QList<QByteArray> words = process.readLine().trimmed().split(' ');
            m_progress.start();
            const QByteArray &word = words.value(0);
            if (word == "ready" && words.size() == 3) {
                m_trial->setReady();
                if (const qint64 reference = words.at(2).toLongLong(); reference > 0)
                    m_trial->setReference(reference);
            } else if (word == "reference" && words.size() == 2) {
                m_trial->setReference(words.at(1).toLongLong());
            } else if (word == "begin" && words.size() == 4) {
                begin(words.at(1).toInt(), sideNamed(words.at(2)), words.at(3).toLongLong());
            } else if (word == "end" && words.size() == 4) {
                finishSide(words.at(3).toLongLong());
            } else if ((word == "stored" || word == "unstored") && words.size() == 3) {
                stored(words.at(1).toInt(), word == "stored", QByteArray::fromHex(words.at(2)));
            } else if (word == "memory") {
                // Out of memory before any text: the process is no use.
                if (m_current < 0) {
                    end(End::Died);
                    return;
                }
                m_ledger.stopped(text(), m_side, 0, true);
                end(End::Refused);
            } else if (word == "done") {
                // The next request's answers follow, if any.
                if (++m_request < m_requestStarts.size()) {
                    m_done = m_requestStarts.at(m_request);
                    continue;
                }
                m_done = int(m_pending.size());
                end(End::Done);
            }
        }
    }

    static Side sideNamed(const QByteArray &name)
    {
        return name == "item" ? TextTrialRequest::ItemSide : TextTrialRequest::EditorSide;
    }

    int text() const { return m_pending.at(m_current).text; }

    // Of the pending units, the one the process names: the index-th of the
    // request it answers; -1 for none.
    int unitOf(int index) const
    {
        const int first = m_requestStarts.at(std::min(m_request, int(m_requestStarts.size()) - 1));
        const int last
            = m_request + 1 < m_requestStarts.size() ? m_requestStarts.at(m_request + 1) : int(m_pending.size());
        return index >= 0 && index < last - first ? first + index : -1;
    }

    void begin(int named, Side side, qint64 cpuNs)
    {
        const int index = unitOf(named);
        if (index < 0)
            return;
        // Texts before it are wholly tried.
        m_done = std::max(m_done, index);
        m_current = index;
        m_side = side;
        m_sideStartNs = cpuNs;
        m_sideOpen = true;
    }

    // The reference the texts are counted in: the least one, before the
    // process measured its own for them.
    qint64 judgingNs() const
    {
        return m_measureFirst ? std::max(m_trial->referenceNs(), referenceFloorNs) : referenceFloorNs;
    }

    qint64 limitNs() const { return qint64(m_ledger.limit(text(), m_side) * double(judgingNs())); }

    double references(qint64 ns) const { return double(ns) / double(judgingNs()); }

    // A side ended, within its limit or past it: the process goes on with
    // the next.
    void finishSide(qint64 cpuNs)
    {
        if (!m_sideOpen)
            return;
        m_sideOpen = false;
        const qint64 spent = cpuNs - m_sideStartNs;
        if (m_measureFirst)
            m_ledger.ended(text(), m_side, references(spent), double(spent) / 1e6);
        else
            m_ledger.endedAtMost(text(), m_side, references(spent), double(spent) / 1e6);
    }

    void stored(int named, bool stored, const QByteArray &html)
    {
        const int index = unitOf(named);
        if (index < 0)
            return;
        if (stored)
            m_ledger.stored(m_pending.at(index).text, html);
        else
            m_ledger.refuse(m_pending.at(index).text, Outcome::NotStored);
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
        const qint64 now = m_trial->processorNs();
        if (now >= m_lastNs + progressNs) {
            m_lastNs = now;
            m_progress.start();
        }
        if (m_sideOpen && m_trial->ready()) {
            const qint64 spent = now - m_sideStartNs;
            if (spent > limitNs()) {
                if (m_measureFirst) {
                    m_ledger.stopped(text(), m_side, m_ledger.limit(text(), m_side), false);
                    end(End::Refused);
                } else {
                    m_ledger.unjudged(text(), m_side);
                    end(End::Unjudged);
                }
                return;
            }
        }
        const qint64 limit = stallLimitMs > 0 ? stallLimitMs
            : m_trial->ready()                ? TextTrial::StallMs
                                              : TextTrial::StartStallMs;
        if (m_progress.hasExpired(limit))
            end(End::Stalled);
    }

    void onFinished()
    {
        readLines();
        if (m_end == End::Running)
            end(End::Died);
    }

    void end(End how)
    {
        if (m_end != End::Running)
            return;
        m_end = how;
        m_poll.stop();
        if (how == End::Refused)
            m_done = m_current + 1;
        // The process may be in the midst of telling this (a signal of its
        // own): it goes with the run.
        if (how != End::Done)
            QObject::disconnect(&m_trial->process(), nullptr, this, nullptr);
        if (ended)
            ended();
    }

    Ledger &m_ledger;
    const QList<Unit> m_pending;
    const int m_sideBySide;
    const bool m_measureFirst;
    std::unique_ptr<TrialProcess> m_trial;
    QTimer m_poll;
    // Since the process last gained processor time or said anything.
    QElapsedTimer m_progress;
    qint64 m_lastNs = 0;
    QString m_errorString;
    int m_current = -1; // of the pending texts, the one in progress
    int m_done = 0; // pending texts wholly tried
    // Where each request sent begins among the pending texts, and the one
    // the process answers.
    QList<int> m_requestStarts { 0 };
    int m_request = 0;
    Side m_side = TextTrialRequest::ItemSide;
    bool m_sideOpen = false;
    qint64 m_sideStartNs = 0;
    End m_end = End::Running;
};

// A trial of a request's texts, in rounds: in each, the units still to try
// are shared among a few processes side by side, each a run of its own. A
// run stopped at a budget leaves its other units to the next round, in fresh
// processes; one whose process stalls or ends without an answer is tried once
// more, then its units count as not tried. The ledger decides each text
// alike however its units were shared.
class Trial : public QObject
{
public:
    // How the last run that failed did.
    struct Failure
    {
        TrialRun::End end = TrialRun::End::Done;
        QString errorString;
    };

    // The request's texts from own on are tried ahead of need.
    Trial(const TextTrialRequest &request, const TextTrial::Options &options, qsizetype own)
        : m_request(request)
        , m_ledger(m_request, options, own)
        , m_readied(options.processes)
    {
    }

    void start() { round(); }
    bool finished() const { return m_finished; }
    bool terminated() const { return m_terminated; }
    const Failure &failure() const { return m_failure; }

    TextTrial::Verdict verdict() const
    {
        TextTrial::Verdict verdict = m_ledger.verdict();
        verdict.referenceMs = m_referenceMs;
        return verdict;
    }

    bool knownThrough(int text) const { return m_finished || m_ledger.knownThrough(text); }

    std::function<void()> ended;
    // Called whenever a text may have been decided.
    std::function<void()> changed;

private:
    void round()
    {
        const QList<Unit> units = m_ledger.pendingUnits();
        if (units.isEmpty() || m_terminated) {
            finish();
            return;
        }
        // Interleaved, so that each process goes through the project from
        // its start: what is left of its budget is known early. What is
        // tried ahead of a text goes with it, so that a process stopped at
        // the text tries none of it.
        QSet<int> texts;
        for (const Unit &unit : units)
            texts.insert(m_ledger.ownOf(unit.text));
        // The first round takes the processes readied for it, as many as
        // they measured their reference beside.
        const int readied = std::exchange(m_readied, 0);
        const int most = readied > 0 ? int(std::min<qsizetype>(readied, texts.size())) : processesFor(texts.size());
        QList<QList<Unit>> shares(most);
        QHash<int, int> shareOf;
        int next = 0;
        for (const Unit &unit : units) {
            const int own = m_ledger.ownOf(unit.text);
            const auto found = shareOf.constFind(own);
            const int share = found != shareOf.constEnd() ? *found : next++ % most;
            shareOf.insert(own, share);
            shares[share].append(unit);
        }
        shares.removeIf([](const QList<Unit> &share) { return share.isEmpty(); });
        const int count = int(shares.size());
        m_starting = true;
        // What the application opens (a project's texts, a text's editor) is
        // tried as soon as its processes start; a text a user makes, in a
        // process readied with its reference while the editor was open. A
        // test's added cost is counted in the reference.
        const bool measureFirst = !m_ledger.opened() || m_ledger.measureFirst() || addedCost > 0;
        for (const QList<Unit> &share : std::as_const(shares)) {
            m_runs.push_back(std::make_unique<TrialRun>(m_ledger, share, count, measureFirst));
            m_runs.back()->ended = [this] { runEnded(); };
            m_runs.back()->told = [this] {
                if (changed)
                    changed();
            };
        }
        for (const std::unique_ptr<TrialRun> &run : m_runs)
            run->start();
        m_starting = false;
        runEnded();
    }

    void runEnded()
    {
        if (m_starting || m_settling)
            return;
        for (const std::unique_ptr<TrialRun> &run : m_runs)
            if (run->end() == TrialRun::End::Running)
                return;
        // A run may be in the midst of telling its end: they go after it.
        m_settling = true;
        QMetaObject::invokeMethod(
            this, [this] { settle(); }, Qt::QueuedConnection);
    }

    void settle()
    {
        m_settling = false;
        bool failed = false;
        for (const std::unique_ptr<TrialRun> &run : m_runs) {
            m_referenceMs = std::max(m_referenceMs, double(run->referenceNs()) / 1e6);
            switch (run->end()) {
            case TrialRun::End::Running:
            case TrialRun::End::Refused:
            case TrialRun::End::Unjudged:
                break;
            case TrialRun::End::Terminated:
                m_terminated = true;
                break;
            case TrialRun::End::Done:
                // A unit the process said it was done with and never
                // decided is not tried.
                for (const Unit &unit : run->units())
                    if (!m_ledger.settled(unit))
                        m_ledger.refuse(unit.text, Outcome::NotTried);
                break;
            case TrialRun::End::FailedToStart:
            case TrialRun::End::Stalled:
            case TrialRun::End::Died:
                failed = true;
                if (run->end() == TrialRun::End::FailedToStart || m_retried) {
                    m_failure = { run->end(), run->errorString() };
                    for (const Unit &unit : run->untried())
                        m_ledger.refuse(unit.text, Outcome::NotTried);
                }
                break;
            }
        }
        m_runs.clear();
        m_retried = m_retried || failed;
        round();
    }

    void finish()
    {
        m_finished = true;
        if (ended)
            ended();
    }

    const TextTrialRequest m_request;
    Ledger m_ledger;
    std::vector<std::unique_ptr<TrialRun>> m_runs;
    Failure m_failure;
    double m_referenceMs = 0;
    int m_readied = 0; // processes readied for the first round
    bool m_starting = false;
    bool m_settling = false;
    bool m_retried = false;
    bool m_terminated = false;
    bool m_finished = false;
};

// Runs the event loop, without user input, until done() holds; loop is
// quit whenever that may have changed. Where busyDialog, the busy dialog
// shows past a moment. False where a request to terminate ended the wait
// first.
bool waitUntil(QEventLoop &loop, const std::function<bool()> &done, QWidget *dialogParent, bool busyDialog = true)
{
    QPointer<QWaitingDialog> dialog;
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, [&dialog, dialogParent] {
        dialog = new QWaitingDialog(dialogParent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog->show();
    });
    if (busyDialog && !done())
        delay.start(TextTrial::DialogDelayMs);
    // A request to terminate ends every event loop, this one too.
    while (!done() && !zt::terminationRequested())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    delete dialog;
    return done();
}

// The trials started ahead of need, while the event loop runs.
QList<QPointer<Trial>> &trialsAhead()
{
    static QList<QPointer<Trial>> trials;
    return trials;
}

// Lets trial go on ahead of need, alone: it goes once it has ended.
void goesAhead(Trial *trial)
{
    trial->setParent(QCoreApplication::instance());
    const QPointer<Trial> alive(trial);
    trial->ended = [alive] { QTimer::singleShot(0, QCoreApplication::instance(), [alive] { delete alive.data(); }); };
    trial->changed = nullptr;
    trialsAhead().append(trial);
}

bool trialsAheadDone()
{
    trialsAhead().removeAll(nullptr);
    return std::all_of(
        trialsAhead().cbegin(), trialsAhead().cend(), [](const QPointer<Trial> &trial) { return trial->finished(); });
}

// Waits until the trials started ahead are done, their verdicts kept: a
// trial after them finds its texts' there, and their processes free.
bool waitForTrialsAhead(QWidget *dialogParent)
{
    if (trialsAheadDone())
        return true;
    QEventLoop loop;
    for (const QPointer<Trial> &trial : std::as_const(trialsAhead()))
        QObject::connect(trial, &QObject::destroyed, &loop, &QEventLoop::quit);
    return waitUntil(loop, trialsAheadDone, dialogParent);
}

TextTrial::Verdict tryInProcess(const TextTrialRequest &request)
{
    TextTrial::Verdict verdict;
    TextTrialRunner runner(request.display, request.folder, request.oneProject);
    for (const TextTrialRequest::Text &text : request.texts) {
        runner.prepare(text);
        const bool stored = text.paste.isNull() || runner.paste(text);
        if (stored && (text.sides & TextTrialRequest::ItemSide))
            runner.tryItem(text);
        if (stored && text.paste.isNull() && (text.sides & TextTrialRequest::EditorSide))
            runner.tryEditor();
        runner.finish();
        verdict.outcomes.push_back(stored ? Outcome::Accepted : Outcome::NotStored);
        verdict.costs.emplace_back();
        if (!stored && verdict.accepted()) {
            verdict.outcome = Outcome::NotStored;
            verdict.text = int(verdict.outcomes.size() - 1);
        }
    }
    return verdict;
}

} // namespace

void TextTrial::forgetVerdicts()
{
    keptSides().clear();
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

void TextTrial::setSlowdown(double factor)
{
    slowdown = std::max(1.0, factor);
}

void TextTrial::setProgram(const QString &program)
{
    programOverride() = program;
}

QString TextTrial::program()
{
    if (!programOverride().isEmpty())
        return programOverride();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(programName);
}

QByteArray TextTrial::storedKey(const QString &html)
{
    return sha256(html.toUtf8());
}

int TextTrial::prepare(const TextTrialRequest::Display &display, qsizetype texts, bool measureFirst)
{
    // A trial ahead keeps its processes for what comes next.
    if (inProcess || !trialsAheadDone())
        return 0;
    const int count = processesFor(texts);
    TrialProcess::prepare(display, count, measureFirst);
    return count;
}

void TextTrial::setProcesses(int count)
{
    processCount = std::max(0, count);
}

void TextTrial::setAddedCost(double references)
{
    addedCost = std::max(0.0, references);
}

TextTrial::Hold::Hold()
{
    ++holds;
}

TextTrial::Hold::~Hold()
{
    if (--holds == 0)
        TrialProcess::released();
}

TextTrialRequest::Display TextTrial::display()
{
    TextTrialRequest::Display display;
    const QScreen *screen = QGuiApplication::primaryScreen();
    display.logicalDpi = screen ? screen->logicalDotsPerInchY() : 96;
    display.pixelRatio = screen ? screen->devicePixelRatio() : 1;
    display.font = QApplication::font().toString();
    display.style = QApplication::style() ? QApplication::style()->name() : QString();
    display.rightToLeft = QGuiApplication::isRightToLeft();
    display.view = screen ? screen->size() : QSize(1920, 1080);
    display.largestZoom = AbstractScene::MaximumViewScale;
    return display;
}

TextTrial::Verdict TextTrial::run(const TextTrialRequest &request, QWidget *dialogParent)
{
    Options options;
    options.dialogParent = dialogParent;
    return run(request, options);
}

void TextTrial::setObserver(const Observer &seen)
{
    observer() = seen;
}

TextTrial::Verdict TextTrial::run(const TextTrialRequest &request, const Options &options)
{
    return Pending(request, options).verdict();
}

struct TextTrial::Pending::Running
{
    QWidget *dialogParent = nullptr;
    bool terminated = false;
    bool ahead = false; // texts are tried ahead after the request's
    std::optional<Verdict> known; // tried in this process
    std::unique_ptr<Trial> trial;
};

TextTrial::Pending::Pending(
    const TextTrialRequest &request, const Options &options, const QList<TextTrialRequest::Text> &ahead)
    : m_request(request)
    , m_running(std::make_unique<Running>())
{
    m_running->dialogParent = options.dialogParent;
    if (inProcess) {
        m_running->known = tryInProcess(request);
        return;
    }
    // What was started ahead goes first: what it finds is kept.
    if (!waitForTrialsAhead(options.dialogParent)) {
        m_running->terminated = true;
        return;
    }
    TextTrialRequest whole = request;
    whole.texts.append(ahead);
    m_running->ahead
        = std::any_of(ahead.cbegin(), ahead.cend(), [](const TextTrialRequest::Text &text) { return text.sides != 0; });
    m_running->trial = std::make_unique<Trial>(whole, options, request.texts.size());
    m_running->trial->start();
}

TextTrial::Pending::~Pending()
{
    // What is still tried ahead goes on alone.
    if (m_running->trial && !m_running->trial->finished())
        goesAhead(m_running->trial.release());
}

bool TextTrial::Pending::waitFor(int text, bool busyDialog)
{
    Running &running = *m_running;
    if (running.terminated || !running.trial)
        return !running.terminated;
    Trial &trial = *running.trial;
    QEventLoop loop;
    trial.ended = [&loop] { loop.quit(); };
    trial.changed = [&loop] { loop.quit(); };
    // Every text: until the trial has ended, all its processes told; or,
    // where texts are tried ahead after them, until the last is known.
    const int last = running.ahead && text < 0 ? int(m_request.texts.size()) - 1 : text;
    const bool waited = waitUntil(
        loop, [&trial, last] { return last < 0 ? trial.finished() : trial.knownThrough(last); }, running.dialogParent,
        busyDialog);
    trial.ended = nullptr;
    trial.changed = nullptr;
    running.terminated = !waited || trial.terminated();
    return !running.terminated;
}

TextTrial::Outcome TextTrial::Pending::outcomeOf(int text, bool busyDialog)
{
    if (!waitFor(text, busyDialog))
        return Outcome::Terminated;
    const Verdict now = m_running->known ? *m_running->known : m_running->trial->verdict();
    return text >= 0 && size_t(text) < now.outcomes.size() ? now.outcomes[size_t(text)] : Outcome::NotTried;
}

TextTrial::Verdict TextTrial::Pending::verdict()
{
    Verdict verdict;
    if (!waitFor(-1, true)) {
        verdict.outcome = Outcome::Terminated;
    } else if (m_running->known) {
        verdict = *m_running->known;
    } else {
        verdict = m_running->trial->verdict();
        switch (m_running->trial->failure().end) {
        case TrialRun::End::FailedToStart:
            verdict.detail
                = tr("the program %1 cannot be started (%2)").arg(program(), m_running->trial->failure().errorString);
            break;
        case TrialRun::End::Stalled:
            verdict.detail = tr("it did not answer in time");
            break;
        case TrialRun::End::Died:
            verdict.detail = tr("it ended without an answer");
            break;
        default:
            break;
        }
    }
    if (observer())
        observer()(m_request, verdict);
    return verdict;
}

bool TextTrial::tryingAhead()
{
    return !trialsAheadDone();
}

void TextTrial::tryAhead(const TextTrialRequest &request, const Options &options)
{
    if (inProcess || request.texts.isEmpty())
        return;
    auto *trial = new Trial(request, options, request.texts.size());
    goesAhead(trial);
    trial->start();
}

QString TextTrial::reason(Outcome outcome, const QString &detail)
{
    switch (outcome) {
    case Outcome::Accepted:
    case Outcome::Terminated:
        break;
    case Outcome::TooLong:
        return tr("it would take too long to lay out and draw");
    case Outcome::TooMuchMemory:
        return tr("it would take too much memory to lay out and draw");
    case Outcome::ProjectTooLong:
        return tr("with the texts before it, it would take too long to lay out and draw");
    case Outcome::NotTried:
        return tr("it could not be tried: %1").arg(detail);
    case Outcome::NotStored:
        return tr("its formatting cannot be kept as it is");
    }
    return QString();
}

QString TextTrial::refusal(const Verdict &verdict)
{
    switch (verdict.outcome) {
    case Outcome::Accepted:
    case Outcome::Terminated:
        break;
    case Outcome::NotStored:
        return RichTextForm::refusal();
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
