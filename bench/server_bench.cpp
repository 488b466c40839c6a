/*
 * Measures a headless server, run as a process of its own, while scripted clients in this process
 * load it over UDP. ServerProcess starts it, waits until it listens and reads its processor time
 * and memory from the system. DrivingClient introduces itself, waits for its own car to spawn and
 * then sends inputs and scores. MeasureServer steps the clients in real time, samples running
 * totals before and after the measured stretch and reports the differences as rates. A standard
 * exception thrown on the way becomes the benchmark's error message.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <list>
#include <thread>

#include "multiplayer/cars/vehicle_wire_records.h"
#include "multiplayer/referee/race_messages.h"
#include "multiplayer/session/client_connection_payload.h"
#include "platform/net/replication/outbox.h"
#include "platform/net/replication/udp_transport.h"
#include "platform/net/sockets.h"
#include "platform/os/child_process.h"
#include "platform/os/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "support/test_engine.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration::Network;
using Clock = std::chrono::steady_clock;

constexpr double kWarmUpSeconds = 3;
constexpr double kMeasuredSeconds = 10;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// `gravlin -headless`, watched from outside.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& log)
        : process({.arguments = {Paths::Program() / "gravlin", "-headless", "-port", std::to_string(port)},
                   .outputFile = log}) {
        // The log is read about once a millisecond, which is also roughly how finely listenSeconds
        // is resolved. A server that exits first ends the wait with an exception.
        while (!HasLogged(log, "StartServer() succeeded")) {
            if (!process.IsRunning()) throw std::runtime_error("the server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        listenSeconds = SecondsSince(started);
    }

    double CpuSeconds() const {
        clockid_t clock{};
        timespec used{};
        // This clock counts the processor time of all the server's threads since it started, so
        // callers need the difference of two readings. Looking it up fails once the process no
        // longer exists.
        if (clock_getcpuclockid(process.Id(), &clock) != 0 || clock_gettime(clock, &used) != 0)
            throw std::runtime_error("the server has gone");
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    }

    double ResidentMebibytes() const {
        double pages = 0, resident = 0;
        // The first two numbers in statm are the total and the resident size in pages. With pages
        // of 4096 bytes, 25600 resident pages make 100 MiB.
        std::ifstream(fmt::format("/proc/{}/statm", process.Id())) >> pages >> resident;
        return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    }

    // Has to stay declared above the process: members are initialized in the order of their
    // declaration, and the port goes into the server's arguments.
    const int port = Sockets::FreePort(SOCK_DGRAM);
    double listenSeconds = 0;

private:
    // A log that cannot be read counts as a line not yet written, since the file may not exist in
    // the first moments.
    static bool HasLogged(const std::filesystem::path& log, std::string_view line) {
        const Result<std::string> text = Files::Read(log);
        return text && text->find(line) != std::string::npos;
    }

    // Also declared before the process, so that listenSeconds includes launching it.
    Clock::time_point started = Clock::now();
    ChildProcess process;
};

/// Says on the wire all that a drifting player's game says, without simulating anything.
class DrivingClient {
public:
    DrivingClient(int port, int number) : number(number) {
        transport.port = static_cast<uint16_t>(port);
        if (!transport.Connect()) throw std::runtime_error("a client cannot connect");
    }

    /// Once a physics step.
    void Step() {
        while (const auto event = transport.Poll()) Take(*event);
        // Packets are taken in first, so a car that has just spawned drives in the same step. What
        // it posts then goes from the outbox to the transport, and out.
        if (car) Drive();
        if (outbox) outbox->Flush();
        transport.Flush();
    }

    // Made in the scene and only referred to here, so a client is usable only while the engine
    // that holds the scene lives.
    UdpTransport& transport = Scene::CreateWith<UdpTransport>("Client");
    VehicleStateSnapshot latest;

private:
    /// The places of the network car's members.
    enum Index : uint8_t { kSnapshotVariable = 0, kIntentCall = 0, kScoreCall = 3 };
    static constexpr uint32_t kStepsPerScore = 10;
    static constexpr uint32_t kStepsPerSwerve = 150;

    // The outbox exists only once the link has opened, because it needs that link; the greeting is
    // the first thing posted to it.
    void Take(const LinkEvent& event) {
        if (event.kind == LinkEvent::Kind::Closed) throw std::runtime_error("a client lost its link");
        if (event.kind == LinkEvent::Kind::Opened) {
            outbox.emplace(transport, event.link);
            // Vehicle indexes repeat after sixteen clients: number 17 asks for index 1.
            const ClientConnectionPayload payload{.vehicleIndex = number % 16, .eventTimeLimit = 600};
            return outbox->Post(protocol::Hello{.payload = payload.Write()});
        }
        const auto messages = protocol::DecodePacket(event.packet);
        for (const protocol::Message& message : messages.value()) Take(message);
    }

    void Take(const protocol::Message& message) {
        // The id from the welcome decides which spawn is this client's own, so the cars of other
        // players are passed over.
        if (const auto* welcome = std::get_if<protocol::Welcome>(&message)) id = welcome->ticket.clientId.value;
        if (const auto* spawn = std::get_if<protocol::Spawn>(&message); spawn && spawn->owner.value == id) {
            car = spawn->objectId;
            outbox->Post(protocol::Named{RaceMessages::kStartedRace, Encode(id)});
        }
        const auto* update = std::get_if<protocol::Variable>(&message);
        // An empty car equals no object id, so snapshots that arrive before the spawn are ignored,
        // as are those of other cars.
        if (update && update->objectId == car && update->index == kSnapshotVariable && !Decode(update->value, latest))
            throw std::runtime_error("a snapshot is malformed");
    }

    void Drive() {
        ++sequence;
        // Client 0 steers -1 up to step 149, 1 from 150 to 449 and -1 again from 450. The number
        // shifts this pattern, so neighbouring clients do not turn together: client 1 first steers
        // -1 at step 300.
        const float steer = (sequence / kStepsPerSwerve + number) % 3 == 0 ? -1.0f : 1.0f;
        outbox->Post(protocol::Call{*car, kIntentCall, Encode(VehicleInputIntent{sequence, 0, steer, 1, 0, true})});
        if (sequence % kStepsPerScore != 0) return;
        // The score is simply the step: step 20 sends 20, and 1.02 as the last value of the call.
        const auto score = static_cast<float>(sequence);
        outbox->Post(protocol::Named{RaceMessages::kDriftScore, Encode(id, score, score)});
        outbox->Post(protocol::Call{*car, kScoreCall, Encode(score, score, 1 + score / 1000)});
    }

    int number;
    std::optional<Outbox> outbox;
    ClientId id = 0;
    std::optional<Packed> car;
    uint32_t sequence = 0;
};

void MeasureServer(benchmark::State& state, int clientCount) try {
    TestEngine engine;
    const ServerProcess server(engine.sandbox.Folder() / "server.log");
    // A list builds its clients in place and leaves them at their addresses as more are added.
    std::list<DrivingClient> clients;
    for (int number = 0; number < clientCount; ++number) clients.emplace_back(server.port, number);
    const auto drive = [&](double seconds) {
        // The clients take their steps inside the stop condition. It answers false every time, so
        // the time limit ends the run.
        engine.RunInRealTimeUntil([&] { return std::ranges::for_each(clients, &DrivingClient::Step), false; }, seconds);
    };
    const auto perClient = [&](auto read) {
        // Without clients the loop body does not run, so nothing is divided by zero and the sum
        // stays 0.
        double sum = 0;
        for (const DrivingClient& client : clients) sum += static_cast<double>(read(client)) / clientCount;
        return sum;
    };
    // These are totals so far, not rates. Processor seconds are scaled by 100 here, so that 2 s
    // used over 10 s comes out as 20 percent; several busy threads can exceed 100.
    const auto sample = [&] {
        return std::map<std::string, double>{
            {"cpu_percent", server.CpuSeconds() * 100},
            {"down_bytes_per_s", perClient([](auto& client) { return client.transport.BytesReceived(); })},
            {"down_datagrams_per_s", perClient([](auto& client) { return client.transport.DatagramsReceived(); })},
            {"steps_per_s", perClient([](auto& client) { return client.latest.ServerTick; })}};
    };

    drive(kWarmUpSeconds);
    // The server must have processed an input from every client before measuring, or idle clients
    // would pass for load.
    for (const DrivingClient& client : clients)
        if (client.latest.LastProcessedInputSeq == 0) throw std::runtime_error("a client is not driving");
    const auto before = sample();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) drive(kMeasuredSeconds);
    // Totals of 0 get no counter, so the idle case does not list figures for clients it lacks.
    for (const auto& [name, total] : sample())
        if (total > 0) state.counters[name] = (total - before.at(name)) / SecondsSince(start);
    state.counters["rss_mib"] = server.ResidentMebibytes();
    state.counters["listen_s"] = server.listenSeconds;
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

benchmark::internal::Benchmark* Register(const char* name, int clients) {
    // One iteration outlasts the library's least measuring time, so there is never a second.
    return benchmark::RegisterBenchmark(name, MeasureServer, clients)->Unit(benchmark::kSecond);
}

// The initializer matters for its effect: it registers the three cases during static
// initialization, ahead of the run.
const auto kRegistered = {Register("Server/Idle", 0), Register("Server/Clients/4", 4),
                          Register("Server/Clients/32", 32)};

}  // namespace
}  // namespace gravlin
