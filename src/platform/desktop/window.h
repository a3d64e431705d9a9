#pragma once

#include "platform/input_event.h"
#include "platform/vibrator.h"

#include <memory>
#include <optional>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace Platform::Desktop {

class Controllers;

struct WindowSize {
    int width = 1280;
    int height = 720;

    /// From "WxH". Throws for anything else, or for a size that no screen has.
    static WindowSize Parse(std::string_view text);
};

struct WindowOptions {
    std::string title;
    WindowSize size;
    bool fullscreen = false;
    bool offscreen = false; ///< needs no display, and is never seen
};

/// The window, with an OpenGL ES 3 context that is current for as long as it exists.
class Window {
public:
    /// Throws when there is no display or no such context.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The input since the last call. While the window is not in front, it first sleeps until something happens.
    std::vector<InputEvent> PollEvents();

    /// By the close button, SIGINT or SIGTERM.
    bool CloseRequested() const { return closeRequested; }
    bool InFront() const { return focused && !minimised; }

    /// Larger than the window's own size on a HiDPI display.
    WindowSize PixelSize() const;
    void Present();

    /// Must be let go of before the window ends.
    std::shared_ptr<Vibrator> Rumble() const;

private:
    void Open(const WindowOptions& options);
    void Close();
    void Handle(const SDL_Event& event, std::vector<InputEvent>& input);
    void HandleKey(const SDL_Event& event, std::vector<InputEvent>& input);
    void HandleWindowChange(const SDL_Event& event);
    PointerEvent Mouse(PointerEvent::Kind kind, int x, int y) const;
    void MatchDisplayRate();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::shared_ptr<Controllers> controllers;
    bool closeRequested = false;
    bool focused = true;
    bool minimised = false;
};

} // namespace Platform::Desktop
