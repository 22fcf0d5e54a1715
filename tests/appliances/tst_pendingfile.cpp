#include "pendingfile.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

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
        QStringList names
            = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
        names.sort();
        return names;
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
    // Named after its target, with this program's mark.
    const QString name = QFileInfo(file.temporaryPath()).fileName();
    QVERIFY2(QRegularExpression(QStringLiteral("^page\\.pdf\\.zenvoro-[A-Za-z0-9]{6}\\.part$")).match(name).hasMatch(),
        qPrintable(name));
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
// work, nor anything else named like it, nor a file of this program's form
// that is not a regular file or belongs to another user.
void TestPendingFile::leftByAKilledWriter()
{
    QFETCH(bool, killed);
    const QString target = path(QStringLiteral("page.pdf"));
    QVERIFY(write(target, "old"));
    for (const char *name : { "page.pdf.backup.part", "page.pdf.abcdef.part", "page.pdf.zenvoro-abcde.part",
             "other.pdf.zenvoro-abcdef.part", "page.pdf.zenvoro-abcdef.partial", "xpage.pdf.zenvoro-abcdef.part",
             "page.pdf.zenvoro-ab_def.part", "page.pdf.zenvorO-abcdef.part", "page.pdf.other-abcdef.part" })
        QVERIFY(write(path(QString::fromLatin1(name)), "someone's"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("page.pdf.zenvoro-folder.part")));
    QVERIFY(QFile::link(target, path(QStringLiteral("page.pdf.zenvoro-linked.part"))));
    // The superuser sees the files of every user; another's stays.
    if (::geteuid() == 0) {
        const QString others = path(QStringLiteral("page.pdf.zenvoro-others.part"));
        QVERIFY(write(others, "another user's"));
        QCOMPARE(::chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
    }

    // The writer cleans up too, when it begins.
    QStringList expected = entries();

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
    QStringList withPart = expected;
    withPart << QFileInfo(part).fileName();
    withPart.sort();
    QCOMPARE(entries(), withPart);
    if (!killed)
        expected = withPart;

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
