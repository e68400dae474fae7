#include "RoutingSheet.h"

#include "AtomicFile.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "QtText.h"
#include "RoutingTable.h"
#include "Site.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace kest {
namespace {

QString Cell(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString SheetText(const char* english)
{
    return QCoreApplication::translate("kest::RoutingSheet", english).toHtmlEscaped();
}

QString Rows(const QString& heading, const std::vector<RoutingLine>& lines)
{
    QString html = QStringLiteral("<h3>%1</h3><table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\"><tr><th width=\"28%\" align=\"left\">%2</th>"
                                  "<th width=\"30%\" align=\"left\">%3</th>"
                                  "<th width=\"34%\" align=\"left\">%4</th>"
                                  "<th width=\"8%\">%5</th></tr>")
                       .arg(heading, SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Row")),
                            SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Routing")),
                            SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Label")),
                            SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Done")));
    for (const RoutingLine& line : lines) {
        // Greyed as in the window: nothing to change or check there.
        const QString routing =
            line.fixed ? SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "%1 (fixed)"))
                             .arg(Cell(line.routing))
                       : Cell(line.routing);
        html += (line.fixed ? QStringLiteral("<tr style=\"color: #808080\">")
                            : QStringLiteral("<tr>")) +
                QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td></td></tr>")
                    .arg(Cell(line.row), routing, Cell(line.label));
    }
    return html + QStringLiteral("</table>");
}

QString SheetHtml(const Site& site, const SheetNotes& notes, const QString& target)
{
    const QString name = site.name.empty()
                             ? SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "(no site name)"))
                             : Cell(site.name);
    const RoutingTable table = RoutingTableOf(site, RoutingWords::Shown);
    const QString kest = target.isEmpty()
                             ? QString()
                             : QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                                   .arg(SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Kest:")),
                                        target.toHtmlEscaped());
    const auto line = [](const char* english, const QString& cell) {
        return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(SheetText(english), cell);
    };
    // Each text is translated whole; the HTML around it is no text.
    return QStringLiteral("<h2>%1</h2><table cellpadding=\"2\">")
               .arg(SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Kest routing sheet: %1"))
                        .arg(name)) +
           kest +
           line(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Date:"),
                notes.date.toString(Qt::ISODate)) +
           line(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Kest Model:"),
                ToQString(DeviceModels[site.model].label).toHtmlEscaped()) +
           line(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Controller Configuration:"),
                QString::fromStdString(ShownLabel(ControllerLayouts[site.configuration]))
                    .toHtmlEscaped()) +
           line(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Frames fingerprint:"),
                QStringLiteral("<b>%1</b>").arg(notes.fingerprint.toHtmlEscaped())) +
           line(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Site file:"),
                notes.siteFile.isEmpty()
                    ? SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "(not saved)"))
                    : notes.siteFile.toHtmlEscaped()) +
           line(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Written by:"),
                notes.tool.toHtmlEscaped()) +
           QStringLiteral("</table>") +
           Rows(SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Sources")), table.sources) +
           Rows(SheetText(QT_TRANSLATE_NOOP("kest::RoutingSheet", "Outputs")), table.outputs) +
           QStringLiteral("<p>%1</p>")
               .arg(SheetText(QT_TRANSLATE_NOOP(
                   "kest::RoutingSheet", "(fixed): set by the Kest model and the controller "
                                         "configuration; the window shows these rows greyed.")));
}

} // namespace

QString WriteRoutingSheet(const QString& path, const Site& site, const SheetNotes& notes)
{
    return WriteRoutingSheets(path, {{&site, notes, QString()}});
}

QString WriteRoutingSheets(const QString& path, const std::vector<RoutingSheetPage>& pages)
{
    // Drawn in memory, then written as site files are: the old sheet stays
    // until the whole new one is on disk.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Kest routing sheet"));
        writer.setCreator(QStringLiteral("Kest Configuration Tool"));
        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());

        QPainter painter;
        if (!painter.begin(&writer))
            return QCoreApplication::translate("kest::RoutingSheet",
                                               "The PDF could not be started.");
        for (const RoutingSheetPage& sheetPage : pages) {
            if (&sheetPage != &pages.front())
                writer.newPage();
            QTextDocument sheet;
            sheet.documentLayout()->setPaintDevice(&writer); // the PDF's metrics, not the screen's
            sheet.setHtml(SheetHtml(*sheetPage.site, sheetPage.notes, sheetPage.target));
            // Drawn, not printed: a long label shrinks the text instead of
            // spilling onto a second page.
            QFont font = sheet.defaultFont();
            font.setPointSizeF(10);
            for (;;) {
                sheet.setDefaultFont(font);
                sheet.setTextWidth(page.width());
                if (sheet.size().height() <= page.height() || font.pointSizeF() <= 5)
                    break;
                font.setPointSizeF(font.pointSizeF() - 0.5);
            }
            sheet.drawContents(&painter, QRectF(QPointF(0, 0), page.size()));
        }
        painter.end();
    }
    const QByteArray& bytes = pdf.data();
    return QString::fromStdString(SaveFileAtomically(
        FileSystemPath(path), std::string_view(bytes.constData(), std::size_t(bytes.size()))));
}

} // namespace kest
