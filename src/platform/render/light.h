#pragma once
// A directional light (the sun): it shines along its object's forward axis (+z) from infinitely far away.
// The renderer lights the scene with the first enabled light and casts its shadows when asked.
#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;

class Light : public Component {
public:
    /// The light the renderer uses: the first enabled one, or nullptr.
    static Light* Main();

    /// Unit vector the light travels along.
    glm::vec3 Direction() const;
    /// Linear RGB.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Multiplies the colour; 1 lights a surface facing the light at its full colour.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    bool Shadows() const { return _shadows; }
    void SetShadows(bool shadows) { _shadows = shadows; }

    static void Describe(TypeBuilder<Light>& type);

protected:
    // Joins and leaves LiveList<Light>, which the frame reads instead of searching the scenes.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color{1.0f, 0.96f, 0.9f, 1.0f};
    float _intensity = 1.0f;
    bool _shadows = true;
};

}  // namespace tank
