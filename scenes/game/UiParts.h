#pragma once
// Small helpers the scene builders share to lay out UI objects.
#include "platform/Engine.h"
#include "platform/UI.h"

#include <string>

namespace scenes::ui {

engine::RectTransform& Rect(engine::GameObject& o, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 pivot, engine::Vector2 at, engine::Vector2 size);
// A rectangle centred at a point of its parent's centre frame.
engine::RectTransform& Centered(engine::GameObject& o, engine::Vector2 at, engine::Vector2 size);
// Fills its parent's rectangle.
void Stretch(engine::GameObject& o);
// Pictures leave the pointer to what lies below unless they catch it.
engine::Image& Picture(engine::GameObject& o, const char* sprite, engine::Color color,
                       bool catchesPointer = false);
engine::Text& Label(engine::GameObject& o, float size, engine::TextAnchor alignment);
engine::Text& Label(engine::GameObject& o, float size, std::string text);
// A centred label on a new child object.
engine::Text& Label(engine::Scene& scene, engine::Transform& parent, const char* name, engine::Vector2 at,
                    engine::Vector2 size, float fontSize, std::string text);

} // namespace scenes::ui
