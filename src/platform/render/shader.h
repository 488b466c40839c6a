#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace gravlin {

class Texture;

/// Values for a shader's uniforms, by name.
class ShaderValues {
public:
    using Value = std::variant<float, Vec4, std::shared_ptr<Texture>>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    /// Zero or empty when the name holds no such value.
    float GetFloat(std::string_view name) const { return Get<float>(name); }
    Vec4 GetVector(std::string_view name) const { return Get<Vec4>(name); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Get<std::shared_ptr<Texture>>(name); }

    const Value* Find(std::string_view name) const;

private:
    void Set(std::string_view name, Value value);

    template <class T>
    T Get(std::string_view name) const {
        const T* value = std::get_if<T>(Find(name));
        return value ? *value : T{};
    }

    std::map<std::string, Value, std::less<>> values;
};

/// A surface shader. To add one, copy assets/shaders/lit.glsl to the snake_case form of its name:
/// "Scenery/TallGrass" is assets/shaders/scenery/tall_grass.glsl.
struct Shader {
    static constexpr const char* kLit = "Lit";
    static constexpr const char* kUnlit = "Unlit";

    static bool Exists(std::string_view name);
    /// The shader's file, from assets/shaders.
    static std::string FileName(std::string_view name);
    /// What a uniform reads when its material has no property of that name.
    static ShaderValues& Globals();
};

}  // namespace gravlin
