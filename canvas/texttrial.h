#pragma once

#include "texttrialrequest.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// A trial with a budget of what texts cost to show, before the application
// shows them. Qt's import, layout and paint of a text are bounded by no count
// of its markup (a paragraph laid out taller than Qt's layout can finish, a
// font per run, a line without a break, glyphs stretched past the glyph
// cache), and a thread cannot be stopped inside them. So each text is shown
// first in a process of its own (TextTrialRunner, in the program
// "zenvoro-tarmeno-texttrial" installed beside the application's), under a
// budget of processor time that this process enforces by killing it, and an
// address-space limit it sets itself.
//
// The budgets are counted in the machine's own units: the trial's process
// measures a reference workload (TextTrialRunner::referenceText, both
// sides), and each budget is a multiple of what that took. A slower or
// busier machine, where the same text takes more processor time, so grants
// it more. The process pays its start-up (fonts, glyph caches) before it
// measures the reference, and keeps to one core: the cores of one machine
// can differ in speed by half, and a text is counted in the reference of
// the core it ran on. A text a user makes is tried after its process
// measured the reference (one readied while the editor is open has). What
// the application opens (a project, a text's editor) starts its processes
// as it needs them, and measuring the reference takes longer than most
// texts do: there a process first tries texts without it. A side that
// costs less than its budget counted in the least reference any machine
// measures (ReferenceFloorMs) is within its budget whatever the reference,
// and is accepted at once; any other side, and a text the project's budget
// may not hold, is tried again after a reference, as it always was.
// - The item's side of a text (Qt's import, the item's layout, its paints as
//   a view shows it: TextTrialRunner) takes at most ItemBudget references, its
//   editor's side (the editor's layout and first paint) EditorBudget.
// - A text a user makes (a paste, an edit's OK) is held to those; what the
//   application opens (a project, a text's editor) is allowed OpenedFactor
//   times them, so that a text accepted at OK always opens again, on the
//   same machine however busy, and on a slower one.
// - The items' sides of a project's texts take ProjectBudget references
//   together, beside what the texts shown untried may cost.
// A few processes try texts side by side, so that an open waits for a
// share of the work; how many depends on the
// idle cores, never a verdict: each process measures its reference beside
// as many others, and a project's budget is counted in the project's order
// whatever the order its texts were tried in.
// Only what the trial's process writes counts: a side is within its budget
// when the process says it ended it in time, never by how the process ended.
// A process that gains no processor time for a while is stopped; it is tried
// once more before the texts count as not tried. Meanwhile the calling
// thread's event loop runs (user input aside) and, past a moment, the busy
// dialog shows; a request to terminate ends the wait. What a side cost is
// kept for the process's life.
class TextTrial
{
    Q_DECLARE_TR_FUNCTIONS(TextTrial)

public:
    // Budgets, in references. On a machine of two cores, quiet, a
    // reference takes some 25 ms: the budgets are then 2.5 s for an item and
    // 5 s for an editor, each twice what the costliest text a user makes
    // takes or more (a table of 400 rows of 40 numbers: some 100 references
    // for its editor, quiet or busy, and 30 for its item; 100,000 characters
    // formatted every three, 35 for its item); and, at an open, 9 s for a
    // project's items, twice what the costliest projects the application
    // writes take (five texts of 100,000 characters formatted every three,
    // 180 references; a thousand texts of 490 characters, shown untried at
    // 0.18 each). A core's own speed changes while a text is tried, as other
    // work comes and goes (by half on a busy machine, a shared host, a
    // laptop's cooling): twice is what keeps a text measured on a slow
    // moment after a reference measured on a fast one within its budget.
    static constexpr double ItemBudget = 100;
    static constexpr double EditorBudget = 200;
    static constexpr double ProjectBudget = 360;
    static constexpr double OpenedFactor = 2;
    // The least a reference is counted, in ms: several times less than
    // any core of today takes (some 22-35 ms on a server's). No budget is
    // counted in less, so that a side accepted against it before its
    // process measured a reference would be accepted after one.
    static constexpr double ReferenceFloorMs = 5;
    // The address space the trial's process may take: a text's own resources
    // (SafeTextDocument) and a project's many times over, beside Qt's.
    static constexpr qint64 AddressSpaceLimit = qint64(3) << 30;
    // How long a process may gain no processor time (nor say anything), in
    // wall time: before it is ready, and once it is.
    static constexpr qint64 StartStallMs = 30000;
    static constexpr qint64 StallMs = 20000;
    // The wait the busy dialog shows after.
    static constexpr int DialogDelayMs = 300;
    // The most processes that try texts side by side, each with a core of
    // its own (some 45 MB each, at most a few hundred MB while a costly
    // text is tried).
    static constexpr int MostProcesses = 3;

    // The bar a text is held to.
    enum class Bar {
        Made, // a user makes it: a paste, an edit's OK
        Opened, // the application opens it: a project, a text's editor
    };

    enum class Outcome {
        Accepted,
        TooLong, // a side of the text past its budget
        TooMuchMemory, // past the address-space limit
        ProjectTooLong, // past what is left of the project's budget
        NotTried, // the trial could not be made (detail says why)
        NotStored, // the text a paste makes cannot be stored
        Terminated, // a request to terminate ended the wait
    };

