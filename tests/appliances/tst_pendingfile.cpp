#include "pendingfile.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestPendingFile : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void commitReplacesTargetInPlace();
    void newFileGetsOrdinaryPermissions();
    void uncommittedLeavesTargetAlone();
    void followsSymbolicLink();
    void failures_data();
    void failures();
    void leftByAKilledWriter_data();
    void leftByAKilledWriter();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList entries() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
    static bool write(const QString &file, const QByteArray &contents);
    static QByteArray read(const QString &file);

    std::unique_ptr<QTemporaryDir> m_dir;
};

bool TestPendingFile::write(const QString &file, const QByteArray &contents)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(contents) == contents.size();
}

QByteArray TestPendingFile::read(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void TestPendingFile::commitReplacesTargetInPlace()
{
    const QString target = path(QStringLiteral("page.pdf"));
    QVERIFY(write(target, "old"));
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
    QVERIFY(QFile::setPermissions(target, shared));

    PendingFile file(target);
    QVERIFY(file.create());
    QCOMPARE(QFileInfo(file.temporaryPath()).absolutePath(), QFileInfo(target).absolutePath());
    QVERIFY(write(file.temporaryPath(), "new"));
    QCOMPARE(read(target), QByteArray("old"));

    QVERIFY(file.commit());
    QCOMPARE(read(target), QByteArray("new"));
    // The owner, group and other bits (the "user" bits describe the reader).
    QCOMPARE(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), shared);
    QCOMPARE(entries(), QStringList { QStringLiteral("page.pdf") });
}

// A new file gets what any other new file of this user gets, not the private
// permissions of a temporary file.
void TestPendingFile::newFileGetsOrdinaryPermissions()
{
    const QString plain = path(QStringLiteral("plain"));
    QVERIFY(write(plain, "x"));

    const QString target = path(QStringLiteral("page.pdf"));
    {
        PendingFile file(target);
        QVERIFY(file.create());
        QVERIFY(write(file.temporaryPath(), "new"));
        QVERIFY(file.commit());
    }
    QCOMPARE(QFile::permissions(target), QFile::permissions(plain));
}

void TestPendingFile::uncommittedLeavesTargetAlone()
{
    const QString target = path(QStringLiteral("page.pdf"));
    QVERIFY(write(target, "old"));
    {
        PendingFile file(target);
        QVERIFY(file.create());
        QVERIFY(write(file.temporaryPath(), "half"));
        QCOMPARE(entries().size(), 2);
    }
    QCOMPARE(read(target), QByteArray("old"));
    QCOMPARE(entries(), QStringList { QStringLiteral("page.pdf") });
}

void TestPendingFile::followsSymbolicLink()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("real")));
    const QString real = path(QStringLiteral("real/page.pdf"));
    QVERIFY(write(real, "old"));
    const QString link = path(QStringLiteral("link.pdf"));
    QVERIFY(QFile::link(real, link));

    PendingFile file(link);
    QVERIFY(file.create());
    QVERIFY(write(file.temporaryPath(), "new"));
    QVERIFY(file.commit());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(read(real), QByteArray("new"));
}

void TestPendingFile::failures_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("created");

    // A plain file as folder refuses new files even to the superuser.
    QTest::newRow("folder is a file") << "plain/page.pdf" << false;
    QTest::newRow("folder missing") << "missing/page.pdf" << false;
    QTest::newRow("target is a folder") << "folder" << true;
}

// A failed create or commit leaves the folder as it was.
void TestPendingFile::failures()
{
    QFETCH(QString, target);
    QFETCH(bool, created);

    QVERIFY(write(path(QStringLiteral("plain")), "x"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    const QStringList before = entries();
    {
        PendingFile file(path(target));
        QCOMPARE(file.create(), created);
        if (created) {
            QVERIFY(write(file.temporaryPath(), "new"));
            QVERIFY(!file.commit());
        } else {
            QVERIFY(!file.commit());
        }
    }
    QCOMPARE(entries(), before);
    QCOMPARE(read(path(QStringLiteral("plain"))), QByteArray("x"));
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
}

void TestPendingFile::leftByAKilledWriter_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("writer killed") << true;
    QTest::newRow("writer still writing") << false;
}

// The next write of the target removes the temporary file of a writer killed
// in the middle (kill -9), and only that: not the one of a writer still at
// work, nor anything else named like it.
void TestPendingFile::leftByAKilledWriter()
{
    QFETCH(bool, killed);
    const QString target = path(QStringLiteral("page.pdf"));
    QVERIFY(write(target, "old"));
    for (const char *name : { "page.pdf.abcde.part", "other.pdf.abcdef.part", "page.pdf.abcdef.partial",
             "xpage.pdf.abcdef.part", "page.pdf.ab_def.part" })
        QVERIFY(write(path(QString::fromLatin1(name)), "someone's"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("page.pdf.folder.part")));
    QVERIFY(QFile::link(target, path(QStringLiteral("page.pdf.linked.part"))));

    QProcess writer;
    writer.start(QStringLiteral(PENDING_FILE_CHILD), { target });
    QVERIFY(writer.waitForStarted());
    while (!writer.canReadLine() && writer.waitForReadyRead(60000)) { }
    const QString part = QString::fromUtf8(writer.readLine()).trimmed();
    QVERIFY2(QFileInfo(part).isFile(), qPrintable(part + QString::fromUtf8(writer.readAllStandardError())));
    if (killed) {
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo(part).isFile());
    }
    QStringList expected = entries();
    if (killed)
        expected.removeOne(QFileInfo(part).fileName());

    {
        PendingFile file(target);
        QVERIFY(file.create());
        QVERIFY(write(file.temporaryPath(), "new"));
        QVERIFY(file.commit());
    }
    QCOMPARE(read(target), QByteArray("new"));
    QCOMPARE(entries(), expected);

    if (!killed) {
        // The writer finishes without a commit and removes its own file.
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(part));
    }
}

ZT_TEST_MAIN(TestPendingFile)
#include "tst_pendingfile.moc"
