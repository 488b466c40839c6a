#pragma once

#include "content/content.h"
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

    bool Await(const std::function<bool()>& condition) { return RunInRealTimeUntil(condition, 10); }
    static NetworkRaceDirector& Referee() { return *NetworkRaceDirector::Instance(); }

    Ref<NetSession> server;
};

}  // namespace gravlin::TavrimoIntegration::Network
