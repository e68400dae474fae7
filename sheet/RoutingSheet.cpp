#include "RoutingSheet.h"

#include "AtomicFile.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "RoutingTable.h"
#include "Site.h"
#include "QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace kest {
namespace {

QString Cell(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Rows(const QString& heading, const std::vector<RoutingLine>& lines)
{
    QString html = QStringLiteral("<h3>%1</h3><table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\"><tr><th width=\"28%\" align=\"left\">Row</th>"
                                  "<th width=\"30%\" align=\"left\">Routing</th>"
                                  "<th width=\"34%\" align=\"left\">Label</th>"
                                  "<th width=\"8%\">Done</th></tr>")
                       .arg(heading);
    for (const RoutingLine& line : lines) {
        // Greyed as in the window: nothing to change or check there.
        html += line.fixed
                    ? QStringLiteral("<tr style=\"color: #808080\"><td>%1</td><td>%2 (fixed)</td>"
                                     "<td>%3</td><td></td></tr>")
                    : QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td></td></tr>");
        html = html.arg(Cell(line.row), Cell(line.routing), Cell(line.label));
    }
    return html + QStringLiteral("</table>");
}

QString SheetHtml(const Site& site, const SheetNotes& notes, const QString& target)
{
    const QString name = site.name.empty() ? QStringLiteral("(no site name)") : Cell(site.name);
    const RoutingTable table = RoutingTableOf(site);
    const QString kest =
        target.isEmpty()
            ? QString()
            : QStringLiteral("<tr><td>Kest:</td><td>%1</td></tr>").arg(target.toHtmlEscaped());
    return QStringLiteral("<h2>Kest routing sheet: %1</h2><table cellpadding=\"2\">%8"
                          "<tr><td>Date:</td><td>%2</td></tr>"
                          "<tr><td>Kest Model:</td><td>%3</td></tr>"
                          "<tr><td>Controller Configuration:</td><td>%4</td></tr>"
                          "<tr><td>Frames fingerprint:</td><td><b>%5</b></td></tr>"
                          "<tr><td>Site file:</td><td>%6</td></tr>"
                          "<tr><td>Written by:</td><td>%7</td></tr></table>")
               .arg(name, notes.date.toString(Qt::ISODate),
                    ToQString(DeviceModels[site.model].label).toHtmlEscaped(),
                    ToQString(ControllerLayouts[site.configuration].label).toHtmlEscaped(),
                    notes.fingerprint.toHtmlEscaped(),
                    notes.siteFile.isEmpty() ? QStringLiteral("(not saved)")
                                             : notes.siteFile.toHtmlEscaped(),
                    notes.tool.toHtmlEscaped(), kest) +
           Rows(QStringLiteral("Sources"), table.sources) +
           Rows(QStringLiteral("Outputs"), table.outputs) +
           QStringLiteral("<p>(fixed): set by the Kest model and the controller configuration; "
                          "the window shows these rows greyed.</p>");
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
            return QStringLiteral("The PDF could not be started.");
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
