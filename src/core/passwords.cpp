/*
 * Hashes and verifies passwords in libsodium's crypto_pwhash string form, and checks a new
 * password's length. Each hash or verify first makes sure the library is initialised. A failed
 * start, or running out of memory while hashing, throws std::runtime_error.
 */
#include "core/passwords.h"

#include <sodium.h>
#include <stdexcept>

namespace orvane {

namespace {
void ensureSodium()
{
    // sodium_init runs only on first use. A failed start is remembered, so every later call throws
    // again.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

// Read by every hash made after useMinimumPasswordCost sets it; otherwise the interactive cost is
// used.
bool minimumCost = false;
} // namespace

void useMinimumPasswordCost(bool minimum) { minimumCost = minimum; }

QString hashPassword(const QString &password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          minimumCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimumCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("out of memory while hashing a password");
    // The hash string is NUL-terminated ASCII, which Latin-1 keeps unchanged.
    return QString::fromLatin1(out);
}

QString passwordLengthProblem(const QString &password)
{
    // Lengths count UTF-16 code units, as QString::size does.
    if (password.size() < kMinPasswordLength)
        return QStringLiteral("The password must have at least %1 characters").arg(kMinPasswordLength);
    if (password.size() > kMaxPasswordLength)
        return QStringLiteral("Maximum You can Enter %1 Characters only...!").arg(kMaxPasswordLength);
    return QString();
}

bool verifyPassword(const QString &password, const QString &storedHash)
{
    ensureSodium();
    const QByteArray hash = storedHash.toLatin1();
    // An empty text, or one too long to fit a hash string with its terminator, fails without
    // reaching the library.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

} // namespace orvane
