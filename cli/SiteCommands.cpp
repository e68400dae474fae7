/*
 * Creates, checks and dumps site files for the command line. RunNew goes from preset names to
 * table indexes, then to a ConfigurationModel and a Site that is printed or saved; RunCheck and
 * RunFrames go the other way, from a file to a Site, its model and the frames a send writes. The
 * three gather argument faults and report them together through UsageErrors before any site work
 * starts. Model and configuration numbers are positions in DeviceModels and ControllerLayouts, so
 * the order of those tables matters to lookups by name and by number alike.
 */
#include "Commands.h"

#include <QCoreApplication>

#include "CommandParser.h"
#include "Console.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"
#include "ExitCodes.h"
#include "FrameCheck.h"
#include "QtText.h"
#include "RoutingTable.h"
#include "SendSequence.h"
#include "SentFrames.h"
#include "SiteModel.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace kest::cli {
using namespace kest::fleet;
namespace {

// The length is passed on because a string_view need not end in a null byte. The name is not
// translated, which keeps it equal to the text in a file.
QString StoredName(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Spelled exactly as a site file stores it, in every language: a name that
// works here works in a file, and the other way round.
template <typename Table> int IndexOfLabel(const Table& table, const QString& label)
{
    // The position found becomes the number handed to SelectPreset, and -1 says that the table has
    // no such name. The comparison is exact, so a difference in case or a stray space is no match.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (StoredName(table[i].siteName) == label)
            return int(i);
    }
    return -1;
}

// Quotes the stored names and joins them with commas, as in "A", "B", for the option help and for
// the faults that list the valid choices.
template <typename Table> QString Labels(const Table& table)
{
    QStringList labels;
    for (const auto& entry : table)
        labels << '"' + StoredName(entry.siteName) + '"';
    return labels.join(QStringLiteral(", "));
}

// Puts the sources before the outputs in one list, so the printed routing and the JSON rows share
// one order.
QList<RoutingLine> RoutingLines(const RoutingTable& table)
{
    QList<RoutingLine> lines(table.sources.begin(), table.sources.end());
    lines.append(QList<RoutingLine>(table.outputs.begin(), table.outputs.end()));
    return lines;
}

// Runs over the lines twice: the first pass finds the longest row name, the second pads the others
// to it so the routing column lines up. An empty list prints nothing.
void PrintRouting(const QList<RoutingLine>& lines)
{
    int width = 0;
    for (const RoutingLine& line : lines)
        width = std::max(width, int(ToQString(line.row).size()));
    for (const RoutingLine& line : lines) {
        // A negative field width pads on the right. With row names of 3 and 5 characters the width
        // is 5, and the shorter one gets two spaces after it.
        QString text = QStringLiteral("  %1  %2")
                           .arg(ToQString(line.row), -width)
                           .arg(ToQString(line.routing));
        if (!line.label.empty())
            text += QStringLiteral("  (%1)").arg(ToQString(line.label));
        Out(text);
    }
}

} // namespace

// Gives callers outside this file the layout that RunCheck prints, since the helpers above are
// local to it.
void PrintRoutingTable(const RoutingTable& table)
{
    PrintRouting(RoutingLines(table));
}

