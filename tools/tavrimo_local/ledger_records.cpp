/*
 * Ties the ledger's fields to their JSON keys, with each list's items mapped by their own type.
 * Renaming a key would cut the tie to ledgers already written.
 */
#include "tavrimo_local/ledger_records.h"

#include "platform/core/json.h"

namespace gravlin::TavrimoLocal {

void Driver::MapFields(JsonFields& json) {
    json("id", id);
    json("name", name);
    json("runs", runs);
}

void IssuedToken::MapFields(JsonFields& json) {
    json("hash", hash);
    json("driverId", driverId);
    json("isRefreshToken", isRefreshToken);
    json("expiresAtUtc", expiresAtUtc);
    json("grantId", grantId);
    json("spent", spent);
}

void Ledger::MapFields(JsonFields& json) {
    json("drivers", drivers);
    json("tokens", tokens);
}

}  // namespace gravlin::TavrimoLocal
