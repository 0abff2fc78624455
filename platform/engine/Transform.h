#pragma once
// Position, rotation and scale of a GameObject, local to its parent.
// World values are derived from the parent chain when read.
#include "platform/engine/Mathf.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        touch();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        touch();
    }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        touch();
    }

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
    void setEulerAngles(const Vector3& e) { setRotation(Quat::Euler(e)); }
    Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quat::Euler(e)); }

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    void LookAt(const Vector3& worldTarget);
    void Rotate(const Vector3& eulerDegrees) { setLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }
    void Translate(const Vector3& worldDelta) { setPosition(position() + worldDelta); }

    Transform* parent() const { return parent_; }
    // Re-parents; worldPositionStays keeps the world pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by object name, or a "a/b" path.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform& other) const;

    // Every change to any transform (its values or its parent) takes the next tick of one clock, so
    // a reader that noted the clock can tell whether a world pose may have changed since.
    static uint64_t changeClock() { return clock_; }
    // The latest tick of this transform or any of its parents.
    uint64_t lastChangeInChain() const {
        uint64_t latest = changed_;
        for (const Transform* t = parent_; t; t = t->parent_)
            latest = latest > t->changed_ ? latest : t->changed_;
        return latest;
    }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    uint64_t changed_ = ++clock_; // beside parent_: both are read walking up the chain
    std::vector<Transform*> children_;
    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    void touch() { changed_ = ++clock_; }
    inline static uint64_t clock_ = 0;
};

} // namespace engine
