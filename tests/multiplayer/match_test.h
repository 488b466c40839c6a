#pragma once

#include <unistd.h>

#include "content/content.h"
#include "content/online/network_cars.h"
#include "game_state/scene_names.h"
#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/session/admission.h"
#include "multiplayer/session/client_connection_payload.h"
#include "multiplayer/session/network_manager_singleton_guard.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace gravlin::TavrimoIntegration::Network {

/// The game's session as the server of a race in the arena, and bare sessions beside it that stand in for clients.
class MatchTest : public EngineTest {
protected:
    MatchTest() : EngineTest({.mode = EngineMode::Headless}) { RegisterContent(); }

    void Serve(AdmissionRules rules = {}) {
        server = NetworkManagerSingletonGuard::EnsureNetworkManager();
        server->GetTransport()->port = 0;
        server->config.requiresSameTemplates = false;
        Admission::Install(*server, std::move(rules));
        ASSERT_TRUE(server->StartServer());
        Scenes::Load(kArenaScene);
        RunFrames(2);
    }

    /// Returns when the server has answered, either way.
    NetSession& Knock(const Bytes& payload) {
        SceneObject& object = Scene::Create("Client");
        object.Add<UdpTransport>().port = server->GetTransport()->port;
        NetSession& client = object.Add<NetSession>();
        client.config.connectionPayload = payload;
        EXPECT_TRUE(client.StartClient());
        EXPECT_TRUE(Await([&] { return client.IsConnectedClient() || !client.IsListening(); }));
        return client;
    }

    NetSession& Join(const ClientConnectionPayload& payload = {}) { return Knock(payload.Write()); }

    /// Returns when the server has dealt with the message.
    void Say(NetSession& client, const char* message, Bytes payload = {}) {
        bool heard = false;
        server->SetMessageHandler("Over", [&](ClientId, ByteView) { heard = true; });
        client.SendToServer(message, std::move(payload));
        client.SendToServer("Over");
        EXPECT_TRUE(Await([&] { return heard; }));
    }

    /// Serves, and tells the port to an owner's own game, forked off before, that waits in `JoinFromOwnGame`.
    void ServeAnotherProcess(int portPipe) {
        Serve();
        const uint16_t port = server->GetTransport()->port;
        ASSERT_EQ(write(portPipe, &port, sizeof port), static_cast<ssize_t>(sizeof port));
    }

    /// In an owner's own game, forked off before the server started: learns the server's port from the pipe, loads the
    /// arena as the server's game does and joins. Its process ends with 2 or 3 when either fails.
    NetSession& JoinFromOwnGame(int portPipe, const Bytes& payload = {}) {
        uint16_t port = 0;
        if (read(portPipe, &port, sizeof port) != sizeof port) _exit(2);
        Scenes::Load(kArenaScene);
        RunFrames(2);
        SceneObject& peer = Scene::Create("Owner");
        peer.Add<UdpTransport>().port = port;
        NetSession& owner = peer.Add<NetSession>();
        owner.config.templates = NetworkCarTemplates();
        owner.config.connectionPayload = payload;
        if (!owner.StartClient() || !Await([&] { return owner.IsConnectedClient(); })) _exit(3);
        return owner;
    }

    bool Await(const std::function<bool()>& condition) { return RunInRealTimeUntil(condition, 10); }
    static NetworkRaceDirector& Referee() { return *NetworkRaceDirector::Instance(); }

    Ref<NetSession> server;
};

}  // namespace gravlin::TavrimoIntegration::Network
