/*
 * Defines small value types for positions, areas, transforms and colours, with the stage's size
 * and timing. Rectangles are built from a corner and a size, and their tests build on one another:
 * `overlaps` asks for the intersection and whether that is empty. A matrix maps points directly
 * and rectangles by their bounding box. Equality compares the stored numbers exactly, without
 * tolerance.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

double distance(Point a, Point b);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    // A zero or negative side makes a rectangle empty, so an intersection of rectangles that lie
    // apart counts as empty too.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the border of two adjoining rectangles is in one of them only.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    // The defaults are the identity, which `inverted` relies on when it returns an empty
    // initializer.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix placing(Point position, double scaleX, double scaleY, double degrees);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    bool invertible() const;
    /// The identity where there is no inverse.
    Matrix inverted() const;
    bool upright() const;
    double scaleX() const;
    double scaleY() const;
    /// `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

struct Circle {
    Point centre;
    double radius = 0;
};

struct Color {
    // Eight bits a channel, red highest: 0xff8040 reads as 255, 128 and 64.
    std::uint32_t rgb = 0;

    constexpr int red() const { return (rgb >> 16) & 0xff; }
    constexpr int green() const { return (rgb >> 8) & 0xff; }
    constexpr int blue() const { return rgb & 0xff; }
    Color mixed(Color other, double share) const;
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Rect stageArea{0, 0, 1280, 768};
inline constexpr int frameRate = 24;
inline constexpr double secondMs = 1000;
// About 41.67 ms; `secondMs` is a double, so the division keeps its fraction.
inline constexpr double frameMs = secondMs / frameRate;

}  // namespace engine
