#pragma once

#include "BuildingModel.h"
#include "FleetOptions.h"
#include "FleetPlan.h"
#include "FleetRun.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace kest {

// A building: the Kests of an inventory in a table, sent to all or some at
// once through the fleet's own plan, run and report, as send --inventory
// does; beside the main window, which edits one site.
class BuildingWindow : public QWidget {
    Q_OBJECT

public:
    // `sendProgram` is the command line's program, which sends to each Kest.
    explicit BuildingWindow(QWidget* parent, QString sendProgram = SendProgramBesideThis());
    ~BuildingWindow() override;

    // kest-config beside this program, as the package and the Windows folder
    // install it.
    [[nodiscard]] static QString SendProgramBesideThis();

    // Shows the inventory's Kests; a refused inventory shows nothing, and
    // its faults are said in a message. Returns whether it opened.
    bool Open(const QString& inventory);
    [[nodiscard]] QString Inventory() const { return inventory_; }
    [[nodiscard]] bool Running() const { return run_ && !run_->Ended(); }

    // Where a double-click or Enter on a row takes its site file.
    void SetSiteEditor(std::function<void(const QString& path)> edit) { edit_ = std::move(edit); }
    // The site file `path` holds unsaved changes in the editor, or none.
    void ShowUnsaved(const QString& path, bool unsaved);

signals:
    // Every send of a run has ended.
    void RunEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SendToAll();
    void SendToSelected();
    void RetryFailed();
    void Cancel();
    void SaveReport();
    void ExportRoutingSheets();
    // Plans and, once confirmed, runs the sends to the rows `only` names (all
    // when empty).
    void Send(const fleet::PortChoice& only);
    [[nodiscard]] bool Confirm(const std::vector<fleet::Target>& targets);
    void Ended(const fleet::Target& t);
    void Finished();
    void UpdateButtons();
    void UpdateTitle();
    // Said anew, so that a screen reader announces it when it appears.
    void Announce(const QString& text);
    void Tell(const QString& text);
    [[nodiscard]] QString PortText(const fleet::Target& t) const;
    [[nodiscard]] QString StartFolder() const;

    QString program_;
    QString inventory_;
    BuildingModel model_;
    QLabel* heading_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* sendAll_ = nullptr;
    QPushButton* sendSelected_ = nullptr;
    QPushButton* retry_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* saveReport_ = nullptr;
    QPushButton* sheets_ = nullptr;
    QPushButton* close_ = nullptr;

    fleet::FleetOptions options_;
    std::vector<fleet::Target> runTargets_; // the last run's, which its report holds
    std::unique_ptr<fleet::FleetRun> run_;
    QDateTime started_;
    bool cancelled_ = false;
    bool closeWhenDone_ = false;
    std::function<void(const QString&)> edit_;
};

} // namespace kest
