#pragma once

#include <memory>
#include <string>

#include "engine/graphics.h"
#include "engine/node.h"

namespace engine {

/// Takes a touch only where it has ink.
class Drawing final : public Node {
public:
    /// `fills` is a style sheet that replaces the colours of the drawing's classes.
    Drawing(Stage& stage, const Artwork& artwork, std::string fills = {})
        : Node(stage, Kind::Drawing), artwork_(artwork), fills_(std::move(fills)) {}

    const Artwork& artwork() const { return artwork_; }
    const std::string& fills() const { return fills_; }
    Rect ownBounds() const override { return artwork_.bounds(); }
    bool covers(Point local) const override { return artwork_.hasInkAt(local); }

private:
    const Artwork& artwork_;
    std::string fills_;
};

/// Bounds without ink: a tap target, a drop area or a blocker.
class Area final : public Node {
public:
    Area(Stage& stage, Rect rect) : Node(stage, Kind::Area), rect_(rect) {}

    Rect ownBounds() const override { return rect_; }

private:
    Rect rect_;
};

/// A plain rectangle in the node's colour.
class Box final : public Node {
public:
    Box(Stage& stage, Rect rect, double radius = 0) : Node(stage, Kind::Box), rect_(rect), radius_(radius) {}

    double radius() const { return radius_; }
    Rect ownBounds() const override { return rect_; }

private:
    Rect rect_;
    double radius_;
};

/// An image stretched over a rectangle.
class Picture final : public Node {
public:
    Picture(Stage& stage, std::shared_ptr<const Image> image, Rect rect)
        : Node(stage, Kind::Picture), image_(std::move(image)), rect_(rect) {}

    const Image& image() const { return *image_; }
    Rect ownBounds() const override { return rect_; }

private:
    std::shared_ptr<const Image> image_;
    Rect rect_;
};

}  // namespace engine
