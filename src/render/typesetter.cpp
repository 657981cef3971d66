#include "render/typesetter.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <pango/pangoft2.h>

#include <chrono>
#include <string_view>
#include <thread>

namespace render {
namespace {

using engine::Align;
using engine::Owned;
using Attributes = Owned<PangoAttrList, pango_attr_list_unref>;

constexpr const char* families = "Quicksand,Comfortaa,Noto Sans,Noto Sans Arabic";
/// Quicksand's. Fonts of other scripts ask for up to twice their size, which would shrink every fitted label.
constexpr double lineHeight = 1.25;
/// Every text is laid out at this size and then scaled, since each further size would cost a search for fonts.
constexpr double layoutSize = 32;
/// Comfortaa, which sets Cyrillic, is lighter at its boldest than Quicksand: its strokes are 0.101 of the size wide,
/// Quicksand's 0.124. In a text without spans, as every label is, bold Comfortaa is drawn thicker by the difference;
/// it keeps its advances, so that no text grows wider for it.
constexpr double thickening = 0.023;
constexpr const char* thickenedFamily = "Comfortaa";

engine::Rect rectOf(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
            pango_units_to_double(rect.height)};
}

double outlineWidth(const engine::TextStyle& style) {
    if (!style.outline) return 0;
    return style.outlineWidth > 0 ? style.outlineWidth : style.size / 5;
}

Attributes attributesOf(const engine::TextField& field) {
    Attributes list(pango_attr_list_new());
    if (const std::string& language = field.style().language; !language.empty()) {
        pango_attr_list_insert(list.get(), pango_attr_language_new(pango_language_from_string(language.c_str())));
    }
    if (field.spans().empty()) {
        const int height = pango_units_from_double(layoutSize * lineHeight);
        pango_attr_list_insert(list.get(), pango_attr_line_height_new_absolute(height));
    }
    for (const engine::TextSpan& span : field.spans()) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(list.get(), attribute);
        };
        if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (span.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (span.scale != 1) add(pango_attr_scale_new(span.scale));
        if (const auto color = span.color)
            add(pango_attr_foreground_new(color->red() * 257, color->green() * 257, color->blue() * 257));
    }
    return list;
}

bool isThickened(PangoFont* font) {
    if (!font) return false;
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
    const char* family = pango_font_description_get_family(description.get());
    return pango_font_description_get_weight(description.get()) >= PANGO_WEIGHT_BOLD && family &&
           std::string_view(family) == thickenedFamily;
}

/// Makes the path of the glyphs that are to be drawn thicker, and tells whether there are any.
bool pathThickened(cairo_t* canvas, PangoLayout* layout) {
    cairo_new_path(canvas);
    bool any = false;
    const Owned<PangoLayoutIter, pango_layout_iter_free> iter(pango_layout_get_iter(layout));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter.get());
        if (!run || !isThickened(run->item->analysis.font)) continue;
        PangoRectangle logical{};
        pango_layout_iter_get_run_extents(iter.get(), nullptr, &logical);
        cairo_move_to(canvas, pango_units_to_double(logical.x),
                      pango_units_to_double(pango_layout_iter_get_baseline(iter.get())));
        pango_cairo_glyph_string_path(canvas, run->item->analysis.font, run->glyphs);
        any = true;
    } while (pango_layout_iter_next_run(iter.get()));
    return any;
}

/// Strokes the path with round joins, `width` wide in the canvas's units.
void stroke(cairo_t* canvas, double width) {
    cairo_set_line_width(canvas, width);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(canvas);
}

}  // namespace

struct Typesetter::Fonts {
    explicit Fonts(PangoFontMap* fontMap) : map(fontMap) {}
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() {
        context.reset();
        // Each set of fonts that the map makes is matched and sorted by two threads of the text library's own, each
        // holding the map to its very last step, before which it lets go of patterns in the map's table. Shutting the
        // map down destroys that table, so it waits for them; a thread that hangs keeps the map, which then ends with
        // it, fonts and all.
        auto* object = G_OBJECT(map.get());
        const auto hang = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (g_atomic_int_get(&object->ref_count) > 1 && std::chrono::steady_clock::now() < hang) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Otherwise the map's fonts outlive it, and with them their files in memory.
        if (g_atomic_int_get(&object->ref_count) == 1) pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(object));
    }

    Owned<PangoFontMap, g_object_unref> map;
    Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(map.get())};
};

/// A laid-out text.
struct Typesetter::Setting {
    Owned<PangoLayout, g_object_unref> layout;
    /// From the layout's coordinates to the field's.
    engine::Matrix toField;
    engine::Rect ink;
    engine::Rect logical;
};

Typesetter::Typesetter() {
    releaseFonts();
}

