/*
 * Builds outlines from path data, ellipses and rounded rectangles, with moves, lines and cubic
 * curves as the only pieces. The reader eats its text from the front: Read finds or repeats a
 * command, and Obey reads its numbers and extends the outline from the pen. Quadratic curves and
 * arcs become cubics on the way. The pen, the last control point and the previous command pass
 * from one command to the next, so the order of their updates matters.
 */
#include "engine/canvas/path_data.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

Vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Goes on along the unit circle as `shape` and `center` map it, one curve for each quarter turn or less.
void AddArc(Outline& outline, Vec2 center, const glm::mat2& shape, float start, float sweep) {
    // The small subtraction keeps rounding from adding a piece: a full turn gives 4 curves even if
    // the quotient comes out just above 4. A zero sweep still gets one piece.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (pi / 2) - 1e-3f)));
    const float step = sweep / static_cast<float>(pieces);
    // About 0.552 for a quarter turn. It has the sign of the sweep, so the handles also point the
    // right way backwards.
    const float handle = 4.0f / 3 * std::tan(step / 4);
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = start + step * static_cast<float>(piece), to = from + step;
        outline.CubicTo(center + shape * (OnCircle(from) + handle * OnCircle(from + pi / 2)),
                        center + shape * (OnCircle(to) - handle * OnCircle(to + pi / 2)),
                        center + shape * OnCircle(to));
    }
}

class PathReader {
public:
    explicit PathReader(std::string_view data) : rest(data) {}

    Outline Read() {
        char command = 0;
        while (SkipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest.front()))) {
                command = rest.front();
                rest.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                // More pairs after a move are lines: "M0 0 5 5" moves to (0, 0) and draws to (5,
                // 5).
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                Fail("a command");
            }
            relative = std::islower(command) != 0;
            Obey(static_cast<char>(std::toupper(command)));
        }
        return outline;
    }

