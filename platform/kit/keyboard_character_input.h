#pragma once
// Keyboard character input: WASD or the arrow keys for the axes, Space to jump, read from the
// world's input_state at the moment of the call. Opposite keys held together cancel to 0.

#include "platform/input/input_state.h"
#include "platform/kit/character_input.h"

namespace engine {

/// Either key counts; key_code::none binds nothing.
struct key_pair {
    key_code primary = key_code::none;
    key_code alternate = key_code::none;
};

class keyboard_character_input : public character_input {
public:
    key_pair left{key_code::a, key_code::left_arrow};
    key_pair right{key_code::d, key_code::right_arrow};
    key_pair forward{key_code::w, key_code::up_arrow};
    key_pair back{key_code::s, key_code::down_arrow};
    key_pair jump{key_code::space, key_code::none};

    float horizontal_movement_input() const override;
    float vertical_movement_input() const override;
    bool is_jump_key_pressed() const override;

private:
    bool held(const key_pair& k) const;
};

}  // namespace engine
