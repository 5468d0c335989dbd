#pragma once

#include <QString>

namespace orvane {

// Passwords are kept only as salted Argon2id hashes (libsodium).
QString hashPassword(const QString &password);
// Tests only: new hashes take the library's minimum cost, so that fixtures
// that create and sign in users stay fast. A hash carries its own cost, so
// verifying needs no such switch.
void useMinimumPasswordCost(bool minimum = true);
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
