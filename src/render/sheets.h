#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace render {

/// The SVG sheets below assets/art, cut up by id so that each drawing can be rendered on its own.
class Sheets {
public:
    explicit Sheets(std::string folder) : folder_(std::move(folder)) {}

    /// Whether a drawing of that name may be asked for: one that its sheet has, or any of a sheet that cannot be read.
    bool has(std::string_view drawing);
    /// The full names of a drawing and of all that it refers to. Throws `AssetError` on a broken reference.
    std::vector<std::string> partsOf(std::string_view drawing);
    /// The markup of those parts. Those of a sheet that cannot be read have none, and show as nothing.
    std::string definitions(std::string_view drawing);
    /// The id that a drawing has in those definitions.
    static std::string idOf(std::string_view drawing);
    /// The full names of a sheet's outermost drawings, in their order.
    std::vector<std::string> drawingsOf(const std::string& sheet);
    /// The names of all sheets, such as "kit/creams".
    std::vector<std::string> names() const;

    struct Reference {
        std::string target;
        long line = 0;
    };
    struct Element {
        std::string markup;
        std::vector<Reference> references;
    };
    struct Sheet {
        std::map<std::string, Element, std::less<>> elements;
        std::vector<std::string> outermost;
        bool readable = true;
    };

private:
    /// One that cannot be read is told once, and has no drawings.
    const Sheet& sheet(const std::string& name);
    const Element* find(std::string_view drawing);

    std::string folder_;
    std::map<std::string, Sheet> sheets_;
};

}  // namespace render
