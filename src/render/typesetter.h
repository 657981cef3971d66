#pragma once

#include <memory>

#include "engine/text_field.h"
#include "render/cairo.h"

namespace render {

/// Shapes, measures and draws the text of fields. Metrics are unhinted, so they hold at every resolution.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    void releaseFonts();
    engine::Size measure(const engine::TextField& field) const;
    /// The same, with fonts of its own that `releaseFonts` lets go of entirely: for a text that no screen shows yet.
    engine::Size measureInPassing(const engine::TextField& field);
    int indexAt(const engine::TextField& field, engine::Point local) const;
    /// What is painted, outline included, in the field's coordinates.
    engine::Rect inkBounds(const engine::TextField& field) const;
    /// How many of the field's characters no installed font can show.
    int missingGlyphs(const engine::TextField& field) const;
    Painter painter(const engine::TextField& field) const;

private:
    struct Fonts;
    struct Setting;

    void paint(cairo_t* canvas, const engine::TextField& field) const;
    Setting set(const engine::TextField& field) const;
    static Setting set(const engine::TextField& field, const Fonts& fonts);

    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Fonts> passing_;
};

}  // namespace render
