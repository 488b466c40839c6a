/*
 * Wraps OpenSSL for hashes, message authentication, text encodings, random bytes and authenticated
 * encryption. `In`, `Out` and `Length` fit strings to its C interface. `Require` throws when a
 * step fails that should not, such as a missing random source, while text that cannot be decoded
 * or decrypted gives an empty optional. `Encrypt` and `Decrypt` share `StartCipher` and
 * `RunCipher` and must agree on the order and sizes of nonce, cipher text and tag.
 */
#include "platform/core/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace gravlin::Crypto {
namespace {

constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kGuidBytes = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// An empty view may hold a null pointer, which some OpenSSL calls take to mean that the argument
// was not given. This passes a valid address instead.
const unsigned char* In(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* Out(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The OpenSSL calls that use this take an `int`, so the text must not be longer than `INT_MAX`
// bytes.
int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("cryptography failed: ") + step);
}

Cipher StartCipher(std::string_view key, std::string_view nonce, bool encrypting) {
    Require(key.size() == kKeyBytes, "wrong key length");
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The nonce length is not set because 12 bytes is the default for GCM; another `kNonceBytes`
    // would need a call to set it.
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), encrypting) == 1,
            "no AES-256-GCM");
    return cipher;
}

/// Empty when the tag given to a decrypting cipher does not fit.
std::optional<std::string> RunCipher(const Cipher& cipher, std::string_view input) {
    // GCM works as a stream cipher, so the output is as long as the input and needs no room for
    // padding.
    std::string output(input.size(), '\0');
    int written = 0;
    if (EVP_CipherUpdate(cipher.get(), Out(output), &written, In(input), Length(input)) != 1) return std::nullopt;
    // When decrypting, this is the step that compares the tag. Until it succeeds the decrypted
    // bytes are unproven, so on failure they are dropped and not returned.
    if (EVP_CipherFinal_ex(cipher.get(), Out(output) + written, &written) != 1) return std::nullopt;
    return output;
}

}  // namespace

std::string Sha256(std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(SHA256(In(data), data.size(), Out(digest)) != nullptr, "SHA-256");
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(HMAC(EVP_sha256(), In(key), Length(key), In(message), message.size(), Out(digest), nullptr) != nullptr,
            "HMAC-SHA256");
    return digest;
}

// Only the contents are compared in constant time; different lengths return at once.
bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // `unsigned char` matters: a negative `char` shifted right would give an index outside the
    // digits.
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes becomes 4 characters, and OpenSSL adds a terminating zero. 5
    // bytes need 2 * 4 + 1 = 9, and the resize to the returned 8 drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

// `FromBase64` does not in general read this form back, as it expects the standard alphabet and
// padding.
std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Room for the padding too: "TWE=" fills 3 bytes, of which the cut at the end leaves 2.
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes)) return std::nullopt;
    // OpenSSL decodes the padding as zero bytes.
    bytes.resize(bytes.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return bytes;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "no secure random source");
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(kGuidBytes);
    // Keeps the low four bits and sets the high ones, so 0xAB becomes 0x4B and the 13th digit of
    // the text is a 4. The next line makes the 17th digit 8, 9, a or b in the same way.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    return ToHex(bytes);
}

std::string Encrypt(std::string_view key, std::string_view plain) {
    // Drawn anew for each message, because GCM loses its protection when a nonce repeats under one
    // key.
    const std::string nonce = RandomBytes(kNonceBytes);
    const Cipher cipher = StartCipher(key, nonce, true);
    const std::optional<std::string> encrypted = RunCipher(cipher, plain);
    // The tag exists only once `RunCipher` has finished the message, so it is fetched after that.
    std::string tag(kTagBytes, '\0');
    Require(encrypted && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1,
            "encrypt");
    return nonce + *encrypted + tag;
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed) {
    // 28 bytes is what an empty text encrypts to. The key length is checked here as well because
    // `StartCipher` would throw over it.
    if (key.size() != kKeyBytes || sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const Cipher cipher = StartCipher(key, sealed.substr(0, kNonceBytes), false);
    std::string tag(sealed.substr(sealed.size() - kTagBytes));
    // Must come before `RunCipher`, whose last step checks against this tag.
    EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data());
    // Of 40 sealed bytes, 0 to 11 are the nonce, 12 to 23 the cipher text and 24 to 39 the tag.
    return RunCipher(cipher, sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes));
}

}  // namespace gravlin::Crypto
