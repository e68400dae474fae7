#include "CKestConfigurationToolDlg.h"

#include "BuildingWindow.h"
#include "RunOnlySettings.h"
#include "SiteFileCommands.h"

#include <QFileDialog>
#include <QFileInfo>

// The buildings the main window opens: each inventory in a window of its
// own, whose rows the main window edits one site at a time.
namespace kest {

bool CKestConfigurationToolDlg::IsInventoryFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
}

void CKestConfigurationToolDlg::OnOpenBuilding()
{
    KeepSettingsForThisRunOnly();
    const QString folder = files_->Document().HasFile()
                               ? QFileInfo(files_->Document().Path()).absolutePath()
                               : QString();
    QFileDialog dialog(this, tr("Open Building"), folder, tr("Inventories (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenBuilding(dialog.selectedFiles().constFirst());
}

void CKestConfigurationToolDlg::OpenBuilding(const QString& path)
{
    // A child of this window, which is modal, so that it takes input too.
    auto* building = new BuildingWindow(this);
    if (!building->Open(path)) {
        delete building;
        return;
    }
    building->SetSiteEditor([this](const QString& site) {
        if (Sending())
            return;
        if (QFileInfo(files_->Document().Path()) != QFileInfo(site))
            OpenSiteFile(site);
        raise();
        activateWindow();
    });
    building->show();
    siteShownInBuildings_.clear();
    ShowSiteStateInBuildings();
}

void CKestConfigurationToolDlg::ShowSiteStateInBuildings()
{
    const SiteDocument& document = files_->Document();
    const QList<BuildingWindow*> buildings =
        findChildren<BuildingWindow*>(Qt::FindDirectChildrenOnly);
    for (BuildingWindow* building : buildings) {
        if (!siteShownInBuildings_.isEmpty() && siteShownInBuildings_ != document.Path())
            building->ShowUnsaved(siteShownInBuildings_, false);
        if (document.HasFile())
            building->ShowUnsaved(document.Path(), document.IsModified(configuration_));
    }
    siteShownInBuildings_ = document.Path();
}

} // namespace kest