// Checks the arguments, fills a model from the preset and writes the resulting Site either to
// standard output or to the -o file. Both ways out treat a non-empty cause as a failure, print it
// and return Failed.
int RunNew(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Writes a site file of a preset: the rows the window fills in for the "
                       "model and controller configuration."));
    command.parser().addOptions({
        {QStringLiteral("model"),
         QCoreApplication::translate("kest-config", "The device model: %1.")
             .arg(Labels(DeviceModels)),
         QStringLiteral("M")},
        {QStringLiteral("configuration"),
         QCoreApplication::translate("kest-config", "The controller configuration: %1.")
             .arg(Labels(ControllerLayouts)),
         QStringLiteral("C")},
        {QStringLiteral("name"),
         QCoreApplication::translate("kest-config",
                                     "The site's name, as the routing sheet shows it."),
         QStringLiteral("NAME")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QCoreApplication::translate(
             "kest-config", "Write the site file here instead of to standard output; an existing "
                            "file is left alone."),
         QStringLiteral("FILE")},
        {QStringLiteral("force"),
         QCoreApplication::translate("kest-config", "With -o, replace a file that exists.")},
    });
    // Faults the parser found are kept rather than reported here, so they come out together with
    // the ones added below; only a status of zero or more ends the command at once.
    if (const int status = command.ParseKeepingFaults(); status >= 0)
        return status;
    // Every bad argument is named at once, so one run corrects them all.
    const QCommandLineParser& p = command.parser();
    for (const QString& argument : p.positionalArguments())
        command.Fault(QCoreApplication::translate("kest-config", "unexpected argument '%1'")
                          .arg(Echoed(argument)));
    const QString modelName = p.value(QStringLiteral("model"));
    const QString layoutName = p.value(QStringLiteral("configuration"));
    const int model = IndexOfLabel(DeviceModels, modelName);
    const int layout = IndexOfLabel(ControllerLayouts, layoutName);
    // Empty also where the parser found no value after the option.
    if (modelName.isEmpty() || layoutName.isEmpty())
        command.Fault(QCoreApplication::translate("kest-config",
                                                  "both --model and --configuration are needed"));
    // An empty name is left out here because the fault above already covers it; otherwise one
    // missing option would be named twice.
    if (!modelName.isEmpty() && model < 0)
        command.Fault(
            QCoreApplication::translate("kest-config", "no model \"%1\"; the models are %2")
                .arg(Echoed(modelName), Labels(DeviceModels)));
    if (!layoutName.isEmpty() && layout < 0)
        command.Fault(
            QCoreApplication::translate(
                "kest-config", "no controller configuration \"%1\"; the configurations are %2")
                .arg(Echoed(layoutName), Labels(ControllerLayouts)));
    const QString file = p.value(QStringLiteral("output"));
    if (p.isSet(QStringLiteral("force")) && !p.isSet(QStringLiteral("output")))
        command.Fault(QCoreApplication::translate("kest-config", "--force goes with -o FILE"));
    // Checked here and not at the rename, so a file made meanwhile is
    // replaced: the same race as any shell's noclobber.
    if (!p.isSet(QStringLiteral("force")) && !file.isEmpty() && QFileInfo(file).exists())
        command.Fault(QCoreApplication::translate("kest-config", "%1 exists; --force replaces it")
                          .arg(Echoed(file)));
    // Past this point model and layout are both valid indexes, since a missing or unknown name has
    // added a fault. SelectPreset therefore does not get -1.
    if (command.HasFaults())
        return command.UsageErrors();

    ConfigurationModel configuration;
    configuration.InitConfigurationModel();
    configuration.SelectPreset(model, layout);
    // The Site is taken from the model only after the preset has been selected, as it would
    // otherwise lack what the preset fills in. The name is set last and comes from --name alone;
    // without that option it is empty.
    Site site = SiteFromModel(configuration);
    site.name = p.value(QStringLiteral("name")).toStdString();

    if (!p.isSet(QStringLiteral("output"))) {
        // Checked as a save is: never a text that would not open again.
        const SiteSave save = CheckedSiteSave(site);
        if (!save.cause.empty()) {
            Err(QCoreApplication::translate("kest-config", "Could not write the site file: %1")
                    .arg(ToQString(save.cause)));
            return Failed;
        }
        OutBytes(QByteArray::fromStdString(save.text));
        return Done;
    }
    const std::string cause = SaveSiteFile(FileSystemPath(file), site);
    if (!cause.empty()) {
        Err(QCoreApplication::translate("kest-config", "Could not save %1: %2")
                .arg(file, ToQString(cause)));
        return Failed;
    }
    return Done;
}

