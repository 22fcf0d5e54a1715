/*
 * Checks a file against a detached signature with OpenSSL. verifyFile() turns away an empty
 * signature and an unreadable file, then verifyStream() loads the key, feeds the file through
 * SHA-256 and asks for the verdict at the end. A failure at any step counts as not valid.
 */
#include "installersignature.h"

#include <QFile>
#include <QLoggingCategory>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

Q_LOGGING_CATEGORY(lcInstallerSignature, "zt.updater.signature")

namespace {

// These deleters let unique_ptr release the OpenSSL objects on every early return.
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};
struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct DigestFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

std::unique_ptr<EVP_PKEY, KeyFree> readPublicKey(const QByteArray &pem)
{
    // The BIO reads the bytes of pem in place without copying them, so pem must outlive it; here
    // the BIO ends with the function. Text that holds no public key gives a null result.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return {};
    return std::unique_ptr<EVP_PKEY, KeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

bool verifyStream(QFile &file, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    const auto key = readPublicKey(publicKeyPem);
    if (!key) {
        qCWarning(lcInstallerSignature) << "the installer signing key cannot be read";
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return false;

    // Installers are large: stream the file through the digest.
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        // read() returns 0 at the end and -1 on an error. The two are kept apart so that a read
        // error is not taken for the end of the file.
        const qint64 count = file.read(block.data(), block.size());
        if (count < 0)
            return false;
        if (count == 0)
            break;
        if (EVP_DigestVerifyUpdate(context.get(), block.constData(), size_t(count)) != 1)
            return false;
    }
    // Only 1 means a match; OpenSSL may also return negative values for errors, which would count
    // as true in a plain test.
    return EVP_DigestVerifyFinal(
               context.get(), reinterpret_cast<const unsigned char *>(signature.constData()), size_t(signature.size()))
        == 1;
}

} // namespace

bool InstallerSignature::verifyFile(const QString &path, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    if (signature.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerSignature) << "cannot read" << path << file.errorString();
        return false;
    }
    const bool valid = verifyStream(file, signature, publicKeyPem);
    // Leave no failure behind in OpenSSL's per-thread error queue, which the
    // network layer's TLS code reads too.
    ERR_clear_error();
    return valid;
}
