#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/net/replication/byte_stream.h"
#include "platform/net/replication/net_types.h"

/// What sessions say to each other. A packet is a run of messages, each led by one byte: its place in `Message`.
namespace gravlin::protocol {

inline constexpr uint16_t kVersion = 1;

/// The largest packet that a server takes from a client, bytes. A hello with its payload must fit.
inline constexpr size_t kMaxClientPacket = 4096;
inline constexpr size_t kMaxMessagesPerPacket = 256;

/// Proof of having been a certain client of this server. Only that client is ever told the secret.
struct Ticket {
    Packed clientId;  ///< 0: a newcomer
    std::array<uint64_t, 2> secret{};

    static void Fields(auto& self, auto& wire) { wire(self.clientId, self.secret[0], self.secret[1]); }
};

/// Client to server, first of all.
struct Hello {
    uint16_t version = kVersion;
    std::vector<std::string> templates;
    Ticket ticket;
    Bytes payload;

    static void Fields(auto& self, auto& wire) { wire(self.version, self.templates, self.ticket, self.payload); }
};

/// Server to an approved client; a Spawn for every object follows.
struct Welcome {
    Ticket ticket;
    std::string scene;  ///< empty when the server does not manage scenes
    std::vector<Packed> clients;

    static void Fields(auto& self, auto& wire) { wire(self.ticket, self.scene, self.clients); }
};

/// Either way: the sender is ending the connection on purpose.
struct Goodbye {
    std::string reason;

    static void Fields(auto& self, auto& wire) { wire(self.reason); }
};

struct ClientJoined {
    Packed clientId;

    static void Fields(auto& self, auto& wire) { wire(self.clientId); }
};

struct ClientLeft {
    Packed clientId;

    static void Fields(auto& self, auto& wire) { wire(self.clientId); }
};

struct LoadScene {
    std::string scene;

    static void Fields(auto& self, auto& wire) { wire(self.scene); }
};

struct Spawn {
    Packed objectId;
    Packed owner;
    std::string templateName;
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    std::vector<Bytes> variables;

    static void Fields(auto& self, auto& wire) {
        wire(self.objectId, self.owner, self.templateName, self.position, self.rotation, self.variables);
    }
};

struct Despawn {
    Packed objectId;

    static void Fields(auto& self, auto& wire) { wire(self.objectId); }
};

/// From the server, or from the owner of a variable that its owner writes.
struct Variable {
    Packed objectId;
    uint8_t index = 0;
    Bytes value;

    static void Fields(auto& self, auto& wire) { wire(self.objectId, self.index, self.value); }
};

/// From an object's owner to the server.
struct Call {
    Packed objectId;
    uint8_t index = 0;
    Bytes arguments;

    static void Fields(auto& self, auto& wire) { wire(self.objectId, self.index, self.arguments); }
};

struct Named {
    std::string name;
    Bytes payload;

    static void Fields(auto& self, auto& wire) { wire(self.name, self.payload); }
};

using Message =
    std::variant<Hello, Welcome, Goodbye, ClientJoined, ClientLeft, LoadScene, Spawn, Despawn, Variable, Call, Named>;

Bytes EncodeMessage(const Message& message);

/// All of a packet's messages, or nothing when any part of it is malformed. Safe on any bytes at all.
std::optional<std::vector<Message>> DecodePacket(ByteView packet);

}  // namespace gravlin::protocol
