#pragma once
// A 2-D affine transformation: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;

    // The transformation that applies `inner` first and then this one.
    [[nodiscard]] Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,   b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // False for a matrix that flattens the plane (a zero scale) or is not finite: no point maps
    // back through it, so what it draws can take no pointer input.
    [[nodiscard]] bool invertible() const {
        double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) return false;
        Matrix inv = inverted();
        for (double v : {inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty})
            if (!std::isfinite(v)) return false;
        return true;
    }
    // The inverse; a degenerate matrix (zero scale) inverts to the identity, so check
    // invertible() first wherever that identity would be wrong.
    [[nodiscard]] Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    [[nodiscard]] static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace platform
