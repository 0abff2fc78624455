#include "platform/Headless.h"
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

bool listed(Scene& s, const Visual* v) {
    const auto& list = s.GetSystem<VisualSystem>().visuals();
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The renderer walks this list alone, so it must hold exactly the visuals that show.
TEST(VisualSystem, ListsExactlyTheVisualsThatShow) {
    HeadlessRunner r;
    Visual *shown = nullptr, *underHidden = nullptr, *disabled = nullptr;
    GameObject* parent = nullptr;
    Scene& s = r.Load([&](Scene& scene) {
        shown = scene.CreateObject("Shown").AddComponent<Visual>();
        parent = &scene.CreateObject("Parent");
        underHidden = scene.CreateObject("Child", &parent->transform()).AddComponent<Visual>();
        parent->SetActive(false);
        disabled = scene.CreateObject("Disabled").AddComponent<Visual>();
        disabled->setEnabled(false);
    });
    r.Step();
    EXPECT_TRUE(listed(s, shown));
    EXPECT_FALSE(listed(s, underHidden)) << "parent inactive at load";
    EXPECT_FALSE(listed(s, disabled));

    parent->SetActive(true);
    disabled->setEnabled(true);
    EXPECT_TRUE(listed(s, underHidden));
    EXPECT_TRUE(listed(s, disabled));

    shown->gameObject().SetActive(false);
    EXPECT_FALSE(listed(s, shown));
    Destroy(parent);
    EXPECT_FALSE(listed(s, underHidden)) << "gone at once, before the memory is freed";
    r.Step();

    // Made while the game runs.
    Visual* later = s.CreateObject("Later").AddComponent<Visual>();
    EXPECT_TRUE(listed(s, later));
    EXPECT_EQ(s.GetSystem<VisualSystem>().visuals().size(), 2u);
}

TEST(Visual, FigureOnlyWithRoles) {
    HeadlessRunner r;
    r.Load([](Scene& scene) {
        Visual& box = *scene.CreateObject("Box").AddComponent<Visual>();
        box.AddPart(PrimitiveKind::Box, Vector3(1), Color());
        EXPECT_FALSE(box.isFigure());
        Visual& figure = *scene.CreateObject("Figure").AddComponent<Visual>();
        CharacterLook look;
        look.height = 0.9f;
        look.AddTo(figure);
        EXPECT_TRUE(figure.isFigure());
        // Half as tall: every part inside 0..0.9.
        float top = 0, bottom = 1;
        for (const VisualPart& p : figure.parts) {
            top = std::max(top, p.offset.y + p.size.y * 0.5f);
            bottom = std::min(bottom, p.offset.y - p.size.y * 0.5f);
        }
        EXPECT_NEAR(top, 0.9f, 0.02f);
        EXPECT_NEAR(bottom, 0.0f, 1e-5f);
        for (PartRole role : {PartRole::Body, PartRole::Head, PartRole::ArmLeft, PartRole::ArmRight,
                              PartRole::LegLeft, PartRole::LegRight})
            EXPECT_TRUE(std::any_of(figure.parts.begin(), figure.parts.end(), [role](const VisualPart& p) {
                return p.role == role;
            })) << static_cast<int>(role);
    });
}

} // namespace
} // namespace engine
