#include <fmt/core.h>

#include "platform/core/crypto.h"
#include "platform/os/key_store.h"
#include "support/waits.h"

/// A copy of the game that does no more than find the sign-in key, making it if there is none, and print it. It begins
/// once the file that its one argument names is there, so that several copies can be set off at once.
int main(int argc, char** argv) {
    using namespace gravlin;
    if (argc != 2) return 2;
    if (!AwaitFile(argv[1])) return 3;
    const std::optional<std::string> key = KeyStore::FindOrMakeKey();
    if (!key) return 4;
    fmt::print("{}\n", Crypto::ToBase64(*key));
    return 0;
}
