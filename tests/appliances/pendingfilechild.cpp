// Writes the first part of a file through a PendingFile and stays in the
// middle of the write, for the test of a writer that is killed there.
// Usage: pendingfilechild TARGET
// Prints the temporary file's path once the first part is written, then waits
// until its input closes; without being killed it ends without a commit.
#include "pendingfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    PendingFile file(arguments[1]);
    if (!file.create())
        return 1;
    QFile part(file.temporaryPath());
    if (!part.open(QIODevice::WriteOnly) || part.write(QByteArray(65536, 'p')) != 65536 || !part.flush())
        return 1;
    std::fputs(qPrintable(file.temporaryPath() + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
