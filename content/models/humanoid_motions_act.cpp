// Doing things: dying, shooting and aiming, dancing, a melee swing and a hit reaction.
#include "content/models/humanoid_motions.h"
#include "content/models/humanoid_rig.h"

namespace content::models::motions {
namespace j = joints;

// Turning the hips turns the whole body, so one track lays the figure down. It overshoots to -95,
// rebounds to -87 and settles at -90; the hip height goes 0.17, 0.22, 0.17 at the same times, and
// the two together make the bounce.
void die(animation_clip& c) {
    // A jolt, the knees give, then a fall onto the back with a small bounce; arms flung out.
    rotate(c, j::hips, {{0, {0, 0, 0}},
                        {0.15f, {0, 0, 0}},
                        {0.35f, {-15, 0, 0}},
                        {0.8f, {-95, 0, 0}},
                        {0.95f, {-87, 0, 0}},
                        {1.2f, {-90, 0, 0}}});
    // Position keys hold the joint's full local position, not an offset: y = 1 is hip_height. The
    // final 0.17 leaves the lying torso, 0.12 deep behind its joint, just above the root's ground
    // level.
    move(c, j::hips, {{0, {0, 1, 0}},
                      {0.15f, {0, 1, -0.02f}},
                      {0.35f, {0, 0.86f, -0.08f}},
                      {0.8f, {0, 0.17f, -0.35f}},
                      {0.95f, {0, 0.22f, -0.36f}},
                      {1.2f, {0, 0.17f, -0.36f}}});
    rotate(c, j::spine, {{0, {0, 0, 0}}, {0.15f, {-15, 0, 0}}, {0.35f, {-10, 0, 0}}, {0.8f, {5, 0, 0}}, {1.2f, {0, 0, 0}}});
    rotate(c, j::head, {{0, {0, 0, 0}}, {0.15f, {-25, 0, 0}}, {0.8f, {10, 0, 0}}, {0.95f, {-15, 0, 0}}, {1.2f, {-10, 0, 15}}});
    // At 0.8 the arms are 85 degrees out from the sides, the right one through the mirrored +85.
    rotate_both(c, j::upper_arm_l, j::upper_arm_r,
                {{0, {0, 0, -6}}, {0.15f, {-30, 0, -45}}, {0.5f, {-60, 0, -70}}, {0.8f, {-10, 0, -85}}, {1.2f, {0, 0, -80}}});
    rotate_both(c, j::lower_arm_l, j::lower_arm_r,
                {{0, {-8, 0, 0}}, {0.15f, {-40, 0, 0}}, {0.8f, {-20, 0, 0}}, {1.2f, {-15, 0, 0}}});
    // Thigh and shin keys belong with the hip height. At 0.35 the thigh is pitched -15 - 30 = -45
    // and the shin -45 + 60 = 15, which shortens the leg to roughly the 0.86 the hips have dropped
    // to, so the feet stay near the ground while the knees give.
    rotate_both(c, j::upper_leg_l, j::upper_leg_r,
                {{0, {0, 0, 0}}, {0.35f, {-30, 0, 0}}, {0.8f, {-5, 0, -10}}, {1.2f, {0, 0, -12}}});
    rotate_both(c, j::lower_leg_l, j::lower_leg_r, {{0, {0, 0, 0}}, {0.35f, {60, 0, 0}}, {0.8f, {15, 0, 0}}, {1.2f, {5, 0, 0}}});
    rotate_both(c, j::foot_l, j::foot_r, {{0, {0, 0, 0}}, {0.8f, {10, 0, 0}}, {1.2f, {20, 0, 0}}});
}

// Each track ends on the value it started with, the arms on idle's first pose, so the clip can
// follow or precede standing without a jump. Hips and legs get no track here.
void shoot(animation_clip& c) {
    // Right arm up on the target, the left hand steadying it, a kick of recoil, arms down again.
    rotate(c, j::upper_arm_r,
           {{0, {0, 0, 6}}, {0.1f, {-90, 0, 0}}, {0.15f, {-108, 0, 0}}, {0.3f, {-90, 0, 0}}, {0.45f, {-88, 0, 0}}, {0.6f, {0, 0, 6}}});
    // The elbow straightens while the shoulder reaches -90, putting the whole arm level and
    // forward; it stays straight until 0.45, after the recoil has died away.
    rotate(c, j::lower_arm_r, {{0, {-8, 0, 0}}, {0.1f, {0, 0, 0}}, {0.45f, {0, 0, 0}}, {0.6f, {-8, 0, 0}}});
    // Positive Z on the left arm swings it inwards, across the chest towards the gun hand. This is
    // why the arms are keyed separately rather than mirrored.
    rotate(c, j::upper_arm_l, {{0, {0, 0, -6}}, {0.1f, {-75, 0, 25}}, {0.45f, {-75, 0, 25}}, {0.6f, {0, 0, -6}}});
    rotate(c, j::lower_arm_l, {{0, {-8, 0, 0}}, {0.1f, {-30, 0, 0}}, {0.45f, {-30, 0, 0}}, {0.6f, {-8, 0, 0}}});
    // The -12 turn brings the right shoulder forward, and the head's +10 below nearly cancels it,
    // leaving the face 2 degrees off straight ahead.
    rotate(c, j::spine, {{0, {0, 0, 0}}, {0.1f, {0, -12, 0}}, {0.15f, {-4, -12, 0}}, {0.3f, {0, -12, 0}}, {0.6f, {0, 0, 0}}});
    rotate(c, j::head, {{0, {0, 0, 0}}, {0.1f, {0, 10, 0}}, {0.45f, {0, 10, 0}}, {0.6f, {0, 0, 0}}});
}

// Ends close to the pose shoot reaches at 0.1 (left shoulder -78 here, -75 there). There are no
// keys for lowering the arms, so the raised pose is the one held at the end.
void aim(animation_clip& c) {
    // Raises the gun and holds it there.
    rotate(c, j::upper_arm_r, {{0, {0, 0, 6}}, {0.25f, {-90, 0, 0}}});
    rotate(c, j::lower_arm_r, {{0, {-8, 0, 0}}, {0.25f, {0, 0, 0}}});
    rotate(c, j::upper_arm_l, {{0, {0, 0, -6}}, {0.25f, {-78, 0, 25}}});
    rotate(c, j::lower_arm_l, {{0, {-8, 0, 0}}, {0.25f, {-30, 0, 0}}});
    rotate(c, j::spine, {{0, {0, 0, 0}}, {0.25f, {0, -12, 0}}});
    rotate(c, j::head, {{0, {0, 0, 0}}, {0.25f, {0, 10, 0}}});
}

// Four values over 1.6 make one step every 0.4.
void dance(animation_clip& c) {
    // Arms waving overhead in turn, hips swaying, a knee lift on each side.
    cycle(c, j::upper_arm_l, {{0, 0, -150}, {-20, 0, -115}, {0, 0, -150}, {20, 0, -115}});
    // The arm heights alternate every step, so a shift of 1 puts one arm at 150 while the other is
    // at 115. A shift of 2 would raise both together.
    cycle(c, j::upper_arm_r, {{0, 0, -150}, {-20, 0, -115}, {0, 0, -150}, {20, 0, -115}}, 1, true);
    cycle(c, j::lower_arm_l, {{-30, 0, 0}, {-60, 0, 0}, {-30, 0, 0}, {-60, 0, 0}});
    cycle(c, j::lower_arm_r, {{-30, 0, 0}, {-60, 0, 0}, {-30, 0, 0}, {-60, 0, 0}}, 1, true);
    cycle_position(c, j::hips, {{-0.05f, 1, 0}, {0, 0.97f, 0}, {0.05f, 1, 0}, {0, 0.97f, 0}});
    // Hip roll and the sway above are separate tracks on one joint, rotation and position. The
    // spine rolls the other way: 6 - 9 leaves the chest tilted only -3.
    cycle(c, j::hips, {{0, 0, 6}, {0, 0, 0}, {0, 0, -6}, {0, 0, 0}});
    cycle(c, j::spine, {{0, 0, -9}, {0, 0, 0}, {0, 0, 9}, {0, 0, 0}});
    cycle(c, j::head, {{0, 8, 8}, {0, 0, 0}, {0, -8, -8}, {0, 0, 0}});
    cycle(c, j::upper_leg_l, {{0, 0, -4}, {-40, 0, -4}, {0, 0, -4}, {0, 0, -4}});
    // Shift 2 delays the right knee lift by half the loop: left at 0.4, right at 1.2. Thigh, shin
    // and foot must share this shift or the leg comes apart in time.
    cycle(c, j::upper_leg_r, {{0, 0, -4}, {-40, 0, -4}, {0, 0, -4}, {0, 0, -4}}, 2, true);
    cycle(c, j::lower_leg_l, {{5, 0, 0}, {65, 0, 0}, {5, 0, 0}, {5, 0, 0}});
    cycle(c, j::lower_leg_r, {{5, 0, 0}, {65, 0, 0}, {5, 0, 0}, {5, 0, 0}}, 2, true);
    cycle(c, j::foot_l, {{0, 0, 0}, {25, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    cycle(c, j::foot_r, {{0, 0, 0}, {25, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 2, true);
}

// With melee_attack_events the damage window runs from 0.35 to 0.7 of 0.6, that is 0.21 to 0.42:
// it opens as the arm swings forward and closes at the key where the arm starts to return.
void attack(animation_clip& c) {
    // Wind up with the shoulders turned back, a step and a right swing across, recover.
    rotate(c, j::upper_arm_r,
           {{0, {0, 0, 6}}, {0.15f, {35, 0, 35}}, {0.3f, {-95, 0, -5}}, {0.42f, {-90, 0, 0}}, {0.6f, {0, 0, 6}}});
    // The elbow is folded at the wind-up and almost straight at 0.3, so the reach is longest
    // inside that window.
    rotate(c, j::lower_arm_r, {{0, {-8, 0, 0}}, {0.15f, {-95, 0, 0}}, {0.3f, {-5, 0, 0}}, {0.6f, {-8, 0, 0}}});
    rotate(c, j::upper_arm_l, {{0, {0, 0, -6}}, {0.15f, {-40, 0, -20}}, {0.3f, {20, 0, -15}}, {0.6f, {0, 0, -6}}});
    rotate(c, j::lower_arm_l, {{0, {-8, 0, 0}}, {0.15f, {-80, 0, 0}}, {0.3f, {-60, 0, 0}}, {0.6f, {-8, 0, 0}}});
    // From +25 to -25 the right shoulder travels from behind to in front, carrying the arm across.
    rotate(c, j::spine, {{0, {0, 0, 0}}, {0.15f, {5, 25, 0}}, {0.3f, {12, -25, 0}}, {0.6f, {0, 0, 0}}});
    // The repeated zero at 0.15 keeps the thigh still until the wind-up is over; only then does
    // the step begin.
    rotate(c, j::upper_leg_l, {{0, {0, 0, 0}}, {0.15f, {0, 0, 0}}, {0.3f, {-25, 0, 0}}, {0.6f, {0, 0, 0}}});
    rotate(c, j::lower_leg_l, {{0, {0, 0, 0}}, {0.3f, {15, 0, 0}}, {0.6f, {0, 0, 0}}});
    rotate(c, j::upper_leg_r, {{0, {0, 0, 0}}, {0.3f, {15, 0, 0}}, {0.6f, {0, 0, 0}}});
    // The lunge is a small shift of the hips inside the rig and is undone by the end; the root
    // itself gets no track.
    move(c, j::hips, {{0, {0, 1, 0}}, {0.3f, {0, 0.96f, 0.05f}}, {0.6f, {0, 1, 0}}});
}

// The blow peaks at 0.08 and recovery takes the other 0.42, which makes it read as a sharp knock.
// All tracks return to their first value.
void hit(animation_clip& c) {
    // Knocked back at the chest, arms flinching up, a half step back, then steady again.
    rotate(c, j::spine, {{0, {0, 0, 0}}, {0.08f, {-22, 0, 0}}, {0.25f, {-8, 0, 0}}, {0.5f, {0, 0, 0}}});
    rotate(c, j::head, {{0, {0, 0, 0}}, {0.08f, {-28, 0, 0}}, {0.5f, {0, 0, 0}}});
    move(c, j::hips, {{0, {0, 1, 0}}, {0.08f, {0, 0.98f, -0.06f}}, {0.5f, {0, 1, 0}}});
    rotate_both(c, j::upper_arm_l, j::upper_arm_r,
                {{0, {0, 0, -6}}, {0.08f, {-45, 0, -40}}, {0.3f, {-20, 0, -20}}, {0.5f, {0, 0, -6}}});
    rotate_both(c, j::lower_arm_l, j::lower_arm_r, {{0, {-8, 0, 0}}, {0.08f, {-70, 0, 0}}, {0.5f, {-8, 0, 0}}});
    // Right thigh back and left thigh forward by 15 each open the stance under hips moved 0.06
    // backwards; the bent left knee goes with the small drop.
    rotate(c, j::upper_leg_r, {{0, {0, 0, 0}}, {0.08f, {15, 0, 0}}, {0.5f, {0, 0, 0}}});
    rotate(c, j::upper_leg_l, {{0, {0, 0, 0}}, {0.08f, {-15, 0, 0}}, {0.5f, {0, 0, 0}}});
    rotate(c, j::lower_leg_l, {{0, {0, 0, 0}}, {0.08f, {20, 0, 0}}, {0.5f, {0, 0, 0}}});
}

}  // namespace content::models::motions
