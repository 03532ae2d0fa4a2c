#pragma once
// A material: how a surface is shaded. Colours are named properties ("_Color" is the base
// colour, overridden by "_BaseColor" once that is set; "_EmissionColor" the glow, shown only
// while the "_EMISSION" keyword is on);
// `blend_mode::alpha` draws it blended, after every opaque surface, back to front.
//
// Materials are shared by pointer: one material can sit on many renderers, and a change to
// it shows on all of them. A renderer hands out its own copies on request (see mesh_renderer).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

enum class blend_mode { opaque, alpha };

class material;
using material_ptr = std::shared_ptr<material>;

class material {
public:
    static constexpr std::string_view color_property = "_Color";
    static constexpr std::string_view base_color_property = "_BaseColor";
    static constexpr std::string_view emission_property = "_EmissionColor";
    static constexpr std::string_view emission_keyword = "_EMISSION";

    explicit material(std::string name = "material", vec4 color = vec4{1}, blend_mode mode = blend_mode::opaque);
    static material_ptr create(std::string name = "material", vec4 color = vec4{1},
                               blend_mode mode = blend_mode::opaque) {
        return std::make_shared<material>(std::move(name), color, mode);
    }
    /// A separate copy with the same properties, named "<name> (Instance)".
    material_ptr clone() const;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    /// The colour drawn: "_BaseColor" when it has been set, else "_Color".
    vec4 color() const { return get_color(has_property(base_color_property) ? base_color_property : color_property); }
    void set_color(vec4 c) { set_color(color_property, c); }
    /// A property never set reads (0, 0, 0, 0).
    vec4 get_color(std::string_view property) const;
    /// Non-finite components are refused with a log line.
    void set_color(std::string_view property, vec4 c);
    bool has_property(std::string_view property) const;

    void enable_keyword(std::string_view k) { keywords_.emplace(k); }
    void disable_keyword(std::string_view k);
    bool is_keyword_enabled(std::string_view k) const { return keywords_.find(k) != keywords_.end(); }
    /// The emission colour while "_EMISSION" is on, black otherwise.
    vec3 emission() const;

    blend_mode blend() const { return blend_; }
    void set_blend(blend_mode m) { blend_ = m; }

private:
    std::string name_;
    std::map<std::string, vec4, std::less<>> colors_;
    std::set<std::string, std::less<>> keywords_;
    blend_mode blend_;
};

}  // namespace engine
