/*
 * Seals a string into a self-contained block of bytes and opens it again, with OpenSSL doing the
 * key derivation, encryption and default randomness. SealSave draws an IV, builds the header,
 * encrypts and appends the tag; OpenSave takes the same layout apart and returns a result only if
 * the tag matches. Both get their key from DerivedKey and run the cipher through RunGcm. The key
 * cache and the random source are shared by the whole process without a lock, so calls belong on
 * one thread.
 */
#include "engine/save/SaveCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "ESAV";
// OpenSave refuses any other value, so raising this number alone makes existing saves unreadable.
constexpr unsigned char kVersion = 1;
// 12 bytes is OpenSSL's default IV length for GCM, which is why RunGcm never sets a length;
// another size would need that call.
constexpr size_t kIvSize = 12;
constexpr size_t kTagSize = 16;
// 4 + 1 + 16 + 12 = 33 bytes, which is also the offset of the ciphertext.
constexpr size_t kHeaderSize = kMagic.size() + 1 + std::tuple_size_v<SaveSalt> + kIvSize;
// Slows a password guess to tens of milliseconds; the cache keeps that cost to once per run.
constexpr int kIterations = 100'000;

using Key = std::array<unsigned char, 32>;
using Iv = std::array<unsigned char, kIvSize>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The returned reference stays good for the rest of the run: entries are never erased, and a
// std::map does not move its nodes when it grows.
const Key& DerivedKey(std::string_view password, const SaveSalt& salt) {
    static std::map<std::pair<std::string, SaveSalt>, Key> cache;
    auto slot = std::pair(std::string(password), salt);
    auto found = cache.find(slot);
    if (found != cache.end()) return found->second;
    Key key{};
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                      static_cast<int>(salt.size()), kIterations, EVP_sha256(), static_cast<int>(key.size()),
                      key.data());
    return cache.emplace(std::move(slot), key).first->second;
}

// OpenSave reads by fixed offsets, so this order must not change alone: magic at 0, version at 4,
// salt at 5, IV at 21.
std::string Header(const SaveSalt& salt, const Iv& iv) {
    std::string header(kMagic);
    header += static_cast<char>(kVersion);
    header.append(reinterpret_cast<const char*>(salt.data()), salt.size());
    header.append(reinterpret_cast<const char*>(iv.data()), iv.size());
    return header;
}

// Runs one AES-256-GCM pass; `header` is authenticated, not encrypted. On decryption `tag` is checked.
bool RunGcm(bool encrypt, const Key& key, const Iv& iv, std::string_view header, std::string_view input,
            std::string& output, unsigned char* tag) {
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    // GCM adds no padding, so the output is as long as the input. It is sized up front because
    // OpenSSL writes through a raw pointer.
    output.resize(input.size());
    bool ok = context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), iv.data(),
                                           encrypt ? 1 : 0) == 1;
    // A null output pointer marks the input as authenticated-only data, which has to be fed in
    // before the text itself.
    ok = ok && EVP_CipherUpdate(context.get(), nullptr, &length, Bytes(header),
                                static_cast<int>(header.size())) == 1;
    ok = ok && EVP_CipherUpdate(context.get(), Bytes(output), &length, Bytes(input),
                                static_cast<int>(input.size())) == 1;
    // The order around the final call matters: on decryption it compares the tag, so the expected
    // one must be set before; on encryption the tag exists only after it.
    if (ok && !encrypt) ok = EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1;
    ok = ok && EVP_CipherFinal_ex(context.get(), Bytes(output) + length, &length) == 1;
    if (ok && encrypt) ok = EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    // After a failed decryption `output` may hold unverified bytes, so the caller must drop it.
    return ok;
}

bool SystemRandomBytes(unsigned char* out, std::size_t size) {
    return RAND_bytes(out, static_cast<int>(size)) == 1;
}

RandomBytesSource& RandomSource() {
    static RandomBytesSource source = SystemRandomBytes;
    return source;
}

}  // namespace

void SetSaveRandomSource(RandomBytesSource source) {
    RandomSource() = source ? source : SystemRandomBytes;
}

std::optional<SaveSalt> NewSaveSalt() {
    SaveSalt salt{};
    if (RandomSource()(salt.data(), salt.size())) return salt;
    LogError("Save", "the system random source failed: no salt for a new save file");
    return std::nullopt;
}

std::optional<std::string> SealSave(std::string_view plaintext, std::string_view password,
                                    const SaveSalt& salt) {
    Iv iv{};
    if (!RandomSource()(iv.data(), iv.size())) {
        LogError("Save", "the system random source failed: not saving, the previous save stays");
        return std::nullopt;
    }
    // At the RunGcm call `sealed` holds just the header, which is what gets authenticated; the
    // ciphertext may be appended only afterwards. A 100-byte plaintext ends up as 33 + 100 + 16 =
    // 149 bytes.
    std::string sealed = Header(salt, iv);
    std::string ciphertext;
    std::array<unsigned char, kTagSize> tag{};
    bool ok = RunGcm(true, DerivedKey(password, salt), iv, sealed, plaintext, ciphertext, tag.data());
    HM_ASSERT(ok, "AES-256-GCM encryption failed: check the OpenSSL build");
    sealed += ciphertext;
    sealed.append(reinterpret_cast<const char*>(tag.data()), tag.size());
    return sealed;
}

std::optional<OpenedSave> OpenSave(std::string_view sealed, std::string_view password) {
    // The size test comes first because the version lookup and the subtraction below rely on at
    // least 49 bytes. Exactly 49 is a sealed empty plaintext.
    if (sealed.size() < kHeaderSize + kTagSize || !sealed.starts_with(kMagic) ||
        static_cast<unsigned char>(sealed[kMagic.size()]) != kVersion)
        return std::nullopt;
    OpenedSave opened;
    Iv iv{};
    const char* cursor = sealed.data() + kMagic.size() + 1;
    std::copy_n(cursor, opened.salt.size(), opened.salt.begin());
    std::copy_n(cursor + opened.salt.size(), iv.size(), iv.begin());
    std::string_view header = sealed.substr(0, kHeaderSize);
    std::string_view ciphertext = sealed.substr(kHeaderSize, sealed.size() - kHeaderSize - kTagSize);
    std::array<unsigned char, kTagSize> tag{};
    // Copied because RunGcm takes a writable tag pointer, while the view is read-only.
    std::copy_n(sealed.end() - kTagSize, kTagSize, tag.begin());
    if (!RunGcm(false, DerivedKey(password, opened.salt), iv, header, ciphertext, opened.plaintext,
                tag.data()))
        return std::nullopt;
    return opened;
}

}  // namespace engine
