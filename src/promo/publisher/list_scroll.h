#pragma once

namespace promo {

/// How the more-games list moves under the finger and the arrows, and which games its pool of rows stands for.
class ListScroll {
public:
    static constexpr int rowPitch = 128;
    static constexpr int poolSize = 11;

    void press(int fingerY);
    /// `direction` is 1 to move the content up, or -1.
    void holdArrow(int direction);
    void release();
    /// Comes to rest where it is.
    void halt();
    void advanceFrame(int fingerY, int games);

    /// Of the holder of the rows.
    int y() const { return y_; }
    /// The index of the game in the pool's top row; always even.
    int top() const { return top_; }
    /// Whether the touch has moved the list, and so is no tap.
    bool scrolling() const { return scrolling_; }
    /// From 0 at the top of the list to 1 at its end.
    double share(int games) const;
    bool showsUpArrow(int games) const;
    bool showsDownArrow(int games) const;

private:
    static constexpr int topY = 3 * rowPitch;

    static int lowestY(int games);
    void move(int distance, int games);

    int y_ = topY;
    int top_ = 0;
    double speed_ = 0;
    double largestSpeed_ = 0;
    int arrowSpeed_ = 0;
    int lastFingerY_ = 0;
    bool pressed_ = false;
    bool wasPressed_ = false;
    bool scrolling_ = false;
};

}  // namespace promo
