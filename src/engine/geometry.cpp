/*
 * Computes the rectangle, matrix and colour operations that are too long for the header. The
 * matrix code shares one layout: (a, b) is where the unit x step lands, (c, d) where the unit y
 * step lands, and (tx, ty) where the origin lands. The functions return new values and keep no
 * state between calls.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr double tiny = 1e-9;
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that only touch end up empty here: {0, 0, 10, 10} and {10, 0, 5, 5} share a width
    // of 0, so the result is the zero rectangle.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::placing(Point position, double scaleX, double scaleY, double degrees) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double angle = degrees * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, position.x, position.y};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    // The two edges leaving the mapped corner. Their negative parts shift the box's origin, and
    // their absolute parts add up to its size. Turned by 90 degrees at scale 1, {0, 0, 10, 20} has
    // across (0, 10) and down (-20, 0), which gives {-20, 0, 20, 10}.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::invertible() const {
    // A scale of 0.00001 on both axes has the determinant 1e-10 and already counts as flat.
    return std::abs(a * d - b * c) > tiny;
}

Matrix Matrix::inverted() const {
    if (!invertible()) return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

bool Matrix::upright() const {
    return std::abs(b) < tiny && std::abs(c) < tiny;
}

double Matrix::scaleX() const {
    return std::hypot(a, b);
}

double Matrix::scaleY() const {
    return std::hypot(c, d);
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

Color Color::mixed(Color other, double share) const {
    const auto mix = [share](int from, int to) {
        // A share outside 0 to 1 extrapolates: from 200 to 250 with a share of 2 is 300. The clamp
        // holds it at 255, so it cannot spill into the next channel.
        return static_cast<std::uint32_t>(std::clamp(std::lround(std::lerp(from, to, share)), 0L, 255L));
    };
    return {mix(red(), other.red()) << 16 | mix(green(), other.green()) << 8 | mix(blue(), other.blue())};
}

}  // namespace engine
