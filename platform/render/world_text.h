#pragma once
// A UTF-8 label in the world (DejaVu Sans: Latin, Cyrillic and Turkish glyphs). The text lies
// in the object's XY plane, centred on its origin and readable looking along the object's +Z;
// with `face_camera` it turns to the camera instead. `size` is the height of one em in metres
// before the object's scale. Drawn blended, with the transparent surfaces.

#include <string>

#include "platform/core/world.h"
#include "platform/render/font_atlas.h"

namespace engine {

class world_text : public component {
public:
    world_text() = default;
    explicit world_text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    vec4 color() const { return color_; }
    void set_color(vec4 c) { color_ = c; }
    float size() const { return size_; }
    /// Negative or non-finite sizes are refused with a log line.
    void set_size(float metres);
    text_align alignment() const { return align_; }
    void set_alignment(text_align a) { align_ = a; }
    bool face_camera() const { return face_camera_; }
    void set_face_camera(bool on) { face_camera_ = on; }

    /// The laid-out text, recomputed only when the text or alignment changed.
    const text_layout& layout(const font_atlas& font) const;

private:
    std::string text_;
    vec4 color_{1};
    float size_ = 0.5f;
    text_align align_ = text_align::center;
    bool face_camera_ = false;

    mutable text_layout layout_;
    mutable std::string laid_out_text_;
    mutable text_align laid_out_align_ = text_align::center;
    mutable const font_atlas* laid_out_font_ = nullptr;
};

}  // namespace engine
