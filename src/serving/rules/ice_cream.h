#pragma once

namespace serving {

/// The code of an extra that is left off. Kind K of a sauce, of nuts or of fruit has the code K + 1.
inline constexpr int noExtra = 1;

/// An ice cream, built or wished for. Every number is also the frame of the layer that shows it.
struct IceCream {
    int cone = 1;
    int flavour = 1;
    int sauce = noExtra;
    int nuts = noExtra;
    int fruit = noExtra;

    int extras() const { return int{sauce != noExtra} + int{nuts != noExtra} + int{fruit != noExtra}; }

    bool operator==(const IceCream&) const = default;
};

}  // namespace serving
