#include "SiteDetailsDialog.h"

#include "QtText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace kest {
namespace {

// One labelled field; the label introduces it to screen readers too.
QLineEdit* AddField(QFormLayout& form, const QString& name, const std::string& text,
                    const QString& objectName)
{
    auto* field = new QLineEdit(ToQString(text));
    field->setObjectName(objectName);
    auto* label = new QLabel(name);
    label->setBuddy(field);
    form.addRow(label, field);
    return field;
}

} // namespace

SiteDetailsDialog::SiteDetailsDialog(QWidget* parent, const Site& site)
    : QDialog(parent), site_(site)
{
    setWindowTitle(tr("Site Details"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QFormLayout;
    name_ = AddField(*top, tr("Site &name:"), site.name, QStringLiteral("siteName"));
    layout->addLayout(top);

    // The rows scroll where the screen is too small for them; the name and
    // the buttons stay in view.
    auto* rows = new QWidget;
    auto* columns = new QHBoxLayout(rows);
    columns->setContentsMargins(0, 0, 0, 0);
    const auto group = [columns](const QString& title) {
        auto* box = new QGroupBox(title);
        auto* form = new QFormLayout(box);
        columns->addWidget(box, 0, Qt::AlignTop);
        return form;
    };
    QFormLayout* sources = group(tr("Sources"));
    for (int n = 1; n <= SourceRowCount; ++n)
        sources_[n - 1] = AddField(*sources, tr("Source %1:").arg(n), site.sourceLabels[n - 1],
                                   QStringLiteral("sourceLabel%1").arg(n));
    QFormLayout* outputs = group(tr("Kest Outputs"));
    for (int n = 1; n <= OutputRowCount; ++n)
        outputs_[n - 1] = AddField(*outputs, tr("Kest Output %1:").arg(n), site.outputLabels[n - 1],
                                   QStringLiteral("outputLabel%1").arg(n));

    // The zones the outputs serve, and any the site names already.
    std::set<std::pair<int, int>> zones;
    for (const Site::Output& output : site.outputs) {
        if (output.controller != 0 && output.zone != 0)
            zones.insert({output.controller, output.zone});
    }
    for (const auto& [zone, label] : site.zoneLabels)
        zones.insert(zone);
    QFormLayout* named = group(tr("Zones"));
    for (const auto& [controller, zone] : zones) {
        const auto label = site.zoneLabels.find({controller, zone});
        zones_[{controller, zone}] =
            AddField(*named, tr("Controller %1, Zone %2:").arg(controller).arg(zone),
                     label == site.zoneLabels.end() ? std::string() : label->second,
                     QStringLiteral("zoneLabel%1_%2").arg(controller).arg(zone));
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("siteDetailsRows"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    name_->setFocus();

    // As large as the rows want, within the screen's work area.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() - QSize(40, 80); // the window's frame
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize wanted = rows->sizeHint();
    const int around = sizeHint().height() - scroll->sizeHint().height();
    scroll->setMinimumWidth(std::min(wanted.width() + bar, room.width()));
    resize(std::min(sizeHint().width(), room.width()),
           std::min(around + wanted.height(), room.height()));
    // A field that the Tab key reaches scrolls into view.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll, rows](QWidget*, QWidget* now) {
        if (now && rows->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });
}

Site SiteDetailsDialog::Details() const
{
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    Site site = site_;
    site.name = text(name_);
    for (int n = 0; n < SourceRowCount; ++n)
        site.sourceLabels[n] = text(sources_[n]);
    for (int n = 0; n < OutputRowCount; ++n)
        site.outputLabels[n] = text(outputs_[n]);
    for (const auto& [zone, field] : zones_) {
        if (field->text().isEmpty())
            site.zoneLabels.erase(zone);
        else
            site.zoneLabels[zone] = text(field);
    }
    return site;
}

} // namespace kest
