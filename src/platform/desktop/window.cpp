/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into the engine's
 * own input events. PollEvents drains the queue through Handle, which keeps window state such as
 * focus and the close request to itself and appends the rest to the caller's list. That state in
 * turn decides whether polling sleeps and whether mouse movement and controllers count. Opening
 * and closing follow a fixed order, because the context depends on the window and both depend on
 * SDL.
 */
#include "platform/desktop/window.h"

#include "platform/desktop/controllers.h"
#include "platform/desktop/keyboard.h"

#include <fmt/core.h>

#include <charconv>
#include <malloc.h>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: once it is gone, what its own globals held would be reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Platform::Desktop {
namespace {

constexpr WindowSize smallestWindow{640, 360};
constexpr int largestSide = 8192;
constexpr int backgroundWakeMilliseconds = 250;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Gives 0 for empty text, trailing characters, overflow or a side above the limit: "720" gives
// 720, while "720p" and "9000" give 0. A negative number comes through as it is, so the caller has
// to test for more than zero.
int ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side <= largestSide ? side : 0;
}

// The mask clears the sign bit, so that no finger can share the id -1 with the mouse. SDL already
// reports finger positions as fractions of the window.
PointerEvent Finger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& finger) {
    return {kind, static_cast<int>(finger.fingerId & 0x7fffffff), finger.x, finger.y};
}

/// SDL falls back to these when it finds no display, and the game would then run unseen.
bool IsInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

/// The software rasteriser allocates and frees megabytes in every frame, which the C library would hand back to the
/// system each time, at the price of hundreds of page faults.
void KeepFreedMemory() {
    // 16 MiB. Blocks below that size come from the heap instead of a mapping of their own, which
    // would go back to the system when freed, and the heap's top is trimmed only once more than 32
    // MiB of it lie free.
    constexpr int kept = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, 2 * kept);
    mallopt(M_MMAP_THRESHOLD, kept);
}

} // namespace

// Splits at the first cross, so "1280x720x2" fails on its second half, "720x2". Without a cross
// the height is 0, which is refused as well.
WindowSize WindowSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    const WindowSize size{ParseSide(text.substr(0, cross)), cross == text.npos ? 0 : ParseSide(text.substr(cross + 1))};
    if (size.width <= 0 || size.height <= 0)
        throw std::invalid_argument(fmt::format("\"{}\" is no size: write it like 1280x720", text));
    return size;
}

// A constructor that throws gets no destructor call, so whatever Open had finished is released
// here before the error goes on.
Window::Window(const WindowOptions& options) {
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowOptions& options) {
    KeepFreedMemory();
    // Otherwise SDL would report a touch a second time as a mouse event, and one tap would press
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game, instead of only giving
    // focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (options.offscreen) {
        // Override priority wins over a driver named in the environment. The hint has to precede
        // SDL_Init, which picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SIGINT and SIGTERM keep their usual effect here, rather than arriving as SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
    if (!options.offscreen && IsInvisibleDriver(SDL_GetCurrentVideoDriver()))
        throw std::runtime_error("There is no display to open a window on");

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                              options.size.height, flags);
    // A failed window leaves the context null too, so one test covers both failures and SDL's
    // message tells them apart.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        Fail("OpenGL ES 3 is not available");

    // An offscreen window goes without controllers, so the pointer stays null and its users have
    // to test it. The display rate comes last because the swap interval applies to the current
    // context.
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window, smallestWindow.width, smallestWindow.height);
        controllers = std::make_shared<Controllers>();
        MatchDisplayRate();
    }
}

// Also runs after a partial Open, hence the null tests. Controllers go before SDL shuts down, and
// the context before its window.
void Window::Close() {
    controllers.reset();
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

std::vector<InputEvent> Window::PollEvents() {
    // With a null event SDL waits but leaves what arrives in the queue for the loop below. The
    // time limit lets the caller go on about four times a second in the background.
    if (!InFront())
        SDL_WaitEventTimeout(nullptr, backgroundWakeMilliseconds);
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event, input);
    if (controllers && InFront())
        controllers->Update();
    return input;
}

void Window::Handle(const SDL_Event& event, std::vector<InputEvent>& input) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
    case SDL_QUIT:
        closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowChange(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event, input);
        break;
    case SDL_TEXTINPUT:
        input.emplace_back(TextEvent{event.text.text});
        break;
    case SDL_MOUSEMOTION:
        if (InFront())
            input.emplace_back(Mouse(Kind::Move, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.emplace_back(Mouse(event.button.state ? Kind::Down : Kind::Up, event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        if (InFront())
            input.emplace_back(WheelEvent{event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        input.emplace_back(Finger(Kind::Down, event.tfinger));
        break;
    case SDL_FINGERMOTION:
        input.emplace_back(Finger(Kind::Move, event.tfinger));
        break;
    case SDL_FINGERUP:
        input.emplace_back(Finger(Kind::Up, event.tfinger));
        break;
    default:
        if (controllers)
            controllers->Translate(event, input);
    }
}

void Window::HandleKey(const SDL_Event& event, std::vector<InputEvent>& input) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    const bool altEnter = symbol.scancode == SDL_SCANCODE_RETURN && (symbol.mod & KMOD_ALT) != 0;
    if (down && (altEnter || symbol.scancode == SDL_SCANCODE_F11)) {
        // The fullscreen bit is part of the desktop fullscreen flag too, so this recognises either
        // mode.
        const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
        // Key repeats are swallowed without effect; holding F11 would otherwise flip the mode
        // again and again.
        if (!event.key.repeat)
            SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (const auto key = KeyFromScancode(symbol.scancode)) {
        input.emplace_back(KeyEvent{*key, down, event.key.repeat != 0});
    }
}

void Window::HandleWindowChange(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Gaining focus proves that the window is visible and clears the flag; losing focus leaves
        // it as it was.
        minimised = minimised && !focused;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        minimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        MatchDisplayRate();
        break;
    default:
        break;
    }
}

// Mouse positions come in window units, not pixels, so they are divided by the window's size: x =
// 320 in a window 1280 wide gives 0.25, on a HiDPI display too.
PointerEvent Window::Mouse(PointerEvent::Kind kind, int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return {kind, mousePointer, static_cast<float>(x) / static_cast<float>(width),
            static_cast<float>(y) / static_cast<float>(height)};
}

/// Waiting for the display is safe only where it shows at least the game's 60 frames a second.
void Window::MatchDisplayRate() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // The limit is 59 because a 59.94 Hz display may be reported as 59. A 30 Hz display, or a
    // failed query that leaves the rate at 0, turns the waiting off.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= 59 ? 1 : 0);
}

WindowSize Window::PixelSize() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

std::shared_ptr<Vibrator> Window::Rumble() const {
    return controllers;
}

} // namespace Platform::Desktop
