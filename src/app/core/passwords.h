#pragma once

#include <QString>

namespace orvane {

// Passwords are kept only as salted Argon2id hashes (libsodium).
QString hashPassword(const QString &password);
// Exact comparison of a typed password with a stored hash; false for an
// empty or malformed hash.
bool verifyPassword(const QString &password, const QString &storedHash);

// A new password has 8 to 64 characters (hashing made the old column width
// irrelevant).
constexpr int kMinPasswordLength = 8;
constexpr int kMaxPasswordLength = 64;
// The refusal for a new password's length; empty when it is acceptable.
QString passwordLengthProblem(const QString &password);

} // namespace orvane
