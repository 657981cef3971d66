#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/graphics.h"
#include "render/sheets.h"
#include "render/svg_artwork.h"
#include "render/typesetter.h"

namespace render {

/// The drawings of an assets folder, the fonts and the picture codecs. Many stages may share one.
class Studio final : public engine::Graphics {
public:
    explicit Studio(const std::string& assets) : sheets_(assets + "/art") {}

    const engine::Artwork* artwork(std::string_view name) override;
    engine::Size measure(const engine::TextField& field) override { return typesetter_.measure(field); }
    engine::Size measureInPassing(const engine::TextField& field) override {
        return typesetter_.measureInPassing(field);
    }
    int textIndexAt(const engine::TextField& field, engine::Point local) override {
        return typesetter_.indexAt(field, local);
    }
    void releaseFonts() override { typesetter_.releaseFonts(); }
    bool measureAhead(std::size_t count) override;
    std::shared_ptr<const engine::Image> decodePicture(std::string_view bytes, int longestSide) override;
    std::string encodePng(const engine::Image& image) override;

    Sheets& sheets() { return sheets_; }
    const Typesetter& typesetter() const { return typesetter_; }

private:
    Sheets sheets_;
    Typesetter typesetter_;
    std::map<std::string, SvgArtwork, std::less<>> artworks_;
    /// What `measureAhead` has still to read, from the back.
    std::optional<std::vector<std::string>> sheetsAhead_;
    std::vector<std::string> drawingsAhead_;
};

/// A surface over the image's own pixels, only to be read.
Surface surfaceOf(const engine::Image& image);

}  // namespace render
