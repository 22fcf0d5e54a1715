#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

class SingleApplicationPrivate;

// The application object that keeps one running instance per user and program
// file. The first process becomes the primary instance: it marks a small shared
// block and listens on a local server. A later start finds the mark, introduces
// itself to the primary and, unless secondary instances are allowed, ends with
// exit code 0 inside the constructor.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    enum Option {
        PerUser = 1, // the user is part of the identity; the server serves this user only
        SystemWide = 2, // one instance for every user (the absence of PerUser)
        NotifySecondary = 4, // secondary instances that keep running announce themselves too
        IgnoreVersion = 8, // the application version is not part of the identity
        IgnoreFilePath = 16, // the program file path is not part of the identity
    };
    Q_DECLARE_FLAGS(Options, Option)

    SingleApplication(int &argc, char **argv, bool allowSecondary = false, Options options = PerUser,
        int timeout = 1000, const QString &userData = QString());
    ~SingleApplication() override;

    bool isPrimaryInstance() const;
    bool isSecondaryInstance() const;
    quint32 instanceNumber() const;
    // The primary's process id and user name as the shared block records them.
    qint64 primaryProcessId() const;
    QString primaryUserName() const;
    // The login name of this process's user.
    QString currentUserName() const;
    QStringList userData() const;

    // Carries a message from a secondary instance to the primary; false in the
    // primary or when the primary did not take it within the timeout.
    bool sendMessageToPrimary(const QByteArray &message, int timeout = 100);

signals:
    void instanceStarted();
    void receivedMessage(uint instanceId, QByteArray message);

private:
    [[noreturn]] void abortSafely();

    SingleApplicationPrivate *d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SingleApplication::Options)
