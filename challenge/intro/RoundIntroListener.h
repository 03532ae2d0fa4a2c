#pragma once
// How a level hears the end of its round intro without the intro knowing the level. The level's
// controller implements this interface; when the intro starts it takes, for the level flag it
// plays, the first component in the scene (inactive objects included) whose `IntroLevel` is that
// level, and when the intro ends it calls that component's `OnRoundIntroEnd`. Levels that need
// nothing at the end implement nothing.

enum class RoundIntroLevel { greenLight, rooms, glasses, cycles, cookie };

class RoundIntroListener {
public:
    virtual ~RoundIntroListener() = default;
    virtual RoundIntroLevel IntroLevel() const = 0;
    virtual void OnRoundIntroEnd() = 0;
};