// Handles the files one by one: a bad one is reported and skipped, a good one is printed as text
// or JSON. The exit status covers the whole run, so it tells of a bad file even when the last one
// was valid.
int RunCheck(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Reads and checks site files as the window opens them, and prints what a "
                       "send of each would write, row by row."));
    command.parser().addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("kest-config", "Site files, one or more."),
        QStringLiteral("FILE..."));
    command.AddJsonOption(QStringLiteral(
        "Print the result and the rows as JSON; for several files, one object a line."));
    if (const int status = command.ParseKeepingFaults(); status >= 0)
        return status;
    const QStringList files = command.parser().positionalArguments();
    if (files.isEmpty())
        command.Fault(QCoreApplication::translate("kest-config", "no site file given"));
    if (command.HasFaults())
        return command.UsageErrors();
    // Counts the files named, not the ones that can be read, so the JSON layout does not depend on
    // their content. Two files of which one is bad still give one object a line.
    const bool oneLine = files.size() > 1;

    // Once a bad file has changed this it is not set back: good, bad, good prints two reports and
    // still returns BadSiteFile.
    int status = Done;
    bool printed = false;
    for (const QString& file : files) {
        QString error;
        const std::optional<Site> site = ReadSite(file, &error);
        if (!site) {
            status = BadSiteFile; // the others are still checked
            // ReadSite has already put the error on stderr, so text mode adds nothing here; with
            // --json the same text also goes into the object.
            if (command.Json())
                PrintJson(QStringLiteral("bad-site-file"), error, {{"file", file}}, oneLine);
            continue;
        }
        const ConfigurationModel model = ModelOf(*site);
        // Computed from the frames and not from the file's text, by the same calls as the routing
        // sheet's notes, so the two can be compared.
        const QString fingerprint = ToQString(FramesFingerprint(SentFrames(model)));
        if (command.Json()) {
            QJsonArray rows;
            // JSON asks for the Stored wording and the text output below for Shown, so the two may
            // differ for the same row. An empty label becomes null, which keeps the key present.
            for (const RoutingLine& row : RoutingLines(RoutingTableOf(*site, RoutingWords::Stored)))
                rows << QJsonObject{
                    {"row", ToQString(row.row)},
                    {"routing", ToQString(row.routing)},
                    {"label", row.label.empty() ? QJsonValue() : QJsonValue(ToQString(row.label))},
                };
            PrintJson(
                QStringLiteral("valid"),
                QCoreApplication::translate("kest-config", "%1 is a valid site file.").arg(file),
                {
                    {"file", file},
                    {"model", StoredName(DeviceModels.at(site->model).siteName)},
                    {"configuration",
                     StoredName(ControllerLayouts.at(site->configuration).siteName)},
                    {"name", site->name.empty() ? QJsonValue() : QJsonValue(ToQString(site->name))},
                    {"rows", rows},
                    {"frames", SendSequence::FrameCount},
                    {"fingerprint", fingerprint},
                },
                oneLine);
            continue;
        }
        // The blank line goes between reports. Bad files do not set printed, so bad, good, good
        // gives one blank line, between the last two.
        if (printed)
            Out(QString());
        printed = true;
        //: %1 is the site file, %2 its Kest model, %3 its controller configuration.
        Out(QCoreApplication::translate("kest-config", "%1: %2, %3")
                .arg(
                    file, ToQString(DeviceModels.at(site->model).label),
                    QString::fromStdString(ShownLabel(ControllerLayouts.at(site->configuration)))));
        if (!site->name.empty())
            Out(QCoreApplication::translate("kest-config", "Site: %1").arg(ToQString(site->name)));
        PrintRouting(RoutingLines(RoutingTableOf(*site, RoutingWords::Shown)));
        Out(QCoreApplication::translate("kest-config", "Frames: %1, fingerprint %2")
                .arg(SendSequence::FrameCount)
                .arg(fingerprint));
    }
    return status;
}

int RunFrames(const CommandLine& line)
{
    CommandParser command(line);
    command.parser().setApplicationDescription(QCoreApplication::translate(
        "kest-config", "Prints the 22 frames a send of the site file writes, byte for byte, "
                       "without a port."));
    command.AddFileArgument();
    command.parser().addOption(
        {QStringLiteral("format"),
         QCoreApplication::translate("kest-config",
                                     "hex: one frame a line (the default); binary: the "
                                     "bytes as a send writes them."),
         QStringLiteral("hex|binary"), QStringLiteral("hex")});
    if (const int status = command.ParseKeepingFaults(); status >= 0)
        return status;
    const QString format = command.parser().value(QStringLiteral("format"));
    // Empty where the parser found no value after it, which it has named.
    if (!format.isEmpty() && format != QLatin1String("hex") && format != QLatin1String("binary"))
        command.Fault(
            QCoreApplication::translate("kest-config", "--format is hex or binary, not '%1'")
                .arg(Echoed(format)));
    // The count is checked here so that a wrong number of files and a bad --format are reported in
    // one run.
    if (const qsizetype files = command.parser().positionalArguments().size(); files != 1)
        command.Fault(files == 0
                          ? QCoreApplication::translate("kest-config", "no site file given")
                          : QCoreApplication::translate("kest-config", "one site file at a time"));
    if (command.HasFaults())
        return command.UsageErrors();
    QString file;
    int status = Done;
    // When no site comes back, status holds the exit code to return.
    const std::optional<Site> site = command.OneSiteFile(file, status);
    if (!site)
        return status;

    const std::vector<FrameBytes> frames = SentFrames(ModelOf(*site));
    QByteArray bytes;
    // Binary output is the frames end to end with nothing between them, because a separator would
    // change the bytes; hex ends each frame with a newline. The output is gathered first and
    // written in one call.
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
