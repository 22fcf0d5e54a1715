#pragma once

#include <QByteArray>
#include <QDir>
#include <QNetworkReply>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;

namespace Ui {
class Downloader;
}

// The window that fetches an installer into the "updates" folder of the
// download directory, shows its progress and, once the file is complete and
// its detached signature (the same address with ".sig" appended) checks out,
// offers to start it. Only https addresses are fetched; redirects
// are followed by the network layer and never lead from https to http.
class Downloader : public QWidget
{
    Q_OBJECT

public:
    explicit Downloader(QWidget *parent = nullptr);
    ~Downloader() override;

    bool useCustomInstallProcedures() const { return m_useCustomInstallProcedures; }

    // The folder the user's downloads go to; installers land in its "updates"
    // subfolder so a feed can never name one of the user's own files.
    QString downloadDir() const;
    void setDownloadDir(const QString &downloadDir);

    // The PEM public key installers must be signed with; the build's key
    // unless a caller sets another.
    void setPublicKey(const QByteArray &pem) { m_publicKey = pem; }

    // "1023 bytes", "1 KB", "1 MB": an amount as the progress label shows it.
    static QString sizeText(qint64 bytes);
    // "about 2 hours", "120 minutes", "1 second": the time left as shown.
    static QString timeRemainingText(double seconds);
    // The name an installer is stored under: the last path segment of name,
    // reduced to letters, digits, ".", "-" and "_", and never empty, "." or "..".
    static QString safeFileName(const QString &name);

signals:
    void downloadFinished(const QString &url, const QString &filepath);

public slots:
    void setUrlId(const QString &url);
    void startDownload(const QUrl &url);
    void setFileName(const QString &file);
    void setUserAgentString(const QString &agent);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);

private slots:
    void finished();
    bool openDownload();
    void installUpdate();
    void cancelDownload();
    void writeFile(qlonglong received, qlonglong total);
    void calculateSizes(qlonglong received, qlonglong total);
    void updateProgress(qlonglong received, qlonglong total);
    void calculateTimeRemaining(qlonglong received, qlonglong total);
    void onReadyRead();
    void onError(QNetworkReply::NetworkError error);
    void clearUp();

private:
    QNetworkReply *get(const QUrl &url);
    void fetchSignature();
    void signatureFinished();
    void showError(const QString &text);
    QDir updatesDir() const;
    QString installerPath() const;
    QString partialPath() const;

    QString m_urlId;
    qint64 m_startTime = 0;
    QDir m_downloadDir;
    QString m_fileName;
    Ui::Downloader *ui = nullptr;
    QNetworkReply *m_reply = nullptr;
    QString m_userAgentString;
    bool m_useCustomInstallProcedures = false;
    bool m_mandatoryUpdate = false;
    QNetworkAccessManager *m_manager = nullptr;

    QUrl m_downloadUrl;
    bool m_fetchingSignature = false;
    QByteArray m_publicKey;
    // The signature the installer file was checked with; checked again right
    // before the file is started, since it may have changed on disk meanwhile.
    QByteArray m_signature;
};
