#include "BuildingModel.h"

#include "QtText.h"
#include "SendSequence.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <string_view>

namespace kest {
namespace {

// The fleet's result words as the table names them; the report keeps the
// words themselves.
struct ResultLabel {
    std::string_view result;
    const char* label;
};

constexpr std::array<ResultLabel, 12> ResultLabels = {{
    {"sent", QT_TRANSLATE_NOOP("kest::BuildingModel", "Sent")},
    {"checked", QT_TRANSLATE_NOOP("kest::BuildingModel", "Checked")},
    {"stopped-midway", QT_TRANSLATE_NOOP("kest::BuildingModel", "Stopped midway")},
    {"timed-out", QT_TRANSLATE_NOOP("kest::BuildingModel", "Timed out")},
    {"stopped", QT_TRANSLATE_NOOP("kest::BuildingModel", "Stopped")},
    {"not-started", QT_TRANSLATE_NOOP("kest::BuildingModel", "Not started")},
    {"failed", QT_TRANSLATE_NOOP("kest::BuildingModel", "Failed")},
    {"bad-site-file", QT_TRANSLATE_NOOP("kest::BuildingModel", "Bad site file")},
    {"port-in-use", QT_TRANSLATE_NOOP("kest::BuildingModel", "Port in use")},
    {"no-device", QT_TRANSLATE_NOOP("kest::BuildingModel", "No device")},
    {"no-permission", QT_TRANSLATE_NOOP("kest::BuildingModel", "No permission")},
    {"port-not-usable", QT_TRANSLATE_NOOP("kest::BuildingModel", "Port not usable")},
}};

QString LabelOf(const QString& result)
{
    const std::string word = result.toStdString();
    for (const ResultLabel& row : ResultLabels) {
        if (row.result == word)
            return QCoreApplication::translate("kest::BuildingModel", row.label);
    }
    return result; // a word this version does not know, as the report has it
}

} // namespace

QString BuildingModel::NotSentYet()
{
    return tr("Not sent yet");
}

QString BuildingModel::OutcomeText(const fleet::Target& t)
{
    const QString label = LabelOf(t.result);
    const QString written = QString::number(t.framesWritten);
    const QString frames = QString::number(SendSequence::FrameCount);
    if (t.message.isEmpty())
        //: %1 is the outcome ("Sent"), %2 of %3 the frames the Kest received.
        return tr("%1: %2 of %3 frames.").arg(label, written, frames);
    //: %1 is the outcome ("Stopped midway"), %2 of %3 the frames the Kest
    //: received, %4 the cause as the fleet's report gives it.
    return tr("%1: %2 of %3 frames. %4").arg(label, written, frames, t.message);
}

void BuildingModel::Reset(std::vector<Row> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int BuildingModel::RowOfLine(int line) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].planned.row.line == line)
            return int(i);
    }
    return -1;
}

void BuildingModel::SetStatus(int row, const QString& status)
{
    if (row < 0 || row >= int(rows_.size()))
        return;
    rows_[std::size_t(row)].status = status;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void BuildingModel::ShowWaiting(int row)
{
    SetStatus(row, tr("Waiting"));
}

void BuildingModel::ShowProgress(int row, int frames)
{
    //: %1 of %2: the frames written so far.
    SetStatus(row, tr("Sending: %1 of %2 frames").arg(frames).arg(SendSequence::FrameCount));
}

void BuildingModel::ShowOutcome(int row, const fleet::Target& ended)
{
    if (row < 0 || row >= int(rows_.size()))
        return;
    rows_[std::size_t(row)].result = ended.result;
    SetStatus(row, OutcomeText(ended));
}

void BuildingModel::ShowUnsaved(int row, bool unsaved)
{
    if (row < 0 || row >= int(rows_.size()) || rows_[std::size_t(row)].unsaved == unsaved)
        return;
    rows_[std::size_t(row)].unsaved = unsaved;
    emit dataChanged(index(row, SiteColumn), index(row, SiteColumn));
}

int BuildingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int BuildingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BuildingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row& r = rows_[std::size_t(index.row())];
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case LabelColumn:
        return ToQString(r.planned.row.label);
    case PortColumn:
        return r.port;
    case SiteColumn: {
        const QString name = QFileInfo(r.planned.sitePath).fileName();
        return r.unsaved
                   //: %1 is the site file's name, %2 its fingerprint.
                   ? tr("%1 (fingerprint %2), unsaved changes").arg(name, r.planned.fingerprint)
                   : tr("%1 (fingerprint %2)").arg(name, r.planned.fingerprint);
    }
    case StatusColumn:
        return r.status;
    default:
        return {};
    }
}

QVariant BuildingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case LabelColumn:
        return tr("Label");
    case PortColumn:
        return tr("Port");
    case SiteColumn:
        return tr("Site File");
    case StatusColumn:
        return tr("Status");
    default:
        return {};
    }
}

} // namespace kest
