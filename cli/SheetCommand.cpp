/*
 * Turns one site file, or the rows of an inventory, into pages of a routing sheet PDF. The options
 * are checked first, then each site is read and handed to addPage, which stores a copy and builds
 * the page's notes and target. Writing starts only after the last site has been read, so a bad row
 * in an inventory ends the run before the PDF is touched. An empty cause from the writer means
 * success; otherwise the cause is printed and the command returns Failed.
 */
#include "Commands.h"

#include <QCoreApplication>

#include "CommandParser.h"
#include "Console.h"
#include "ExitCodes.h"
#include "InventoryFile.h"
#include "QtText.h"
#include "RoutingSheet.h"
#include "SentFrames.h"
#include "SiteModel.h"
#include "ToolVersion.h"

#include <QDate>
#include <QFileInfo>

#include <deque>

namespace kest::cli {
using namespace kest::fleet;

int RunSheet(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Writes the window's routing sheet of a site file as a PDF, or one PDF "
                       "with a page for every Kest of an inventory."));
    command.parser().addPositionalArgument(
        QStringLiteral("FILE"), QCoreApplication::translate("kest-config", "A site file."),
        QStringLiteral("[FILE]"));
    command.parser().addOptions({
        {QStringLiteral("inventory"),
         QCoreApplication::translate("kest-config", "An inventory (CSV) of Kests."),
         QStringLiteral("CSV")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QCoreApplication::translate(
             "kest-config", "The PDF to write; an old one is replaced only once the new one is "
                            "whole."),
         QStringLiteral("PDF")},
    });
    // A status of zero or more ends the command here; a negative one means there is work to do.
    if (const int status = command.Parse(); status >= 0)
        return status;
    QCommandLineParser& p = command.parser();
    if (!p.isSet(QStringLiteral("output")))
        return command.UsageError(QCoreApplication::translate("kest-config", "no -o PDF given"));
    const bool inventory = p.isSet(QStringLiteral("inventory"));
    if (inventory && !p.positionalArguments().isEmpty())
        return command.UsageError(
            QCoreApplication::translate("kest-config", "a site file or --inventory, not both"));

    // A deque keeps its elements in place when push_back grows it, so the addresses held in pages
    // stay valid; a vector could move them.
    std::deque<Site> sites; // the pages point into it
    std::vector<RoutingSheetPage> pages;
    const QDate today = QDate::currentDate();
    const auto addPage = [&](const Site& site, const QString& file, const QString& target) {
        // The page takes the address of this copy, because the site read for an inventory row
        // lives only for one pass of the loop.
        sites.push_back(site);
        // What the window's sheet says of the same file.
        const SheetNotes notes{ToQString(FramesFingerprint(SentFrames(ModelOf(site)))), today,
                               QFileInfo(file).fileName(), QString::fromUtf8(ToolNote)};
        pages.push_back({&sites.back(), notes, target});
    };
    if (inventory) {
        const std::optional<InventoryReading> reading =
            ReadInventory(p.value(QStringLiteral("inventory")));
        if (!reading)
            return BadSiteFile;
        for (const InventoryRow& row : reading->rows) {
            const std::optional<Site> site = ReadSite(PathQ(row.sitePath));
            if (!site)
                return BadSiteFile;
            // A row with the label Lab and the port COM3 gives the target "Lab (COM3)"; without a
            // label it is the port alone. Both values go in through one arg call, so a percent
            // sign in the label is not taken for a place marker.
            addPage(*site, PathQ(row.sitePath),
                    row.label.empty()
                        ? ToQString(row.port)
                        : QStringLiteral("%1 (%2)").arg(ToQString(row.label), ToQString(row.port)));
        }
    } else {
        QString file;
        int status = Done;
        const std::optional<Site> site = command.OneSiteFile(file, status);
        if (!site)
            return status;
        addPage(*site, file, QString());
    }
    const QString pdf = p.value(QStringLiteral("output"));
    const QString cause = WriteRoutingSheets(pdf, pages);
    if (!cause.isEmpty()) {
        Err(QCoreApplication::translate("kest-config", "Could not write the routing sheet %1: %2")
                .arg(pdf, cause));
        return Failed;
    }
    return Done;
}

} // namespace kest::cli
