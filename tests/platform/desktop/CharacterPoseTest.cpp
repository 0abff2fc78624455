/*
 * Poses a character's visual through CharacterPose and measures where its parts end up. The
 * fixture puts a visual, an animator and a nav agent on one object; a test sets their values
 * first, then calls CharacterPose::Of and pushes points through PartMatrix. A default-constructed
 * CharacterPose serves as the rest pose to compare with. Here y is up, the figure faces +z and its
 * feet stand at y = 0, so "forward" means a larger z. The last test leaves poses aside and checks
 * RestMatrix alone, for the size, offset and rotation of single parts.
 */
#include "platform/desktop/CharacterPose.h"

#include "platform/Animator.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <string>

namespace engine {
namespace {

// A figure with an animator, posed from the values a test sets.
class CharacterPoseTest : public testing::Test {
protected:
    void SetUp() override {
        // The three components share one object, and the pointers to them are kept so that a test
        // can change the values between two poses without loading the scene again.
        runner.Load([this](Scene& s) {
            GameObject& o = s.CreateObject("Figure");
            visual = o.AddComponent<Visual>();
            CharacterLook().AddTo(*visual);
            animator = o.AddComponent<Animator>();
            agent = o.AddComponent<NavMeshAgent>();
        });
    }
    // Several parts can share a role (the eyes carry the Head role too), so the first one in the
    // list stands for the whole limb. The order in which CharacterLook adds parts therefore
    // matters here: the main piece has to come before its details. A missing role fails the test
    // and still returns a part, which needs a non-empty list.
    const VisualPart& part(PartRole role) const {
        for (const VisualPart& p : visual->parts)
            if (p.role == role) return p;
        ADD_FAILURE() << "no part with role " << static_cast<int>(role);
        return visual->parts.front();
    }
    // Object-space point of a part's own local point (unit mesh coordinates), as posed.
    glm::vec3 at(const CharacterPose& pose, PartRole role, glm::vec3 local) const {
        // The 1 in the fourth component makes this a point, so the matrix's translation applies as
        // well as its turn and scale.
        return glm::vec3(pose.PartMatrix(part(role)) * glm::vec4(local, 1));
    }
    // The end of a limb away from its joint (bottom of its unit mesh: capsules are 2 tall).
    glm::vec3 limbEnd(const CharacterPose& pose, PartRole role) const { return at(pose, role, {0, -1, 0}); }
    glm::vec3 centre(const CharacterPose& pose, PartRole role) const { return at(pose, role, {0, 0, 0}); }

