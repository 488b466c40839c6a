#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace gravlin {

/// One bit for each of the layers 0 to 31.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}
/// Drawn and solid as usual, but a pointer in the world sees through it: for barriers taller than they look.
inline constexpr int kPointerThroughLayer = 2;

/// Whether a search sees the components of inactive objects.
enum class Inactive { Skip, Include };
/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named, posed node of the scene that owns its components and its children. Made by `Scene::Create` or `AddChild`.
class SceneObject : public Trackable {
public:
    std::string name;
    int layer = 0;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);

    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return active; }
    bool IsSelfActive() const { return selfActive; }
    void SetActive(bool value);
    /// Takes effect at the end of the frame, children included. Safe from anywhere.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    /// Becomes a root that outlives scene loads.
    void KeepAcrossScenes();

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list before a loop that adds or moves children.
    const std::vector<SceneObject*>& Children() const { return children; }
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// An index past the end makes it the last child.
    void SetSiblingIndex(size_t index);
    void DestroyChildren();
    SceneObject* FindChild(std::string_view childName) const;
    /// The first found depth-first: each child is compared before its own children are searched.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    /// Is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    /// While a scene or template is being built, handlers wait until all of it stands. At any other time the new
    /// component is created at once, after `configure` has set its fields.
    template <class T>
    T& Add(const auto& configure) {
        T& component = static_cast<T&>(Adopt(std::make_unique<T>()));
        configure(component);
        Wake(component);
        return component;
    }

    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    /// `T` may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* match = As<T>(*component)) return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetAbove<T>();
    }

    /// These two search this object and its descendants, depth first; `inactive` is about the descendants' own
    /// switches.
    template <class T>
    T* GetBelow(Inactive inactive = Inactive::Skip) const {
        T* match = Get<T>();
        for (const SceneObject* child : children)
            if (!match && child->IsSeen(inactive)) match = child->GetBelow<T>(inactive);
        return match;
    }

    template <class T>
    std::vector<T*> GetAllBelow(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        CollectBelow(matches, inactive);
        return matches;
    }

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, rotation}); }
    void SetLocalPose(Pose pose);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Pose WorldPose() const { return {Position(), Rotation()}; }
    /// Exact unless a stretched ancestor is turned against its child.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Pose pose);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(Facing(point - Position(), up)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 PointToWorld(Vec3 point) const { return TransformPoint(WorldMatrix(), point); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Whatever moved in the last physics step is drawn between its last two poses. Code that follows such an object
    /// every frame reads the drawn pose, or it would judder against it.
    bool IsInterpolated() const;
    Mat4 DrawnMatrix() const;
    Pose DrawnPose() const;
    /// After a jump made inside a physics step: draw the new pose at once.
    void SkipInterpolation() { movedInStep = kNoStep; }

private:
    friend class SceneGraph;

    static constexpr int64_t kNoStep = -1;

    template <class T>
    static T* As(Component& component) {
        return component.IsDestroyed() && !component.Object().destroyed ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components)
            if (T* match = As<T>(*component)) matches.push_back(match);
    }

    template <class T>
    void CollectBelow(std::vector<T*>& matches, Inactive inactive) const {
        Collect(matches);
        for (const SceneObject* child : children)
            if (child->IsSeen(inactive)) child->CollectBelow(matches, inactive);
    }

    bool IsSeen(Inactive inactive) const { return !destroyed && (selfActive || inactive == Inactive::Include); }
    Component& Adopt(std::unique_ptr<Component> component);
    void Wake(Component& component);
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& changed);
    void InvalidateWorld();
    Pose DrawnLocalPose() const;

    std::string tag;
    uint64_t serial = 0;
    bool selfActive = true;
    bool active = true;
    bool destroyed = false;
    bool keptAcrossScenes = false;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Pose local;
    Vec3 localScale{1};
    Pose localBeforeStep;
    int64_t movedInStep = kNoStep;
    int64_t madeInStep = kNoStep;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable bool worldStale = true;  ///< when set, it is set on every descendant too
};

}  // namespace gravlin
