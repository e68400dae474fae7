#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace kest {

struct Site;

// What a sheet says beside the site's rows.
struct SheetNotes {
    QString fingerprint; // of the frames a send writes
    QDate date;
    QString siteFile; // the site file's name, empty when there is none
    QString tool;     // the tool and its version
};

// Writes the one-page routing sheet of `site` as a PDF: the site, the date, the
// model and configuration, every row with its label (the rows the model or
// configuration fixes marked as such), the fingerprint, the site file and the
// tool that wrote it. Replaces `path` only once the whole sheet is written.
// Returns why it could not, empty on success.
QString WriteRoutingSheet(const QString& path, const Site& site, const SheetNotes& notes);

// One sheet a page, as above, in one PDF; `target` (the Kest's label and
// port, or empty) heads the page.
struct RoutingSheetPage {
    const Site* site = nullptr;
    SheetNotes notes;
    QString target;
};
QString WriteRoutingSheets(const QString& path, const std::vector<RoutingSheetPage>& pages);

} // namespace kest