    HeadlessRunner runner;
    Visual* visual = nullptr;
    Animator* animator = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(CharacterPoseTest, AnimatorValuesPickThePose) {
    // One row holds every input that the loop sets, then the expected kind and carrying flag.
    struct Case {
        const char* name;
        float speed;
        bool duduk, carrying, move, lying, agentOff;
        CharacterPose::Kind kind;
        bool carries;
    };
    // The rows also fix which input wins. "duduk" with Speed 3 is Seated while the agent is
    // enabled and Lying once it is disabled, so the agent alone separates a bed from a console of
    // level 3. The visual's own lying flag gives Lying without "duduk", and it also drops the
    // carrying that the same row asks for.
    const Case cases[] = {
        {"idle", 0, false, false, false, false, false, CharacterPose::Kind::Standing, false},
        {"just under the walk threshold", 0.1f, false, false, false, false, false,
         CharacterPose::Kind::Standing, false},
        {"walking player", 6, false, false, false, false, false, CharacterPose::Kind::Walking, false},
        {"walking flag of the staff", 0, false, false, true, false, false, CharacterPose::Kind::Walking,
         false},
        {"carrying while standing", 0, false, true, false, false, false, CharacterPose::Kind::Standing, true},
        {"carrying while walking", 6, false, true, false, false, false, CharacterPose::Kind::Walking, true},
        {"seated at a PC", 0, true, false, false, false, false, CharacterPose::Kind::Seated, false},
        {"seated at an arcade", 2, true, false, false, false, false, CharacterPose::Kind::Seated, false},
        {"lying on a bed", 3, true, false, false, false, true, CharacterPose::Kind::Lying, false},
        {"seated at a console of level 3", 3, true, false, false, false, false, CharacterPose::Kind::Seated,
         false},
        {"laid down by its visual", 0, false, true, false, true, false, CharacterPose::Kind::Lying, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All six inputs are written on every pass because the figure is shared by the rows; a
        // value left out would leak from the row before.
        animator->SetFloat("Speed", c.speed);
        animator->SetBool("duduk", c.duduk);
        animator->SetBool("Carrying", c.carrying);
        animator->SetBool("move", c.move);
        visual->lying = c.lying;
        agent->setEnabled(!c.agentOff);
        const CharacterPose pose = CharacterPose::Of(*visual, animator);
        EXPECT_EQ(pose.kind(), c.kind);
        EXPECT_EQ(pose.carrying(), c.carries);
    }
    // The last row leaves lying set, which would decide the pose by itself. With it cleared, a
    // null animator has to give the Standing pose.
    visual->lying = false;
    EXPECT_EQ(CharacterPose::Of(*visual, nullptr).kind(), CharacterPose::Kind::Standing);
}

TEST_F(CharacterPoseTest, StandingFigureKeepsItsRestPlaces) {
    const CharacterPose pose = CharacterPose::Of(*visual, animator);
    for (const VisualPart& p : visual->parts) {
        // Compared element by element, as glm stores it: first index the column, second the row.
        // Column 3 is the position, so this covers place as well as turn and scale.
        const glm::mat4 rest = CharacterPose::RestMatrix(p);
        const glm::mat4 posed = pose.PartMatrix(p);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                EXPECT_NEAR(posed[c][r], rest[c][r], 1e-5f);
    }
    // Feet on the ground, head on top.
    EXPECT_NEAR(limbEnd(pose, PartRole::LegLeft).y, 0.0f, 1e-4f);
    // The head's unit mesh reaches 0.5 above its centre, so this is the crown, which puts the
    // figure at about 1.8 tall.
    EXPECT_NEAR(at(pose, PartRole::Head, {0, 0.5f, 0}).y, 1.8f, 0.03f);
}

TEST_F(CharacterPoseTest, WalkingSwingsLegsAgainstEachOtherAndArmsAgainstTheLegs) {
    // Speed 6 is what the walking player row of the table above uses. The time has to be set
    // before Of, as the stride is read from playbackTime at 1.5 cycles a second: 0.25 / 1.5 is
    // about 0.167 s.
    animator->SetFloat("Speed", 6);
    // A quarter cycle in: the swing is at its widest.
    animator->playbackTime = 0.25 / 1.5;
    const CharacterPose pose = CharacterPose::Of(*visual, animator);
    const float leftFoot = limbEnd(pose, PartRole::LegLeft).z,
                rightFoot = limbEnd(pose, PartRole::LegRight).z;
    const float leftHand = limbEnd(pose, PartRole::ArmLeft).z,
                rightHand = limbEnd(pose, PartRole::ArmRight).z;
    // Left leg and right arm are forward while right leg and left arm are back, the arms with the
    // smaller swing.
    EXPECT_GT(leftFoot, 0.3f);
    EXPECT_LT(rightFoot, -0.3f);
    EXPECT_LT(leftHand, -0.2f);
    EXPECT_GT(rightHand, 0.2f);
    // Half a cycle later the sides have swapped.
    animator->playbackTime += 0.5 / 1.5;
    // A second pose is taken after the clock has moved on by 0.5 / 1.5, about 0.333 s, which
    // brings the stride to three quarters of its cycle.
    const CharacterPose later = CharacterPose::Of(*visual, animator);
    EXPECT_LT(limbEnd(later, PartRole::LegLeft).z, -0.3f);
    EXPECT_GT(limbEnd(later, PartRole::LegRight).z, 0.3f);
    // Hips stay put: legs turn about their tops.
    const glm::vec3 hipRest = centre(CharacterPose(), PartRole::LegLeft) + glm::vec3(0, 0.4f, 0);
    // The leg is 0.8 long, so its top rests 0.4 above its centre, at y = 0.8. A leg turned about
    // its centre would swing this point as far as the foot, over 0.3, well beyond the 0.05
    // allowed.
    EXPECT_NEAR(glm::length(at(pose, PartRole::LegLeft, {0, 1, 0}) - hipRest), 0.0f, 0.05f);
}

TEST_F(CharacterPoseTest, CarryingHoldsBothArmsForward) {
    animator->SetBool("Carrying", true);
    // Carrying has to override the arm swing too, so the same bounds are checked standing (0) and
    // walking (6).
    for (float speed : {0.0f, 6.0f}) {
        SCOPED_TRACE(speed);
        animator->SetFloat("Speed", speed);
        const CharacterPose pose = CharacterPose::Of(*visual, animator);
        for (PartRole arm : {PartRole::ArmLeft, PartRole::ArmRight}) {
            const glm::vec3 shoulder = at(pose, arm, {0, 1, 0}), hand = limbEnd(pose, arm);
            EXPECT_GT(hand.z - shoulder.z, 0.5f) << "forward";
            EXPECT_LT(std::abs(hand.y - shoulder.y), 0.2f) << "about level";
        }
    }
}

TEST_F(CharacterPoseTest, SeatedFigureSinksWithThighsForward) {
    animator->SetBool("duduk", true);
    const CharacterPose pose = CharacterPose::Of(*visual, animator);
    const glm::vec3 hip = at(pose, PartRole::LegLeft, {0, 1, 0}), knee = limbEnd(pose, PartRole::LegLeft);
    // At rest the hip is at 0.8, so sitting halves its height.
    EXPECT_NEAR(hip.y, 0.4f, 0.02f) << "seat height";
    EXPECT_NEAR(knee.y, hip.y, 0.02f);
    // The thigh and shin are one 0.8 long capsule: turned level it puts its far end about 0.8 in
    // front of the hip, at the hip's height.
    EXPECT_GT(knee.z, hip.z + 0.6f);
    EXPECT_LT(centre(pose, PartRole::Head).y, centre(CharacterPose(), PartRole::Head).y - 0.3f);
}

TEST_F(CharacterPoseTest, LyingFigureRestsOnItsBackHeadFirstToTheRear) {
    // All three inputs are needed for a bed: "duduk", Speed 3 and a disabled agent. With the agent
    // enabled the same values give a seated figure.
    animator->SetBool("duduk", true);
    animator->SetFloat("Speed", 3);
    agent->setEnabled(false);
    const CharacterPose pose = CharacterPose::Of(*visual, animator);
    const glm::vec3 head = centre(pose, PartRole::Head), foot = limbEnd(pose, PartRole::LegLeft);
    // The figure is laid back about its feet: they stay near z = 0 while the head goes to negative
    // z, close to the ground.
    EXPECT_LT(head.z, -1.3f);
    EXPECT_NEAR(foot.z, 0.0f, 0.05f);
    EXPECT_LT(head.y, 0.4f);
    // The back touches the ground, nothing sinks under it.
    EXPECT_NEAR(at(pose, PartRole::Body, {0, 0, -0.5f}).y, 0.0f, 1e-4f);
    // Eyes look up.
    float eyeY = 0;
    // Eyes have no role of their own and are told apart from the head by being narrower than 0.1.
    // Column 3 of the matrix is the part's centre. If no part matched, eyeY would stay 0 and the
    // check below would fail, not pass unnoticed.
    for (const VisualPart& p : visual->parts)
        if (p.role == PartRole::Head && p.size.x < 0.1f) eyeY = glm::vec3(pose.PartMatrix(p)[3]).y;
    EXPECT_GT(eyeY, head.y + 0.1f);
}

TEST_F(CharacterPoseTest, CaughtFigureRunsOffWithBothHandsUp) {
    // Both flags are set on purpose: being caught has to win over carrying, or the arms would be
    // held level instead of raised.
    animator->SetBool("ketahuan", true);
    animator->SetBool("Carrying", true);
    // Running goes at 2.5 cycles a second, so a quarter cycle is 0.1 s.
    animator->playbackTime = 0.25 / 2.5; // widest stride
    const CharacterPose pose = CharacterPose::Of(*visual, animator);
    ASSERT_EQ(pose.kind(), CharacterPose::Kind::Caught);
    const float headTop = at(pose, PartRole::Head, {0, 0.5f, 0}).y;
    for (PartRole arm : {PartRole::ArmLeft, PartRole::ArmRight}) {
        SCOPED_TRACE(static_cast<int>(arm));
        const glm::vec3 shoulder = at(pose, arm, {0, 1, 0}), hand = limbEnd(pose, arm);
        EXPECT_GT(hand.y, headTop) << "above the head, not carrying";
        EXPECT_GT(hand.y - shoulder.y, 0.5f);
    }
    // A running stride, wider than a walk's, and a lean forward.
    const float stride = limbEnd(pose, PartRole::LegLeft).z - limbEnd(pose, PartRole::LegRight).z;
    // The walk test only asks for 0.3 on either side of the hips, 0.6 from foot to foot.
    EXPECT_GT(stride, 0.9f);
    EXPECT_GT(centre(pose, PartRole::Head).z, centre(CharacterPose(), PartRole::Head).z + 0.2f);
    // The lower foot counts, because the lean and the wide stride move the two feet to different
    // heights.
    EXPECT_GE(std::min(limbEnd(pose, PartRole::LegLeft).y, limbEnd(pose, PartRole::LegRight).y), -0.01f)
        << "feet stay above the floor";
}

// Shoes, sleeves and trousers are shorter than the limb they are worn on; they must turn about the
// limb's joint, not their own top.
TEST_F(CharacterPoseTest, WornPiecesTurnWithTheirLimb) {
    Visual& customer = *runner.scene().CreateObject("Customer").AddComponent<Visual>();
    CharacterLook().AddCustomerTo(customer);
    customer.FindSlot("shirt")->shown = 0;    // short sleeves
    customer.FindSlot("trousers")->shown = 5; // shorts
    Animator& anim = *customer.gameObject().AddComponent<Animator>();
    // Finds a piece in the mesh that the slot shows at the moment, so the shown values above must
    // be set before this is called.
    auto worn = [&customer](const char* slot, PartRole role) -> const VisualPart& {
        for (const VisualPart& p : *customer.FindSlot(slot)->shownMesh())
            if (p.role == role) return p;
        return customer.parts.front();
    };
    auto bare = [&customer](PartRole role) -> const VisualPart& {
        for (const VisualPart& p : customer.parts)
            if (p.role == role) return p;
        return customer.parts.front();
    };
    auto point = [](const CharacterPose& pose, const VisualPart& p, glm::vec3 local) {
        return glm::vec3(pose.PartMatrix(p) * glm::vec4(local, 1));
    };

    // Seated turns the legs and Carrying turns the arms, so one pose moves the limbs under all the
    // pieces checked below.
    anim.SetBool("duduk", true);
    anim.SetBool("Carrying", true);
    const CharacterPose pose = CharacterPose::Of(customer);
    // No animator is passed to Of here, so this also requires that the Animator on the visual's
    // own object is the one used.
    ASSERT_EQ(pose.kind(), CharacterPose::Kind::Seated);
    struct Case {
        const char* slot;
        PartRole role;
    };
    const Case cases[] = {{"shoes", PartRole::LegLeft},
                          {"shoes", PartRole::LegRight},
                          {"trousers", PartRole::LegLeft},
                          {"shirt", PartRole::ArmRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " " + std::to_string(static_cast<int>(c.role)));
        const VisualPart& piece = worn(c.slot, c.role);
        const VisualPart& limb = bare(c.role);
        // The piece's centre keeps its place along the limb: as far from the joint, in the same
        // direction, as at rest.
        const glm::vec3 joint = point(CharacterPose(), limb, {0, 1, 0});
        // The joint is taken again in the posed figure, so the sinking of the whole body into the
        // seat cancels out and only the turn about the joint is compared.
        const glm::vec3 posedJoint = point(pose, limb, {0, 1, 0});
        const glm::vec3 rest = point(CharacterPose(), piece, {0, 0, 0}) - joint;
        const glm::vec3 posed = point(pose, piece, {0, 0, 0}) - posedJoint;
        const glm::vec3 limbRest = point(CharacterPose(), limb, {0, -1, 0}) - joint;
        const glm::vec3 limbPosed = point(pose, limb, {0, -1, 0}) - posedJoint;
        // Say a shoe 0.2 high is centred 0.7 below the hip and the leg turns level. About the hip
        // its centre stays 0.7 away; about its own top, 0.6 down, it would end 0.1 forward and 0.6
        // down, only 0.61 away.
        EXPECT_NEAR(glm::length(posed), glm::length(rest), 1e-4f);
        // Along a hanging limb the piece lies below the joint; posed it follows the limb.
        const float restAlong = glm::dot(rest, glm::normalize(limbRest));
        // Length alone would accept a piece turned the wrong way, so its reach along the limb must
        // match too. The tolerance is wider than for the length.
        EXPECT_NEAR(glm::dot(posed, glm::normalize(limbPosed)), restAlong, 0.02f);
    }
    // Seated with thighs forward: shoes go forward with the legs, not left under the hips.
    EXPECT_GT(point(pose, worn("shoes", PartRole::LegLeft), {0, 0, 0}).z, 0.6f);
}

TEST(PartPlacement, SizeIsTheFullExtentOfEveryKind) {
    // Each kind has its own unit mesh, so RestMatrix needs a different scale per kind to reach the
    // same size.
    struct Case {
        PrimitiveKind kind;
        glm::vec3 unitCorner; // a corner of the unit mesh's bounds
    };
    // Box, sphere and cone are 1 across, cylinder and capsule 2 tall, the plane 10 wide and flat.
    const Case cases[] = {
        {PrimitiveKind::Box, {0.5f, 0.5f, 0.5f}},     {PrimitiveKind::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveKind::Cone, {0.5f, 0.5f, 0.5f}},    {PrimitiveKind::Cylinder, {0.5f, 1.0f, 0.5f}},
        {PrimitiveKind::Capsule, {0.5f, 1.0f, 0.5f}}, {PrimitiveKind::Plane, {5.0f, 0.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        VisualPart p;
        p.kind = c.kind;
        // Three different extents and offsets, so that swapped axes show up in the result.
        p.size = {2, 3, 4};
        p.offset = {10, 20, 30};
        const glm::vec3 corner = glm::vec3(CharacterPose::RestMatrix(p) * glm::vec4(c.unitCorner, 1));
        // The corner must land at the offset plus half the size: x = 10 + 1, y = 20 + 1.5, z = 30
        // + 2. For a capsule this means scaling y by 1.5, since its unit mesh is already 2 tall;
        // for the plane x is scaled by 0.2. The plane has no height, so its y stays at 20.
        const float halfY = c.kind == PrimitiveKind::Plane ? 0.0f : 1.5f;
        EXPECT_NEAR(corner.x, 11.0f, 1e-5f);
        EXPECT_NEAR(corner.y, 20.0f + halfY, 1e-5f);
        EXPECT_NEAR(corner.z, 32.0f, 1e-5f);
    }
    // Turned about its centre.
    VisualPart p;
    p.size = {2, 1, 1};
    p.offset = {0, 5, 0};
    p.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The end of the long side starts 1 from the centre along x and a quarter turn about y brings
    // it onto z. The offset must not turn with it, so y stays 5. Either direction along z is
    // accepted.
    const glm::vec3 end = glm::vec3(CharacterPose::RestMatrix(p) * glm::vec4(0.5f, 0, 0, 1));
    EXPECT_NEAR(end.x, 0.0f, 1e-5f);
    EXPECT_NEAR(end.y, 5.0f, 1e-5f);
    EXPECT_NEAR(std::abs(end.z), 1.0f, 1e-5f);
}

} // namespace
} // namespace engine
