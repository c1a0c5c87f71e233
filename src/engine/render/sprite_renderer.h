#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a sprite in the object's x and y.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// In local units; a sprite with a border is sliced to fit.
    void SetSize(Vector2 value) { size = value; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

private:
    Rect LocalRect() const;
    Matrix4 ToWorld() const;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    std::optional<Vector2> size;
    bool flipX = false;

    AUTHORED_FIELDS(SpriteRenderer, Renderer, sprite, color, size, flipX);
};

}  // namespace Engine
