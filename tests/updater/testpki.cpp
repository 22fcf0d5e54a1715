/*
 * Makes the key material for a test run with the openssl command and installs it for the whole
 * process. generate() runs its commands inside the object's temporary folder, reads the results
 * back and then changes the default TLS configuration and the proxy, so it has to succeed before a
 * server, a client or sign() relies on them. The files disappear with the object.
 */
#include "testpki.h"

#include <QFile>
#include <QNetworkProxy>
#include <QProcess>
#include <QSslConfiguration>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString TestPki::run(const QStringList &arguments, const QByteArray &input, QByteArray *output) const
{
    QProcess openssl;
    openssl.setWorkingDirectory(m_dir.path());
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForStarted())
        return QStringLiteral("the openssl tool cannot be started");
    openssl.write(input);
    // The data to sign reaches openssl through standard input; without closing it the tool would
    // wait for more until the timeout.
    openssl.closeWriteChannel();
    openssl.waitForFinished(60000);
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return QStringLiteral("openssl %1 failed: %2")
            .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(openssl.readAllStandardError()));
    if (output)
        *output = openssl.readAllStandardOutput();
    return {};
}

QString TestPki::generate()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    // The order counts: each pkey step reads the key file that the step before it wrote. The names
    // are relative and land in the temporary folder set by run().
    const QList<QStringList> steps = {
        { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
            "server.key", "-out", "server.crt", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
            "subjectAltName=IP:127.0.0.1" },
        { "ecparam", "-genkey", "-name", "prime256v1", "-noout", "-out", "signing.key" },
        { "pkey", "-in", "signing.key", "-pubout", "-out", "signing.pub" },
        { "ecparam", "-genkey", "-name", "prime256v1", "-noout", "-out", "other.key" },
        { "pkey", "-in", "other.key", "-pubout", "-out", "other.pub" },
    };
    for (const QStringList &step : steps) {
        const QString error = run(step);
        if (!error.isEmpty())
            return error;
    }
    m_certificate = QSslCertificate(readAll(m_dir.filePath(QStringLiteral("server.crt"))));
    m_serverKey = QSslKey(readAll(m_dir.filePath(QStringLiteral("server.key"))), QSsl::Ec);
    m_signingPublicKey = readAll(m_dir.filePath(QStringLiteral("signing.pub")));
    m_otherPublicKey = readAll(m_dir.filePath(QStringLiteral("other.pub")));
    // An unreadable file gives an empty array and so a null certificate or key, which lets this
    // one check cover both reading and parsing.
    if (m_certificate.isNull() || m_serverKey.isNull() || m_signingPublicKey.isEmpty() || m_otherPublicKey.isEmpty())
        return QStringLiteral("the generated keys cannot be read");

    // Trust the test certificate alone, and reach 127.0.0.1 directly whatever
    // proxy the environment names.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({ m_certificate });
    QSslConfiguration::setDefaultConfiguration(configuration);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    return {};
}

QByteArray TestPki::sign(const QByteArray &data) const
{
    QByteArray signature;
    const QString error = run({ "dgst", "-sha256", "-sign", "signing.key" }, data, &signature);
    // An empty signature means that openssl failed, so callers have to check for it.
    return error.isEmpty() ? signature : QByteArray();
}
