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
    // Whether the window may let go of what it holds: asks to save work that
    // would be lost (HoldsUnkeptWork); false when the user cancels or the
    // save fails.
    [[nodiscard]] bool MayDiscard();
    // The site's name and labels, as Undo and Redo bring them back.
    void SetDetails(const Site& details);
    // The window's routing is now in the Kest.
    void MarkSent();

signals:
    // Another file is open, or the open one was saved.
    void DocumentChanged();
    // Another site is open: a new one or a file's.
    void DocumentReplaced();

private:
    void Load(const QString& path);
    bool SaveTo(const QString& path);
    [[nodiscard]] QString AskForFile(bool save, const QString& caption, const QString& filter,
                                     const QString& suffix, const QString& suggested);
    void Show(const QString& text);
    // Where a file dialog opens: the folder of the file in use, else the last one.
    [[nodiscard]] QString StartFolder() const;
    // A file as messages name it: with its folder, unless that is the current one.
    [[nodiscard]] static QString ShownPath(const QString& path);

    QWidget& window_;
    ConfigurationModel& model_;
    MessagePresenter& messages_;
    SiteDocument document_;
    QString folder_; // the folder last used in this run
};

} // namespace kest
