#pragma once

#include <QPoint>
#include <QSize>

namespace kest {

// Where a minimised window paints its icon: centred, the division truncating
// toward zero (a client 20 wide with a 32 icon gives -5, not -6).
constexpr QPoint MinimisedIconPosition(QSize client, QSize icon)
{
    return {(client.width() - icon.width() + 1) / 2, (client.height() - icon.height() + 1) / 2};
}

} // namespace kest