private:
    void Obey(char command) {
        if (command != 'M' && outline.Empty())
            Fail("M first");
        // Drawing on after a Z starts a new contour at the closed one's start, where Z left the
        // pen.
        if (command != 'M' && previous == 'Z')
            outline.MoveTo(pen);
        const bool continuesCurve =
            command == 'S' ? previous == 'C' || previous == 'S' : previous == 'Q' || previous == 'T';
        // For S and T: a pen at (10, 0) and a last control at (8, 3) give (12, -3). After other
        // commands `control` is stale, so the pen stands in.
        const Vec2 mirrored = continuesCurve ? 2.0f * pen - control : pen;
        switch (command) {
        case 'M':
            outline.MoveTo(pen = start = Point());
            break;
        case 'L':
            outline.LineTo(pen = Point());
            break;
        case 'H':
        case 'V': {
            float& coordinate = command == 'H' ? pen.x : pen.y;
            coordinate = Number() + (relative ? coordinate : 0);
            outline.LineTo(pen);
            break;
        }
        case 'C':
        case 'S':
            Cubic(command == 'C' ? Point() : mirrored);
            break;
        case 'Q':
        case 'T':
            Quadratic(command == 'Q' ? Point() : mirrored);
            break;
        case 'A':
            Arc();
            break;
        case 'Z':
            outline.Close();
            pen = start;
            break;
        default:
            Fail("one of MLHVCSQTAZ");
        }
        previous = command;
    }

    void Cubic(Vec2 firstControl) {
        // The pen moves last, so relative controls are measured from the curve's start.
        control = Point();
        pen = Point();
        outline.CubicTo(firstControl, control, pen);
    }

    void Quadratic(Vec2 onlyControl) {
        const Vec2 from = pen;
        control = onlyControl;
        pen = Point();
        // A cubic equals the quadratic when its handles go two thirds of the way to the single
        // control.
        outline.CubicTo(glm::mix(from, control, 2.0f / 3), glm::mix(pen, control, 2.0f / 3), pen);
    }

    void Arc() {
        const Vec2 radii = glm::abs(Vec2{Number(), Number()});
        const float tilt = glm::radians(Number());
        const bool longWay = Flag(), growing = Flag();
        const Vec2 from = pen;
        pen = Point();
        // A flat ellipse has no inverse, and equal ends would divide by a zero chord below.
        if (radii.x * radii.y == 0 || from == pen)
            return outline.LineTo(pen);

        // In the space where the ellipse is the unit circle, enlarged if it cannot span the two points.
        glm::mat2 shape = Turn(tilt) * glm::mat2(radii.x, 0, 0, radii.y);
        // Radii of 1 with ends 4 apart give a factor of 2, so the ellipse just reaches both.
        shape *= std::max(glm::length(glm::inverse(shape) * (pen - from)) / 2, 1.0f);
        const Vec2 half = glm::inverse(shape) * (pen - from) / 2.0f;
        // Rounding may leave slightly more than 1, which would make the root and the arcsine NaN.
        const float halfChord = std::min(glm::length(half), 1.0f);
        const float side = longWay == growing ? -1 : 1;
        // Radius 5 from (0, 0) to (6, 0) has a half chord of 0.6, so the centre lies 0.8 off it.
        // The short, growing arc gets the centre (3, 4) and a sweep of about 1.29.
        const Vec2 toCenter = Vec2(-half.y, half.x) * (side * std::sqrt(1 - halfChord * halfChord) / halfChord);
        const float shortSweep = 2 * std::asin(halfChord);
        const float sweep = (longWay ? 2 * pi - shortSweep : shortSweep) * (growing ? 1 : -1);
        const Vec2 first = -half - toCenter;
        AddArc(outline, (from + pen) / 2.0f + shape * toCenter, shape, std::atan2(first.y, first.x), sweep);
    }

    /// False at the end of the data.
    bool SkipSeparators() {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\t\n+"), rest.size()));
        return !rest.empty();
    }

    float Number() {
        SkipSeparators();
        float value = 0;
        // Stops at the first character that does not fit, so "10-5" is 10 and then -5. It also
        // accepts "inf" and "nan", hence the finite check.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{} || !std::isfinite(value))
            Fail("a number");
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return value;
    }

    // Takes one digit only, so flags may be packed: "0110" reads as 0, 1 and then the number 10.
    bool Flag() {
        if (!SkipSeparators() || (rest.front() != '0' && rest.front() != '1'))
            Fail("0 or 1");
        const bool set = rest.front() == '1';
        rest.remove_prefix(1);
        return set;
    }

    Vec2 Point() { return Vec2{Number(), Number()} + (relative ? pen : Vec2(0)); }

    [[noreturn]] void Fail(const std::string& expected) const {
        constexpr std::size_t shown = 16;
        throw std::invalid_argument("expected " + expected + " at \"" + std::string(rest.substr(0, shown)) + '"');
    }

    std::string_view rest;
    Outline outline;
    Vec2 pen{0}, start{0}, control{0};
    char previous = 0;
    bool relative = false;
};

} // namespace

glm::mat2 Turn(float radians) {
    const Vec2 x = OnCircle(radians);
    return {x, Vec2(-x.y, x.x)};
}

Outline ParsePathData(std::string_view data) {
    return PathReader(data).Read();
}

Outline EllipseOutline(Vec2 center, Vec2 radii) {
    Outline outline;
    outline.MoveTo(center + Vec2(radii.x, 0));
    AddArc(outline, center, {radii.x, 0, 0, radii.y}, 0, 2 * pi);
    outline.Close();
    return outline;
}

Outline RoundedRectOutline(Vec2 corner, Vec2 size, float radius) {
    // Larger corners would overlap: 100 by 20 with radius 50 gets 10 and becomes a capsule.
    radius = std::min({radius, size.x / 2, size.y / 2});
    Outline outline;
    float angle = 0;
    // The corners follow the growing angle, so each arc ends where the side to the next corner
    // begins.
    for (const Vec2& which : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
        const Vec2 center = corner + radius + (size - 2 * radius) * which;
        const Vec2 first = center + radius * OnCircle(angle);
        if (outline.Empty())
            outline.MoveTo(first);
        else
            outline.LineTo(first);
        if (radius > 0)
            AddArc(outline, center, glm::mat2(radius), angle, pi / 2);
        angle += pi / 2;
    }
    outline.Close();
    return outline;
}

} // namespace Engine
