#pragma once

#include <QByteArray>
#include <QString>

// Checks a downloaded installer against a detached signature before anything
// may start it: the signature is the DER signature of the file's SHA-256
// digest made with the private half of a PEM public key (RSA or EC), the form
// "openssl dgst -sha256 -sign KEY -out FILE.sig FILE" writes.
class InstallerSignature
{
public:
    // The key this build trusts (a build setting, replaced at deployment).
    static QByteArray builtInPublicKey();

    // True only when publicKeyPem is a usable public key and signature is its
    // valid signature over the whole of the file at path.
    static bool verifyFile(const QString &path, const QByteArray &signature, const QByteArray &publicKeyPem);
};
