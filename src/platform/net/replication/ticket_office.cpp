/*
 * Keeps one ticket for each admitted client, with an expiry once its link is lost. Issue clears
 * the expiry, KeepUntil sets it, and Check accepts a ticket only while its entry stands.
 */
#include "platform/net/replication/ticket_office.h"

#include "platform/core/crypto.h"

namespace gravlin {
namespace {

constexpr size_t kMaxAbsentClients = 256;

}  // namespace

std::optional<ClientId> TicketOffice::Check(const protocol::Ticket& ticket, double now) const {
    const auto found = issued.find(ticket.clientId.value);
    // Without an expiry the comparison is now against now, so a connected client's ticket passes.
    if (found == issued.end() || now > found->second.expiry.value_or(now)) return std::nullopt;
    if (!Crypto::SecretsEqual(AsText(Encode(ticket)), AsText(Encode(found->second.ticket)))) return std::nullopt;
    return found->first;
}

protocol::Ticket TicketOffice::Issue(ClientId client) {
    const auto [entry, isNew] = issued.try_emplace(client);
    protocol::Ticket& ticket = entry->second.ticket;
    if (isNew) {
        ticket.clientId = {client};
        std::memcpy(ticket.secret.data(), Crypto::RandomBytes(sizeof ticket.secret).data(), sizeof ticket.secret);
    }
    entry->second.expiry = std::nullopt;
    return ticket;
}

void TicketOffice::KeepUntil(ClientId client, double expiry) {
    if (const auto found = issued.find(client); found != issued.end()) found->second.expiry = expiry;
    const auto isAbsent = [](const auto& entry) { return entry.second.expiry.has_value(); };
    // Expired entries count as absent too. At 257 the one with the lowest id goes, whichever
    // expires first.
    if (static_cast<size_t>(std::ranges::count_if(issued, isAbsent)) > kMaxAbsentClients)
        issued.erase(std::ranges::find_if(issued, isAbsent));
}

}  // namespace gravlin
