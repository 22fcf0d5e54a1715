#pragma once

#include "texttrialrequest.h"

#include <QCoreApplication>
#include <QString>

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
// address-space limit it sets itself:
// - the item's side of each text (Qt's import, the item's layout, a paint at
//   100 % and at the largest zoom) takes at most ItemBudgetMs, its editor's
//   side (the editor's layout and first paint) EditorBudgetMs;
// - the items' sides of the texts of one project take at most
//   ProjectBudgetMs together.
// Each budget is twice what the costliest texts the application writes take
// on a machine of two cores (bench_texttrial): a text a slower machine saved
// opens on a faster one, and the other way round.
// Only what the trial's process writes counts: a side is within its budget
// when the process says it ended it in time, never by how the process ended.
// The budgets count from the process's own readiness (after its start-up and
// font database), in processor time, so a busy machine does not change the
// verdict; a wall-clock limit far above them stops a process that gets no
// processor at all, which is tried once more before the texts count as not
// tried. Meanwhile the calling thread's event loop runs (user input aside)
// and, past a moment, the busy dialog shows; a request to terminate ends the
// wait. A verdict on a text is kept for the process's life.
class TextTrial
{
    Q_DECLARE_TR_FUNCTIONS(TextTrial)

public:
    static constexpr qint64 ItemBudgetMs = 2500;
    static constexpr qint64 EditorBudgetMs = 3500;
    static constexpr qint64 ProjectBudgetMs = 6000;
    // The address space the trial's process may take: a text's own resources
    // (SafeTextDocument) and a project's many times over, beside Qt's.
    static constexpr qint64 AddressSpaceLimit = qint64(3) << 30;
    // How long a process that makes no progress may take, in wall time:
    // to become ready, and for one side of a text.
    static constexpr qint64 StartWallLimitMs = 30000;
    static constexpr qint64 SideWallLimitMs = 10 * EditorBudgetMs;
    // The wait the busy dialog shows after.
    static constexpr int DialogDelayMs = 300;

    enum class Outcome {
        Accepted,
        TooLong, // a side of the text past its budget
        TooMuchMemory, // past the address-space limit
        ProjectTooLong, // the items of the project past theirs
        NotTried, // the trial could not be made (detail says why)
        Terminated, // a request to terminate ended the wait
    };

    // What each side of a text took, in ms of processor time; -1 where it
    // was not tried (or the verdict was kept).
    struct Costs
    {
        double item = -1;
        double editor = -1;
    };

    struct Verdict
    {
        Outcome outcome = Outcome::Accepted;
        int text = -1; // of the request, the one refused
        QString detail; // why the trial could not be made
        std::vector<Costs> costs; // by text
        bool accepted() const { return outcome == Outcome::Accepted; }
    };

    // Tries the request's texts; dialogParent parents the busy dialog.
    static Verdict run(const TextTrialRequest &request, QWidget *dialogParent = nullptr);

    // How this application shows text, for a request.
    static TextTrialRequest::Display display();

    // The trial's program: the one ZT_TEXT_TRIAL names, else the one beside
    // the running program.
    static QString program();

    // Tries texts in this process, without a budget, where a process for
    // each text cannot be afforded (a fuzz target, whose own time-out stops
    // a text that never ends).
    static void setInProcess(bool inProcess);

    // Sets how long a process without progress may take, for both of the
    // limits above; 0 restores them. For tests that starve the process.
    static void setStallLimitMs(qint64 limit);

    // Forgets the verdicts kept, so that texts are tried afresh.
    static void forgetVerdicts();

    // Why a text cannot be kept, for the user at a paste or an edit; empty
    // for an accepted verdict or the end of the wait.
    static QString refusal(const Verdict &verdict);
};
