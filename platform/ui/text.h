#pragma once
// A text label (UTF-8). Drawing comes from the UI renderer; this holds what it shows.

#include <string>

#include "platform/core/world.h"

namespace engine::ui {

class text : public component {
public:
    text() = default;
    explicit text(std::string initial) : value_(std::move(initial)) {}

    const std::string& get() const { return value_; }
    void set(std::string v) { value_ = std::move(v); }

private:
    std::string value_;
};

}  // namespace engine::ui
