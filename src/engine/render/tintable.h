// What colour and fade tweens drive: anything with a colour, or a group with one alpha.
#pragma once
#include "engine/core/math.h"

namespace engine {

/// A component whose colour can be read and written (images, labels, world sprites).
class Tintable {
public:
    virtual ~Tintable() = default;
    [[nodiscard]] virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// A component with one alpha over a whole subtree (group fades) or its own colour's alpha.
class Fadable {
public:
    virtual ~Fadable() = default;
    [[nodiscard]] virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
