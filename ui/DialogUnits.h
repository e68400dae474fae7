#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QSize>

namespace kest {

// Dialog units of a font: a horizontal unit is a quarter of its average
// character width, a vertical unit an eighth of its character height, so a
// layout keeps its proportions at any font size or screen scale.
class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics);

    [[nodiscard]] int X(int units) const;
    [[nodiscard]] int Y(int units) const;
    [[nodiscard]] QRect ToPixels(int x, int y, int width, int height) const;
    [[nodiscard]] QSize ToPixels(int width, int height) const;

    [[nodiscard]] int BaseWidth() const { return baseWidth_; }

private:
    int baseWidth_;
    int baseHeight_;
};

} // namespace kest
