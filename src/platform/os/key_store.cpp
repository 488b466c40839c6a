#include "platform/os/key_store.h"

#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include "platform/core/crypto.h"
#include "platform/core/global.h"
#include "platform/os/paths.h"
#include "platform/os/shared_library.h"
#include "platform/storage/file_lock.h"
#include "platform/storage/files.h"

namespace gravlin::KeyStore {
namespace {

constexpr std::chrono::seconds kKeyringPatience(5);
/// Long enough for another copy to ask a slow keyring and keep what it made.
constexpr std::chrono::seconds kMakerPatience = kKeyringPatience + std::chrono::seconds(2);
constexpr const char* kKeyringLibrary = "libsecret-1.so.0";
constexpr const char* kFolderAttribute = "data-folder";
const SecretSchema kSchema{
    "game.gravlin.TokenKey", SECRET_SCHEMA_NONE, {{kFolderAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

struct KnownKey {
    std::optional<std::string> key;
    bool searched = false;
    bool keyringHangs = false;
};

std::filesystem::path KeyFile() {
    return Paths::Data() / "token.key";
}

std::optional<std::string> Decode(const std::string& text) {
    std::optional<std::string> key = Crypto::FromBase64(text);
    return key && key->size() == Crypto::kKeyBytes ? key : std::nullopt;
}

/// A keyring may wait for ever on a prompt that nobody sees, so it is asked on a thread that can be left behind.
template <class T>
T AskKeyring(std::function<T()> question) {
    bool& hangs = Global<KnownKey>().keyringHangs;
    if (hangs) return {};
    std::packaged_task<T()> task(std::move(question));
    std::future<T> answer = task.get_future();
    std::thread(std::move(task)).detach();
    hangs = answer.wait_for(kKeyringPatience) != std::future_status::ready;
    return hangs ? T{} : answer.get();
}

std::string ReadFromKeyring() {
    return AskKeyring<std::string>([folder = Paths::Data()]() -> std::string {
        const SharedLibrary library(kKeyringLibrary);
        auto* lookUp = library.Find<decltype(secret_password_lookup_sync)>("secret_password_lookup_sync");
        auto* release = library.Find<decltype(secret_password_free)>("secret_password_free");
        if (!lookUp || !release) return {};
        const std::unique_ptr<gchar, decltype(release)> text(
            lookUp(&kSchema, nullptr, nullptr, kFolderAttribute, folder.c_str(), nullptr), release);
        return text ? text.get() : "";
    });
}

bool WriteToKeyring(const std::string& text) {
    return AskKeyring<bool>([text, folder = Paths::Data()] {
        auto* store =
            SharedLibrary(kKeyringLibrary).Find<decltype(secret_password_store_sync)>("secret_password_store_sync");
        return store && store(&kSchema, SECRET_COLLECTION_DEFAULT, "Gravlin sign-in key", text.c_str(), nullptr,
                              nullptr, kFolderAttribute, folder.c_str(), nullptr);
    });
}

}  // namespace

std::optional<std::string> FindKey() {
    KnownKey& known = Global<KnownKey>();
    if (!std::exchange(known.searched, true)) {
        if (const Result<std::string> filed = Files::Read(KeyFile())) known.key = Decode(*filed);
        if (!known.key) known.key = Decode(ReadFromKeyring());
    }
    return known.key;
}

std::optional<std::string> FindOrMakeKey() {
    if (std::optional<std::string> key = FindKey()) return key;
    // Copies of the game starting together on one folder make the key one at a time, and each looks again once it
    // may: a copy with a key of its own could read nothing that the others save, nor they what it saves. Where the
    // lock cannot be had at all, this copy goes on without it.
    FileLock maker(Paths::Data() / "token.key.lock");
    const auto giveUp = std::chrono::steady_clock::now() + kMakerPatience;
    for (Result<bool> taken = maker.TryTake(); taken && !*taken && std::chrono::steady_clock::now() < giveUp;
         taken = maker.TryTake())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Global<KnownKey>().searched = false;
    if (std::optional<std::string> key = FindKey()) return key;
    const std::string key = Crypto::RandomBytes(Crypto::kKeyBytes);
    const std::string text = Crypto::ToBase64(key);
    if (!WriteToKeyring(text) && !Files::Write(KeyFile(), text, Files::Access::OwnerOnly)) return std::nullopt;
    return Global<KnownKey>().key = key;
}

}  // namespace gravlin::KeyStore
