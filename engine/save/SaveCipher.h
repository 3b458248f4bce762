#pragma once
// The sealed form of a save file: magic "ESAV", format version (1 byte), PBKDF2 salt (16 bytes),
// AES-GCM IV (12 bytes), ciphertext, GCM tag (16 bytes). The header is authenticated along with the
// ciphertext, so any changed byte, a cut file or a wrong password fails to open.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using SaveSalt = std::array<unsigned char, 16>;

// Fills `size` bytes with cryptographically strong random bytes; false when the source fails.
using RandomBytesSource = bool (*)(unsigned char* out, std::size_t size);
// Replaces the system random source (OpenSSL's) for the salt and the IV; nullptr restores it.
// For tests of a failing source.
void SetSaveRandomSource(RandomBytesSource source);

// A fresh random salt for a new save file; none (logged) when the random source fails.
std::optional<SaveSalt> NewSaveSalt();

// Encrypts `plaintext` with AES-256-GCM under a key derived from `password` and `salt` (PBKDF2-HMAC-SHA256,
// 100,000 iterations), with a new random IV. The key is derived once per (password, salt) per process.
// None (logged) when no random IV can be had: a repeated IV under one key would give the plaintext away.
std::optional<std::string> SealSave(std::string_view plaintext, std::string_view password,
                                    const SaveSalt& salt);

struct OpenedSave {
    std::string plaintext;
    SaveSalt salt;
};

// The plaintext and salt of a sealed save, or none when it is not one, is damaged or the password is wrong.
std::optional<OpenedSave> OpenSave(std::string_view sealed, std::string_view password);

}  // namespace engine
