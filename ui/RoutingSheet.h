#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace kest {

struct Site;

// Writes the one-page routing sheet of `site` as a PDF: the site, the date, the
// model and configuration, every row with its label and the fingerprint of the
// frames a send writes. Replaces `path` only once the whole sheet is written.
// Returns why it could not, empty on success.
QString WriteRoutingSheet(const QString& path, const Site& site, const QString& fingerprint,
                          QDate date);

// One sheet a page, as above, in one PDF; `target` (the Kest's label and
// port, or empty) heads the page.
struct RoutingSheetPage {
    const Site* site = nullptr;
    QString fingerprint;
    QString target;
};
QString WriteRoutingSheets(const QString& path, const std::vector<RoutingSheetPage>& pages,
                           QDate date);

} // namespace kest
