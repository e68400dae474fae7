#pragma once

#include "SiteDocument.h"

#include <QObject>
#include <QString>

class QWidget;

namespace kest {

class ConfigurationModel;
class MessagePresenter;

// The window's file commands: open, save and export a site, over the window's
// model. Every message goes through the window's presenter; opening never
// sends and changes nothing unless the whole file is good.
class SiteFileCommands : public QObject {
    Q_OBJECT

public:
    SiteFileCommands(QWidget& window, ConfigurationModel& model, MessagePresenter& messages);

    [[nodiscard]] const SiteDocument& Document() const { return document_; }

    // The start configuration and no file, once unsaved changes are dealt with.
    void New();
    void Open();
    // Opens `path` as Open… does once the user has chosen it.
    void OpenPath(const QString& path);
    // Both return whether the site is now in a file.
    bool Save();
    bool SaveAs();
    void ExportRoutingSheet();
    // The site's name and labels, edited in a dialog.
    void EditSiteDetails();
    // Whether the window may let go of the open file: asks to save unsaved
    // changes; false when the user cancels or the save fails.
    [[nodiscard]] bool MayDiscard();

signals:
    // Another file is open, or the open one was saved.
    void DocumentChanged();

private:
    void Load(const QString& path);
    bool SaveTo(const QString& path);
    [[nodiscard]] QString AskForFile(bool save, const QString& caption, const QString& filter,
                                     const QString& suffix, const QString& suggested);
    void Show(const QString& text);
    // Where a file dialog opens: the folder of the file in use, else the last one.
    [[nodiscard]] QString StartFolder() const;

    QWidget& window_;
    ConfigurationModel& model_;
    MessagePresenter& messages_;
    SiteDocument document_;
    QString folder_; // the folder last used in this run
};

} // namespace kest
