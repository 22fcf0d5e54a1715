#pragma once

#include <QString>

#include <string>

namespace zt::test {

// Gives the test process a private HOME and XDG folders in a fresh temporary
// folder, so settings, caches and sockets never touch a real user's files and
// tests can run in parallel. Must be constructed before the application object.
// The folder is removed when the object is destroyed.
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();
    IsolatedEnvironment(const IsolatedEnvironment &) = delete;
    IsolatedEnvironment &operator=(const IsolatedEnvironment &) = delete;

    const std::string &root() const { return m_root; }

private:
    std::string m_root;
};

// The real sample files made by other software (HEIF, RAW, camera JPEGs,
// overlapping photos) live outside the project, in the folder ZT_TESTDATA_DIR
// names, by default ../shared/testdata beside the source tree.
QString testDataFolder();
QString testDataPath(const QString &relative);

// Empty while the sample folder is there; else one line that names the folder
// and the variable. ZT_REQUIRE_SAMPLES() turns it into a skip, or, when the
// run requires the samples (ZT_REQUIRE_TESTDATA=1, as CI sets), a failure.
QString missingTestData();
bool testDataRequired();

} // namespace zt::test

// At the start of a test function (or of its _data function, or of
// initTestCase for a whole test) that reads the real sample files. Without
// the samples what follows does not run: the skip stops it, after the
// failure where the samples are required. A failure alone would not do in a
// _data function: the test function would then run without rows, and its
// first QFETCH abort the whole test program; the skip keeps it from running.
#define ZT_REQUIRE_SAMPLES()                                                                                           \
    do {                                                                                                               \
        const QString zt_missing_samples = zt::test::missingTestData();                                                \
        if (!zt_missing_samples.isEmpty()) {                                                                           \
            if (zt::test::testDataRequired())                                                                          \
                QTest::qFail(qPrintable(zt_missing_samples), __FILE__, __LINE__);                                      \
            QSKIP(qPrintable(zt_missing_samples));                                                                     \
        }                                                                                                              \
    } while (false)
