#pragma once
// The glass-bridge bot: a contestant bot (BotCommon) whose walk, idle and jump animation follow
// its nav agent, with step and jump sounds. The door rooms use it for their bots' walking, where
// no bridge controller exists.
//
// Once a frame, after the updates: nothing while the agent is off, or for 1 s after a jump
// began; on an off-mesh link it fires "jump" (unless "jump.001" plays); otherwise "walk" while
// more than 2 units remain (unless "walk.002" plays, step sounds on) and "idle" at 2 or less
// (unless "idle.001" plays, step sounds off). Step sounds are at least 0.35 s apart, pitched 0.5
// to 0.8. No animator clip playing skips the frame; a missing sound child stays silent.
//
// Its death (OnDie) switches it off; a bot hanging on a cracked pane breaks that pane and falls,
// and the level's guard win by kills is checked.

#include "challenge/bots/BotCommon.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"

class GlassesLevelController;
class GlassesLevelPlatform;

class BotGlassesLevel : public BotCommon {
public:
    /// This bot is the current tester.
    bool IsBotCheckPlatform = false;
    /// The agent on the bot's own object.
    engine::handle<engine::nav_agent> agent;
    bool isJump = false;
    /// Seconds since the jump began.
    float jumpTimer = 0;
    /// Guard mode: the cracked pane the bot hangs on.
    engine::handle<GlassesLevelPlatform> _glassesLevelPlatform;
    /// The first active bridge controller; empty in other levels.
    engine::handle<GlassesLevelController> _glassesLevelController;
    /// On the children "stepSound" and "jumpSound"; each may be empty.
    engine::handle<engine::audio_source> StepSound;
    engine::handle<engine::audio_source> jumpSound;
    /// Seconds since the last step sound.
    float _timerStep = 0;
    bool canPlayStepSound = false;

    /// The BotCommon set-up, then the agent, the controller and the sounds.
    void start() override;
    void late_update() override;

    void PlayStepSound();
    void StopStepSound();

    /// The agent on the bot or, failing that, the first in its children; nullptr without one.
    engine::nav_agent* AgentInBot() const;

protected:
    void OnDieOnGlassBridge() override;
};
