#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// Keys made fresh by each test run with the openssl tool: a self-signed
// certificate for 127.0.0.1 that the process is made to trust, and an
// installer signing key pair.
class TestPki
{
public:
    // Generates everything and makes the certificate the only trusted root of
    // the process. Returns an empty string, or what went wrong.
    QString generate();

    QSslCertificate certificate() const { return m_certificate; }
    QSslKey serverKey() const { return m_serverKey; }
    QByteArray signingPublicKey() const { return m_signingPublicKey; }
    // A second, unrelated public key.
    QByteArray otherPublicKey() const { return m_otherPublicKey; }

    // The detached signature of data with the signing key.
    QByteArray sign(const QByteArray &data) const;

private:
    QString run(const QStringList &arguments, const QByteArray &input = {}, QByteArray *output = nullptr) const;

    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslKey m_serverKey;
    QByteArray m_signingPublicKey;
    QByteArray m_otherPublicKey;
};
