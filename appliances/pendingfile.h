#pragma once

#include <QString>

// A file written under a temporary name beside its target and moved over the
// target only once it is complete, for writers that open a file by its name
// themselves (QSaveFile serves those that write through a QIODevice). The
// target keeps its old contents until commit() succeeds; a PendingFile
// destroyed without a commit removes its temporary file.
//
// The temporary file is named after the target with this program's mark,
// "<target>.zenvoro-<six letters or digits>.part". A process killed while
// writing cannot remove its temporary file: the next PendingFile for the same
// target does, and takes nothing else: only a regular file of exactly that
// form, owned by the user running it, whose lock it can take at once. A
// temporary file is locked (flock) for as long as its writer lives, so one
// another process is writing now is told from one left behind and kept.
class PendingFile
{
public:
    // A symbolic link as target is followed: the file it points to is replaced.
    explicit PendingFile(const QString &target);
    ~PendingFile();
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // Removes the temporary files of earlier writers of the target that were
    // left behind, then creates an empty file under a fresh name in the
    // target's folder, with the target's permissions when the target exists.
    // Never waits for a lock. False when the folder takes no new file.
    bool create();
    QString temporaryPath() const { return m_temporary; }
    // Replaces the target with the temporary file in one step.
    bool commit();

private:
    void removeLeftTemporaries() const;
    void release();

    QString m_target;
    QString m_temporary;
    // Open on the temporary file, holding its lock; -1 without one.
    int m_lock = -1;
};
