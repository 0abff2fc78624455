/*
 * Stores each pose relative to the parent and works out world values by recursing up the chain on
 * every read, with nothing cached. World setters convert into the parent's space first, and
 * changes end in touch(), which stamps the change clock.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace engine {

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    touch();
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    return glm::normalize(parent_->rotation() * localRotation_);
}

void Transform::setRotation(const Quaternion& q) {
    if (!parent_) {
        localRotation_ = glm::normalize(q);
    } else {
        // World rotation is parent * local, so the parent's inverse goes on the left.
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
    }
    touch();
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
// chain the result is an approximation.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return parent_->lossyScale() * localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0).
    Vector3 p = localRotation_ * (local * localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The outermost parent is undone first, then this transform's own steps in reverse: (7 - 5) /
    // 2 = 1 in the example above.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = glm::inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::LookAt(const Vector3& worldTarget) {
    Vector3 d = worldTarget - position();
    // A target at this very position gives no direction, so the rotation is left alone.
    if (glm::length(d) > 1e-6f) setRotation(Quat::LookRotation(d));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return; // would make a cycle
    // The world pose must be read before the links change, since it is derived through parent_.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // Under a parent scale of zero the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    // Needed even when the local values stay as they were, because a new parent alone moves the
    // world pose.
    touch();
    owner_->onParentChanged();
}

// Among children sharing a name, each is tried in turn until the rest of the path is found below
// one of them.
Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name() == head) {
            if (slash == std::string_view::npos) return c;
            if (Transform* t = c->Find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

// A transform counts as its own child here, which SetParent's cycle check can rely on.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

} // namespace engine
