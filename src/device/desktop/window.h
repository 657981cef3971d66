#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/owned.h"

struct _XDisplay;

namespace device {

/// The game's window, as plain pixels that the stage is stretched over.
class Window {
public:
    struct Pixels {
        unsigned char* data = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
    };

    /// Throws when there is no display.
    explicit Window(bool fullScreen);

    /// 32-bit RGB. They are good until the window's size changes.
    Pixels pixels();
    void present(const std::vector<engine::Rect>& damage);
    void setHandCursor(bool hand);
    /// Pixels 0xAARRGGBB of a square `size` a side, as render::drawIcon gives them; none leaves the window as it is.
    void setIcon(const std::vector<std::uint32_t>& pixels, int size);
    /// Sleeps until the display has something to say, or for `ms`. Asks the display nothing: SDL's own wait does,
    /// several times over, which costs an idle screen more than its pictures.
    void awaitEvents(double ms) const;
    /// Whether the display may have said anything since it was last heard; asks it nothing.
    bool mayHaveEvents() const;
    engine::Point toStage(int x, int y) const;

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video_;
    engine::Owned<SDL_Window, SDL_DestroyWindow> window_;
    /// Stands between the renderer and a window whose pixels have another format.
    engine::Owned<SDL_Surface, SDL_FreeSurface> converted_;
    engine::Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    /// Xlib's connection, where there is one.
    _XDisplay* display_ = nullptr;
    bool awaitsFullScreen_;
    bool showsHand_ = false;
};

}  // namespace device
