/*
 * Swaps a marker for the built object and animates its scale.
 */
#include "core/BuildObjek.h"

#include "platform/Tween.h"

using namespace engine;

void BuildObjek::Awake() {
    RegisterSingleton(this);
}

void BuildObjek::Build(GameObject* a, GameObject* b) {
    if (a) a->SetActive(false);
    if (!b) return;
    b->SetActive(true);
    // Read before the scale is zeroed, since the tween needs the object's own size as its target.
    const Vector3 size = b->transform().localScale();
    b->transform().setLocalScale(Vector3(0));
    Tween::Scale(b->transform(), size, 1.0f).SetEase(Ease::OutBounce);
    if (templatePartikel)
        scene().Instantiate(templatePartikel, b->transform().position(), Quaternion(1, 0, 0, 0));
}
