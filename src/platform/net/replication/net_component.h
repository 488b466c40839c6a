#pragma once

#include <functional>
#include <tuple>

#include "platform/net/replication/byte_stream.h"
#include "platform/net/replication/net_types.h"
#include "platform/scene/component.h"

namespace gravlin {

class NetObject;
class NetSession;
class ReplicatedBase;
class ServerCallBase;

/// A component that takes part in its object's replication, through `Replicated` and `ServerCall` members. It sits
/// beside the `NetObject`; every peer's template must add the same ones in the same order.
class NetComponent : public Component {
public:
    bool IsSpawned() const { return netObject != nullptr; }
    /// These three are false, and the two after them 0 and none, while the object is not spawned.
    bool IsServer() const;
    bool IsClient() const;
    bool IsOwner() const;
    ClientId OwnerClientId() const;
    NetSession* Session() const;

private:
    friend class NetObject;
    friend class ReplicatedBase;
    friend class ServerCallBase;

    /// On a client the variables hold the server's values by now. On the server, what is set here goes out with the
    /// spawn.
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}

    Ref<NetObject> netObject;
    std::vector<ReplicatedBase*> variables;
    std::vector<ServerCallBase*> calls;
};

enum class Writer { Server, Owner };

struct Replication {
    Writer writer = Writer::Server;
    /// `Latest` suits only a value that is rewritten all the time, so that a lost one is soon made good.
    Delivery delivery = Delivery::Reliable;
};

class ReplicatedBase {
public:
    ReplicatedBase(NetComponent& component, Replication replication);
    ReplicatedBase(const ReplicatedBase&) = delete;

protected:
    ~ReplicatedBase() = default;

    /// Anyone may write before the spawn; a forbidden write after it is logged.
    bool CheckMayWrite() const;

    bool changed = false;  ///< since it was last sent

private:
    friend class NetObject;

    virtual Bytes Save() const = 0;
    /// False, with the value left as it was, when the bytes are malformed.
    virtual bool Load(ByteView bytes) = 0;

    NetComponent& component;
    const Replication replication;
};

/// A value that one peer writes and every peer reads. Of several writes within a tick only the last is sent.
template <class T>
class Replicated final : public ReplicatedBase {
public:
    explicit Replicated(NetComponent& component, T initial = {}, Replication replication = {})
        : ReplicatedBase(component, replication), value(std::move(initial)) {}

    const T& Get() const { return value; }

    void Set(T next) {
        if (CheckMayWrite() && next != value) {
            changed = true;
            Take(std::move(next));
        }
    }

    /// On every peer, the writer included.
    Event<const T& /*previous*/, const T& /*current*/> OnChanged;

private:
    Bytes Save() const override { return Encode(value); }

    bool Load(ByteView bytes) override {
        T next{};
        if (!Decode(bytes, next)) return false;
        if (next != value) Take(std::move(next));
        return true;
    }

    void Take(T next) {
        const T previous = std::exchange(value, std::move(next));
        OnChanged.Raise(previous, value);
    }

    T value;
};

class ServerCallBase {
public:
    explicit ServerCallBase(NetComponent& component);
    ServerCallBase(const ServerCallBase&) = delete;

protected:
    ~ServerCallBase() = default;

    void Send(Bytes arguments);

private:
    friend class NetObject;

    /// False when the arguments are malformed.
    virtual bool Run(ByteView arguments) = 0;

    NetComponent& component;
};

/// A reliable call from the object's owner that runs `handler` on the server; on a host that owns the object, at once.
/// The server drops it when anybody else sends it.
template <class... Args>
class ServerCall final : public ServerCallBase {
public:
    template <class Owner>
    ServerCall(Owner& component, void (Owner::*handler)(Args...))
        : ServerCallBase(component), handler(std::bind_front(handler, &component)) {}

    void operator()(const Args&... arguments) { Send(Encode(arguments...)); }

private:
    bool Run(ByteView bytes) override {
        std::tuple<Args...> arguments;
        if (!std::apply([bytes](auto&... each) { return Decode(bytes, each...); }, arguments)) return false;
        std::apply(handler, std::move(arguments));
        return true;
    }

    std::function<void(Args...)> handler;
};

}  // namespace gravlin
