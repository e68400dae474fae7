#include "DialogUnits.h"

#include <QString>

namespace kest {
namespace {

// Multiply, then divide, rounding to the nearest pixel.
int Scale(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

} // namespace

DialogUnits::DialogUnits(const QFontMetrics& metrics)
{
    // The average over the Latin letters, rounded: the classic dialog base unit.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseWidth_ = (letters / 26 + 1) / 2;
    baseHeight_ = metrics.height();
}

int DialogUnits::X(int units) const
{
    return Scale(units, baseWidth_, 4);
}

int DialogUnits::Y(int units) const
{
    return Scale(units, baseHeight_, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const
{
    // Edges, not sizes, are rounded, so controls that line up in dialog
    // units line up in pixels.
    return QRect(QPoint(X(x), Y(y)), QPoint(X(x + width) - 1, Y(y + height) - 1));
}

QSize DialogUnits::ToPixels(int width, int height) const
{
    return {X(width), Y(height)};
}

} // namespace kest
