#include "Commands.h"

#include "CommandParser.h"
#include "Console.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "ExitCodes.h"
#include "FrameCheck.h"
#include "RoutingTable.h"
#include "SendSequence.h"
#include "SentFrames.h"
#include "SiteModel.h"

#include <QStringList>

namespace kest::cli {
namespace {

template <typename Table> int IndexOfLabel(const Table& table, const QString& label)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (Text(table[i].label).compare(label, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

template <typename Table> QString Labels(const Table& table)
{
    QStringList labels;
    for (const auto& entry : table)
        labels << '"' + Text(entry.label) + '"';
    return labels.join(QStringLiteral(", "));
}

void PrintRouting(const QList<RoutingLine>& lines)
{
    int width = 0;
    for (const RoutingLine& line : lines)
        width = std::max(width, int(Text(line.row).size()));
    for (const RoutingLine& line : lines) {
        QString text =
            QStringLiteral("  %1  %2").arg(Text(line.row), -width).arg(Text(line.routing));
        if (!line.label.empty())
            text += QStringLiteral("  (%1)").arg(Text(line.label));
        Out(text);
    }
}

} // namespace

void PrintRoutingTable(const RoutingTable& table)
{
    QList<RoutingLine> lines(table.sources.begin(), table.sources.end());
    lines.append(QList<RoutingLine>(table.outputs.begin(), table.outputs.end()));
    PrintRouting(lines);
}

int RunNew(const QStringList& arguments)
{
    CommandParser command(QStringLiteral("new"),
                          QStringLiteral("new --model M --configuration C [-o FILE]"));
    command.parser().setApplicationDescription(
        QStringLiteral("Writes a site file of a preset: the rows the window fills in for the "
                       "model and controller configuration."));
    command.parser().addOptions({
        {QStringLiteral("model"), QStringLiteral("The device model: %1.").arg(Labels(DeviceModels)),
         QStringLiteral("M")},
        {QStringLiteral("configuration"),
         QStringLiteral("The controller configuration: %1.").arg(Labels(ControllerLayouts)),
         QStringLiteral("C")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("Write the site file here instead of to standard output."),
         QStringLiteral("FILE")},
    });
    if (const int status = command.Parse(arguments); status >= 0)
        return status;
    QCommandLineParser& p = command.parser();
    if (!command.NoArguments())
        return Usage;
    if (!p.isSet(QStringLiteral("model")) || !p.isSet(QStringLiteral("configuration")))
        return command.UsageError(QStringLiteral("both --model and --configuration are needed"));
    const int model = IndexOfLabel(DeviceModels, p.value(QStringLiteral("model")));
    if (model < 0)
        return command.UsageError(QStringLiteral("no model \"%1\"; the models are %2")
                                      .arg(p.value(QStringLiteral("model")), Labels(DeviceModels)));
    const int layout = IndexOfLabel(ControllerLayouts, p.value(QStringLiteral("configuration")));
    if (layout < 0)
        return command.UsageError(
            QStringLiteral("no controller configuration \"%1\"; the configurations are %2")
                .arg(p.value(QStringLiteral("configuration")), Labels(ControllerLayouts)));

    ConfigurationModel configuration;
    configuration.InitConfigurationModel();
    configuration.SelectPreset(model, layout);
    const Site site = SiteFromModel(configuration);

    if (!p.isSet(QStringLiteral("output"))) {
        OutBytes(QByteArray::fromStdString(SiteText(site)));
        return Done;
    }
    const QString file = p.value(QStringLiteral("output"));
    const std::string cause = SaveSiteFile(std::filesystem::path(file.toStdU16String()), site);
    if (!cause.empty()) {
        Err(QStringLiteral("Could not save %1: %2").arg(file, Text(cause)));
        return Failed;
    }
    return Done;
}

int RunCheck(const QStringList& arguments)
{
    CommandParser command(QStringLiteral("check"), QStringLiteral("check FILE"));
    command.parser().setApplicationDescription(
        QStringLiteral("Reads and checks a site file as the window opens it, and prints what a "
                       "send would write, row by row."));
    command.AddFileArgument();
    if (const int status = command.Parse(arguments); status >= 0)
        return status;
    const std::optional<QString> file = command.OneFile();
    if (!file)
        return Usage;
    const std::optional<Site> site = ReadSite(*file);
    if (!site)
        return BadSiteFile;

    const ConfigurationModel model = ModelOf(*site);
    Out(QStringLiteral("%1: %2, %3")
            .arg(*file, Text(DeviceModels.at(site->model).label),
                 Text(ControllerLayouts.at(site->configuration).label)));
    if (!site->name.empty())
        Out(QStringLiteral("Site: %1").arg(Text(site->name)));
    PrintRoutingTable(RoutingTableOf(*site));
    Out(QStringLiteral("Frames: %1, fingerprint %2")
            .arg(SendSequence::FrameCount)
            .arg(Text(FramesFingerprint(SentFrames(model)))));
    return Done;
}

int RunFrames(const QStringList& arguments)
{
    CommandParser command(QStringLiteral("frames"),
                          QStringLiteral("frames FILE [--format hex|binary]"));
    command.parser().setApplicationDescription(
        QStringLiteral("Prints the 22 frames a send of the site file writes, byte for byte, "
                       "without a port."));
    command.AddFileArgument();
    command.parser().addOption({QStringLiteral("format"),
                                QStringLiteral("hex: one frame a line (the default); binary: the "
                                               "bytes as a send writes them."),
                                QStringLiteral("hex|binary"), QStringLiteral("hex")});
    if (const int status = command.Parse(arguments); status >= 0)
        return status;
    const QString format = command.parser().value(QStringLiteral("format"));
    if (format != QLatin1String("hex") && format != QLatin1String("binary"))
        return command.UsageError(
            QStringLiteral("--format is hex or binary, not '%1'").arg(format));
    const std::optional<QString> file = command.OneFile();
    if (!file)
        return Usage;
    const std::optional<Site> site = ReadSite(*file);
    if (!site)
        return BadSiteFile;

    const std::vector<FrameBytes> frames = SentFrames(ModelOf(*site));
    QByteArray bytes;
    for (const FrameBytes& frame : frames) {
        if (format == QLatin1String("binary"))
            bytes.append(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()));
        else
            bytes.append(QByteArray::fromStdString(HexText(frame)) + '\n');
    }
    OutBytes(bytes);
    return Done;
}

} // namespace kest::cli
