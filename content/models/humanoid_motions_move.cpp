// Getting about: standing, walking, running, jumping, falling, landing and climbing a ledge.
#include "content/models/humanoid_motions.h"
#include "content/models/humanoid_rig.h"

namespace content::models::motions {
namespace j = joints;

// One slow breath over the 2.0 loop: hips sink by 0.01 and the chest leans 2.5 at the midpoint.
// The keys at 0 and 2 are equal on each track, which is what makes the loop seamless.
void idle(animation_clip& c) {
    move(c, j::hips, {{0, {0, 1, 0}}, {1, {0, 0.99f, 0}}, {2, {0, 1, 0}}});
    rotate(c, j::spine, {{0, {0, 0, 0}}, {1, {2.5f, 0, 0}}, {2, {0, 0, 0}}});
    // The -2 offsets most of the chest's lean, so the gaze stays nearly level.
    rotate(c, j::head, {{0, {0, 0, 0}}, {1, {-2, 1.5f, 0}}, {2, {0, 0, 0}}});
    rotate_both(c, j::upper_arm_l, j::upper_arm_r, {{0, {0, 0, -6}}, {1, {3, 0, -8}}, {2, {0, 0, -6}}});
    rotate_both(c, j::lower_arm_l, j::lower_arm_r, {{0, {-8, 0, 0}}, {1, {-12, 0, 0}}, {2, {-8, 0, 0}}});
    // Equal keys pin the legs in a slight spread, -2 on the left and +2 on the right, with the
    // knees just off straight.
    rotate_both(c, j::upper_leg_l, j::upper_leg_r, {{0, {0, 0, -2}}, {2, {0, 0, -2}}});
    rotate_both(c, j::lower_leg_l, j::lower_leg_r, {{0, {2, 0, 0}}, {2, {2, 0, 0}}});
    rotate_both(c, j::foot_l, j::foot_r, {{0, {0, 0, 0}}, {2, {0, 0, 0}}});
}

// A gait in four steps: left heel down, left leg under the body, right heel down, right leg
// under the body. The right side runs two steps behind the left, mirrored.
namespace {
// Each list holds one value per gait step, in the order given above. Limb lists describe the left
// side only; hips_turn, spine and head belong to both halves of the stride, so their third value
// has to undo the first on the other side.
struct gait {
    std::vector<vec3> upper_leg, lower_leg, foot, upper_arm, lower_arm, hips_turn, spine, head;
    float low, high;  // hip height at the footfalls and between them
};

// Builds both sides from the left side's tables. Shift 2 is half of a four-step cycle: at time 0
// of the walk the left thigh is at values[0] = -25 and the right at values[2] = 25. With lists of
// another length, 2 would no longer mean half a stride.
void add_gait(animation_clip& c, const gait& g, const std::string& foot_step) {
    cycle(c, j::upper_leg_l, g.upper_leg);
    cycle(c, j::upper_leg_r, g.upper_leg, 2, true);
    cycle(c, j::lower_leg_l, g.lower_leg);
    cycle(c, j::lower_leg_r, g.lower_leg, 2, true);
    cycle(c, j::foot_l, g.foot);
    cycle(c, j::foot_r, g.foot, 2, true);
    cycle(c, j::upper_arm_l, g.upper_arm);
    cycle(c, j::upper_arm_r, g.upper_arm, 2, true);
    cycle(c, j::lower_arm_l, g.lower_arm);
    cycle(c, j::lower_arm_r, g.lower_arm, 2, true);
    cycle(c, j::hips, g.hips_turn);
    cycle(c, j::spine, g.spine);
    cycle(c, j::head, g.head);
    // Hips dip at both footfalls, so they bob twice per stride, because spread legs reach less far
    // down than a leg under the body.
    cycle_position(c, j::hips, {{0, g.low, 0}, {0, g.high, 0}, {0, g.low, 0}, {0, g.high, 0}});
    // Crosses zero at each footfall: rising after the left foot's, falling after the right's.
    const float l = c.length();
    // For the 0.9 long walk the curve is 0, 1, 0, -1, 0 at 0, 0.225, 0.45, 0.675 and 0.9. The
    // equal ends let the loop pass from negative to positive through zero, which is the left
    // footfall. These times must stay in step with the leg tables.
    c.parameter(foot_step, {{0, 0}, {l * 0.25f, 1}, {l * 0.5f, 0}, {l * 0.75f, -1}, {l, 0}});
}
}  // namespace

void walk(animation_clip& c, const std::string& foot_step) {
    gait g;
    g.upper_leg = {{-25, 0, 0}, {0, 0, 0}, {25, 0, 0}, {0, 0, 0}};
    // The 50 in the last value lifts the left shin while that leg swings forward past the standing
    // right one, so the foot clears the ground.
    g.lower_leg = {{5, 0, 0}, {10, 0, 0}, {15, 0, 0}, {50, 0, 0}};
    // Toes up at the heel strike, toes down when pushing off behind.
    g.foot = {{-10, 0, 0}, {0, 0, 0}, {20, 0, 0}, {0, 0, 0}};
    // Arms are opposite in phase to the leg on their side: back by 20 while the leg is forward by
    // 25.
    g.upper_arm = {{20, 0, -6}, {0, 0, -6}, {-20, 0, -6}, {0, 0, -6}};
    g.lower_arm = {{-10, 0, 0}, {-15, 0, 0}, {-25, 0, 0}, {-15, 0, 0}};
    g.hips_turn = {{0, 5, 0}, {0, 0, 0}, {0, -5, 0}, {0, 0, 0}};
    // Turns add up along the chain: hips 5, spine -8 and head 3 make 0, so the face keeps pointing
    // ahead while the shoulders counter the hips. Change one and the others need to follow; run
    // balances 8, -12 and 4 likewise.
    g.spine = {{4, -8, 0}, {4, 0, 0}, {4, 8, 0}, {4, 0, 0}};
    g.head = {{-2, 3, 0}, {-2, 0, 0}, {-2, -3, 0}, {-2, 0, 0}};
    g.low = 0.97f;
    g.high = 1.01f;
    add_gait(c, g, foot_step);
}

// Same scheme as walk with a wider stride and a shorter clip, giving a footfall every 0.3 instead
// of 0.45.
void run(animation_clip& c, const std::string& foot_step) {
    gait g;
    g.upper_leg = {{-45, 0, 0}, {-5, 0, 0}, {30, 0, 0}, {-15, 0, 0}};
    g.lower_leg = {{20, 0, 0}, {40, 0, 0}, {35, 0, 0}, {100, 0, 0}};
    g.foot = {{-10, 0, 0}, {10, 0, 0}, {30, 0, 0}, {10, 0, 0}};
    g.upper_arm = {{45, 0, -8}, {0, 0, -8}, {-55, 0, -8}, {0, 0, -8}};
    // Elbows stay bent near a right angle all through the stride; only the shoulders do the
    // pumping.
    g.lower_arm = {{-80, 0, 0}, {-85, 0, 0}, {-95, 0, 0}, {-85, 0, 0}};
    g.hips_turn = {{0, 8, 0}, {0, 0, 0}, {0, -8, 0}, {0, 0, 0}};
    // The head's -10 takes back most of this 14 degree forward lean.
    g.spine = {{14, -12, 0}, {14, 0, 0}, {14, 12, 0}, {14, 0, 0}};
    g.head = {{-10, 4, 0}, {-10, 0, 0}, {-10, -4, 0}, {-10, 0, 0}};
    // The hips travel 0.10 between low and high, against 0.04 in the walk.
    g.low = 0.93f;
    g.high = 1.03f;
    add_gait(c, g, foot_step);
}

// The hips never go above standing height, so the rise through the air has to come from moving the
// object, not from this clip.
void jump(animation_clip& c) {
    // Crouch, spring up with the arms thrown overhead, then tuck the legs.
    move(c, j::hips, {{0, {0, 1, 0}}, {0.08f, {0, 0.9f, 0}}, {0.2f, {0, 1, 0}}, {0.5f, {0, 1, 0}}});
    rotate(c, j::spine, {{0, {0, 0, 0}}, {0.08f, {22, 0, 0}}, {0.2f, {-6, 0, 0}}, {0.5f, {-4, 0, 0}}});
    rotate(c, j::head, {{0, {0, 0, 0}}, {0.08f, {-15, 0, 0}}, {0.2f, {-5, 0, 0}}, {0.5f, {-5, 0, 0}}});
    rotate_both(c, j::upper_arm_l, j::upper_arm_r,
                {{0, {0, 0, -6}}, {0.08f, {35, 0, -10}}, {0.2f, {0, 0, -150}}, {0.5f, {0, 0, -160}}});
    rotate_both(c, j::lower_arm_l, j::lower_arm_r,
                {{0, {-8, 0, 0}}, {0.08f, {-20, 0, 0}}, {0.2f, {-15, 0, 0}}, {0.5f, {-10, 0, 0}}});
    // After a symmetric crouch the legs part: the left tucks up to -40 with the knee at 75, the
    // right hangs almost straight.
    rotate(c, j::upper_leg_l, {{0, {0, 0, 0}}, {0.08f, {-20, 0, 0}}, {0.2f, {-35, 0, 0}}, {0.5f, {-40, 0, 0}}});
    rotate(c, j::upper_leg_r, {{0, {0, 0, 0}}, {0.08f, {-20, 0, 0}}, {0.2f, {5, 0, 0}}, {0.5f, {0, 0, 0}}});
    rotate(c, j::lower_leg_l, {{0, {0, 0, 0}}, {0.08f, {42, 0, 0}}, {0.2f, {70, 0, 0}}, {0.5f, {75, 0, 0}}});
    rotate(c, j::lower_leg_r, {{0, {0, 0, 0}}, {0.08f, {42, 0, 0}}, {0.2f, {25, 0, 0}}, {0.5f, {30, 0, 0}}});
    // In the crouch thigh, shin and foot cancel out, -20 + 42 - 22 = 0, which keeps the soles
    // flat.
    rotate_both(c, j::foot_l, j::foot_r, {{0, {0, 0, 0}}, {0.08f, {-22, 0, 0}}, {0.2f, {20, 0, 0}}, {0.5f, {20, 0, 0}}});
}

// Two values per cycle, so shift 1 is half a loop and the right limbs always hold the value the
// left ones have just left.
void fall(animation_clip& c) {
    // Arms up and flailing, legs paddling.
    cycle(c, j::upper_arm_l, {{-20, 0, -125}, {10, 0, -150}});
    cycle(c, j::upper_arm_r, {{-20, 0, -125}, {10, 0, -150}}, 1, true);
    cycle(c, j::lower_arm_l, {{-30, 0, 0}, {-15, 0, 0}});
    cycle(c, j::lower_arm_r, {{-30, 0, 0}, {-15, 0, 0}}, 1, true);
    cycle(c, j::upper_leg_l, {{-30, 0, 0}, {-5, 0, 0}});
    cycle(c, j::upper_leg_r, {{-30, 0, 0}, {-5, 0, 0}}, 1, true);
    cycle(c, j::lower_leg_l, {{40, 0, 0}, {20, 0, 0}});
    cycle(c, j::lower_leg_r, {{40, 0, 0}, {20, 0, 0}}, 1, true);
    cycle(c, j::spine, {{-8, 0, 0}, {-6, 0, 0}});
    cycle(c, j::head, {{-10, 0, 0}, {-12, 0, 0}});
    // Both values are the same: the hips are held at standing height while the limbs flail.
    cycle_position(c, j::hips, {{0, 1, 0}, {0, 1, 0}});
}

// Starts with legs slightly bent and arms out, as if still in the air, and ends exactly on idle's
// first pose, including the 2 degree leg spread and knee bend.
void land(animation_clip& c) {
    // A deep squat on impact (knees and ankles bent so the feet stay flat), then up again.
    move(c, j::hips, {{0, {0, 0.97f, 0}}, {0.08f, {0, 0.8f, 0}}, {0.4f, {0, 1, 0}}});
    rotate(c, j::spine, {{0, {0, 0, 0}}, {0.08f, {25, 0, 0}}, {0.4f, {0, 0, 0}}});
    rotate(c, j::head, {{0, {0, 0, 0}}, {0.08f, {-20, 0, 0}}, {0.4f, {0, 0, 0}}});
    rotate_both(c, j::upper_arm_l, j::upper_arm_r, {{0, {0, 0, -60}}, {0.08f, {-40, 0, -35}}, {0.4f, {0, 0, -6}}});
    rotate_both(c, j::lower_arm_l, j::lower_arm_r, {{0, {-8, 0, 0}}, {0.08f, {-30, 0, 0}}, {0.4f, {-8, 0, 0}}});
    rotate_both(c, j::upper_leg_l, j::upper_leg_r, {{0, {-15, 0, 0}}, {0.08f, {-32, 0, -3}}, {0.4f, {0, 0, -2}}});
    rotate_both(c, j::lower_leg_l, j::lower_leg_r, {{0, {20, 0, 0}}, {0.08f, {66, 0, 0}}, {0.4f, {2, 0, 0}}});
    // Balances the squat: -32 + 66 - 34 = 0 keeps the feet level at the lowest point. A deeper
    // squat needs all three changed together, along with the hip height.
    rotate_both(c, j::foot_l, j::foot_r, {{0, {0, 0, 0}}, {0.08f, {-34, 0, 0}}, {0.4f, {0, 0, 0}}});
}

// Begins with the arms already up rather than from standing. The hips move by only 0.04 in all, so
// lifting the figure onto the ledge is left to whoever moves the root.
void climb(animation_clip& c) {
    // Reach up, pull with a knee on the ledge, push over and stand.
    move(c, j::hips, {{0, {0, 1, 0}}, {0.35f, {0, 1.02f, 0}}, {0.7f, {0, 0.98f, 0}}, {1.1f, {0, 1, 0}}});
    rotate(c, j::spine, {{0, {5, 0, 0}}, {0.35f, {18, 0, 0}}, {0.7f, {30, 0, 0}}, {1.1f, {0, 0, 0}}});
    rotate(c, j::head, {{0, {-20, 0, 0}}, {0.35f, {-10, 0, 0}}, {0.7f, {-5, 0, 0}}, {1.1f, {0, 0, 0}}});
    // Arm angles are relative to the leaning spine: at 0.7, -45 on a spine at 30 leaves the arms
    // about 15 degrees forward of straight down, as when pushing up off the ledge.
    rotate_both(c, j::upper_arm_l, j::upper_arm_r,
                {{0, {-165, 0, 0}}, {0.35f, {-120, 0, 0}}, {0.7f, {-45, 0, -10}}, {1.1f, {0, 0, -6}}});
    rotate_both(c, j::lower_arm_l, j::lower_arm_r,
                {{0, {-10, 0, 0}}, {0.35f, {-70, 0, 0}}, {0.7f, {-50, 0, 0}}, {1.1f, {-8, 0, 0}}});
    // The knees come up one after the other, left at 0.35 and right at 0.7, each with a strongly
    // bent shin so that the foot passes the edge.
    rotate(c, j::upper_leg_l, {{0, {-10, 0, 0}}, {0.35f, {-75, 0, 0}}, {0.7f, {-25, 0, 0}}, {1.1f, {0, 0, 0}}});
    rotate(c, j::lower_leg_l, {{0, {10, 0, 0}}, {0.35f, {95, 0, 0}}, {0.7f, {40, 0, 0}}, {1.1f, {0, 0, 0}}});
    rotate(c, j::upper_leg_r, {{0, {0, 0, 0}}, {0.35f, {5, 0, 0}}, {0.7f, {-60, 0, 0}}, {1.1f, {0, 0, 0}}});
    rotate(c, j::lower_leg_r, {{0, {0, 0, 0}}, {0.35f, {10, 0, 0}}, {0.7f, {90, 0, 0}}, {1.1f, {0, 0, 0}}});
    rotate(c, j::foot_l, {{0, {0, 0, 0}}, {0.35f, {-20, 0, 0}}, {1.1f, {0, 0, 0}}});
}

}  // namespace content::models::motions