void Typesetter::releaseFonts() {
    passing_.reset();
    fonts_.reset();
    fonts_ = std::make_unique<Fonts>(pango_cairo_font_map_new());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(fonts_->context.get(), options.get());
    pango_context_set_round_glyph_positions(fonts_->context.get(), FALSE);
}

Typesetter::~Typesetter() = default;

engine::Size Typesetter::measure(const engine::TextField& field) const {
    const engine::Rect logical = set(field).logical;
    return {logical.width, logical.height};
}

engine::Size Typesetter::measureInPassing(const engine::TextField& field) {
    // Laid out without cairo, whose caches would keep each font for good. The logical extents are the same.
    if (!passing_) {
        passing_ = std::make_unique<Fonts>(pango_ft2_font_map_new());
        pango_context_set_round_glyph_positions(passing_->context.get(), FALSE);
    }
    const engine::Rect logical = set(field, *passing_).logical;
    return {logical.width, logical.height};
}

int Typesetter::indexAt(const engine::TextField& field, engine::Point local) const {
    const Setting setting = set(field);
    const engine::Point point = setting.toField.inverted().apply(local);
    int index = 0;
    const bool inside = pango_layout_xy_to_index(setting.layout.get(), pango_units_from_double(point.x),
                                                 pango_units_from_double(point.y), &index, nullptr);
    return inside ? index : -1;
}

engine::Rect Typesetter::inkBounds(const engine::TextField& field) const {
    return set(field).ink.grown(outlineWidth(field.style()) / 2 + 1);
}

int Typesetter::missingGlyphs(const engine::TextField& field) const {
    return pango_layout_get_unknown_glyphs_count(set(field).layout.get());
}

Painter Typesetter::painter(const engine::TextField& field) const {
    return [this, &field](cairo_t* canvas) { paint(canvas, field); };
}

void Typesetter::paint(cairo_t* canvas, const engine::TextField& field) const {
    const Setting setting = set(field);
    const engine::TextStyle& style = field.style();
    transform(canvas, setting.toField);
    PangoLayout* layout = setting.layout.get();
    const double thicker = thickening * layoutSize;
    if (style.outline) {
        const double outline = outlineWidth(style) / setting.toField.a;
        setColor(canvas, *style.outline);
        pango_cairo_layout_path(canvas, layout);
        stroke(canvas, outline);
        if (pathThickened(canvas, layout)) stroke(canvas, outline + thicker);
    }
    setColor(canvas, style.color);
    // As a path, glyphs keep their exact places; only the glyph renderer knows the colours of spans.
    if (field.spans().empty()) {
        pango_cairo_layout_path(canvas, layout);
        cairo_fill(canvas);
        if (pathThickened(canvas, layout)) stroke(canvas, thicker);
    } else {
        pango_cairo_show_layout(canvas, layout);
    }
}

Typesetter::Setting Typesetter::set(const engine::TextField& field) const {
    return set(field, *fonts_);
}

Typesetter::Setting Typesetter::set(const engine::TextField& field, const Fonts& fonts) {
    const engine::TextStyle& style = field.style();
    const engine::Rect& box = field.box();
    const double scale = std::max(1.0, style.size) / layoutSize;
    Setting setting;
    setting.layout.reset(pango_layout_new(fonts.context.get()));
    PangoLayout* layout = setting.layout.get();

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), families);
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    pango_font_description_set_absolute_size(font.get(), layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
    const Owned<gchar, g_free> text(g_utf8_make_valid(field.text().data(), static_cast<gssize>(field.text().size())));
    pango_layout_set_text(layout, text.get(), -1);
    pango_layout_set_attributes(layout, attributesOf(field).get());
    pango_layout_set_alignment(layout, style.align == Align::Left    ? PANGO_ALIGN_LEFT
                                       : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
    if (style.wrap) {
        pango_layout_set_width(layout, pango_units_from_double(box.width / scale));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    PangoRectangle ink{};
    PangoRectangle logical{};
    pango_layout_get_extents(layout, &ink, &logical);

    const engine::Rect extent = engine::Matrix{.a = scale, .d = scale}.apply(rectOf(logical));
    const double share = style.align == Align::Left ? 0 : style.align == Align::Right ? 1 : 0.5;
    const engine::Point corner{box.x + (style.wrap ? 0 : (box.width - extent.width) * share - extent.x),
                               box.y + (style.middle ? (box.height - extent.height) / 2 : 0)};
    setting.toField = engine::Matrix::placing(corner, scale, scale, 0);
    setting.ink = setting.toField.apply(rectOf(ink));
    setting.logical = setting.toField.apply(rectOf(logical));
    return setting;
}

}  // namespace render
