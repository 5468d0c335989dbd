#pragma once

#include <QString>

namespace orvane {

// Passwords are kept only as salted Argon2id hashes (libsodium).
QString hashPassword(const QString &password);
// Exact comparison of a typed password with a stored hash; false for an
// empty or malformed hash.
bool verifyPassword(const QString &password, const QString &storedHash);

} // namespace orvane