    // What each side of a text took, in ms of processor time; -1 where it
    // was not tried (or its cost was known).
    struct Costs
    {
        double item = -1;
        double editor = -1;
    };

    struct Verdict
    {
        Outcome outcome = Outcome::Accepted; // the first text's not accepted
        int text = -1; // of the request, the first not accepted
        QString detail; // why the trial could not be made
        std::vector<Outcome> outcomes; // by text
        std::vector<Costs> costs; // by text
        // What the project's items take together, in references.
        double projectCost = 0;
        // The reference the last process measured, in ms; 0 for none.
        double referenceMs = 0;
        bool accepted() const { return outcome == Outcome::Accepted; }
    };

    struct Options
    {
        Bar bar = Bar::Made;
        // Parents the busy dialog.
        QWidget *dialogParent = nullptr;
        // A project's texts shown untried cost at most this many
        // references together: what is left of the project's budget for
        // the texts tried.
        double untriedCost = 0;
        // How many processes try the texts side by side, as prepare()
        // readied them; 0 for as many as the idle cores allow.
        int processes = 0;
    };

    // Tries the request's texts, each as far as its budgets allow (a text
    // of one project refused leaves the others tried).
    static Verdict run(const TextTrialRequest &request, const Options &options);

    // A trial that runs while its caller goes on (an open fills its canvas
    // meanwhile), started as it is made: a text's outcome is known once it
    // and every text before it are decided. What is tried ahead holds, by
    // text of the request, what is tried of that text for later once it is
    // (its editor's side, say; no side for nothing), by the same processes
    // after the request's texts, as tryAhead() tries it and held to the same
    // bar: the verdict is the request's alone, and what is tried ahead goes
    // on once it is known. Nothing is tried ahead of a text refused.
    class Pending
    {
    public:
        Pending(
            const TextTrialRequest &request, const Options &options, const QList<TextTrialRequest::Text> &ahead = {});
        ~Pending();
        Pending(const Pending &) = delete;
        Pending &operator=(const Pending &) = delete;

        // Waits, the event loop running without user input, until the
        // outcome of the request's text is known; where busyDialog, the
        // busy dialog shows past a moment. Terminated after a request to
        // terminate.
        Outcome outcomeOf(int text, bool busyDialog = true);
        // Waits for every text: the verdict.
        Verdict verdict();

    private:
        struct Running;
        // Until text is known; every text of the request for -1.
        bool waitFor(int text, bool busyDialog);
        const TextTrialRequest m_request;
        std::unique_ptr<Running> m_running;
    };
    static Verdict run(const TextTrialRequest &request, QWidget *dialogParent = nullptr);

    // Whether a paste's text with this stored HTML was tried: its verdict
    // is then kept, and a trial of that text costs nothing.
    static QByteArray storedKey(const QString &html);

    // Tries the request's texts while the event loop runs, for later: what
    // they cost is kept, and a run() waits for it before its own texts.
    static void tryAhead(const TextTrialRequest &request, const Options &options);
    // Whether texts are being tried ahead.
    static bool tryingAhead();

    // Starts processes for display ahead of a trial of this many texts, as
    // many as it takes, so that it finds them ready; they are let go after
    // a while without trials. How many that is, for Options::processes; 0
    // where none are readied. Where measureFirst, they measure their
    // reference as they ready, as a trial of a text a user makes needs;
    // an open's trial needs none to begin.
    static int prepare(const TextTrialRequest::Display &display, qsizetype texts = 1, bool measureFirst = true);
    // While one lives (an editor is open), the process prepared or kept is
    // not let go.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };

    // How this application shows text, for a request.
    static TextTrialRequest::Display display();

    // The trial's program: the one installed beside the running program.
    static QString program();
    // Another program, for tests and benchmarks whose own program is
    // elsewhere; empty for the one beside.
    static void setProgram(const QString &program);

    // Tries texts in this process, without a budget, where a process for
    // each text cannot be afforded (a fuzz target, whose own time-out stops
    // a text that never ends).
    static void setInProcess(bool inProcess);
    // Makes the trial's process slowdown times slower at everything it
    // measures, the reference included, for tests of a slower machine; 1
    // restores it.
    static void setSlowdown(double slowdown);

    // Tries texts in count processes side by side, for tests; 0 restores as
    // many as the idle cores allow.
    static void setProcesses(int count);
    // Makes the item's side of every text cost this many references more,
    // for tests of what a known cost comes to; 0 restores it.
    static void setAddedCost(double references);

    // Sets how long a process may gain no processor time, for both of the
    // limits above; 0 restores them. For tests that stop the process.
    static void setStallLimitMs(qint64 limit);

    // Sees every verdict run() gives, for tests; null for none.
    using Observer = std::function<void(const TextTrialRequest &request, const Verdict &verdict)>;
    static void setObserver(const Observer &observer);

    // Forgets the verdicts kept, so that texts are tried afresh.
    static void forgetVerdicts();

    // Why a text cannot be kept, for the user at a paste or an edit; empty
    // for an accepted verdict or the end of the wait.
    static QString refusal(const Verdict &verdict);
    // Why a text is refused, for an open: short, after the text's words.
    static QString reason(Outcome outcome, const QString &detail);
};
