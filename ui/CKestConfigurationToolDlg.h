#pragma once

#include "AccessibleControls.h"
#include "CMscomm1.h"
#include "ConfigurationModel.h"
#include "EventLoopPause.h"
#include "MessageBoxPresenter.h"
#include "PortInventory.h"
#include "SendSequence.h"
#include "Site.h"
#include "StopSignals.h"

#include <QDialog>
#include <QIcon>
#include <QKeySequence>
#include <QUndoStack>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace kest {

class BusyLook;
class ComboBoxBinding;
class ProgressBarAdapter;
class ScreenFit;
class SiteFileCommands;

// The main window: shows the configuration's lists, routes each user pick to
// the configuration core and sends the configuration.
class CKestConfigurationToolDlg : public QDialog, public AccessibleWindow {
    Q_OBJECT

public:
    explicit CKestConfigurationToolDlg(
        QWidget* parent = nullptr,
        std::shared_ptr<const PortResolver> ports = std::make_shared<SystemPortResolver>(),
        std::shared_ptr<Pause> pause = std::make_shared<EventLoopPause>());
    ~CKestConfigurationToolDlg() override;

    [[nodiscard]] QList<QWidget*> ReadingOrder() const override { return readingOrder_; }
    void setVisible(bool visible) override;

    // Opens a site file as Open… does once the user has chosen it.
    void OpenSiteFile(const QString& path);
    // Opens an inventory in a building window of its own, as Open Building…
    // does once the user has chosen it (WindowBuilding.cpp).
    void OpenBuilding(const QString& path);
    // Whether a file is an inventory rather than a site file, by its name.
    [[nodiscard]] static bool IsInventoryFile(const QString& path);

    // What is behind a port, as the opened port list shows it beside its name.
    [[nodiscard]] static QString PortFactsEntry(const PortFacts& facts);

    // Ends the window as a logout ends the program: a send stops after the
    // frame it is writing and lets its port go, then the window closes
    // without asking anything.
    void Terminate();
    // Terminate() once one of `stops` arrives (SIGTERM, SIGHUP, SIGINT).
    void TerminateOn(const StopSignals& stops);

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
    using Handler = void (CKestConfigurationToolDlg::*)();
    struct EventEntry {
        int control;
        Handler handler;
    };
    static const std::array<EventEntry, 4 + 2 * OutputRowCount> EventTable;
    [[nodiscard]] static Handler HandlerFor(int control);

    void OnInitDialog();
    void TakeIcon();

    // The window's menu (WindowMenu.cpp).
    enum class Menu { File, Edit, Port, Help };
    struct MenuCommand {
        unsigned id;                            // a multiple of 16, as the system menu takes them
        const char* text;                       // marked for translation
        Menu menu;                              // where the menu bar shows it
        QKeyCombination keys;                   // when no standard keys are given
        QKeyCombination otherKeys;              // a second way, where desktops differ
        QKeySequence::StandardKey standardKeys; // the platform's own, where it has them
        Handler handler;
        int group;           // in the window's own menu, in groups; -1 not there
        bool separatedInBar; // the menu bar sets it off from the command above
    };
    static const std::array<MenuCommand, 12> MenuCommands;
    [[nodiscard]] static const MenuCommand* MenuCommandFor(unsigned command);
    [[nodiscard]] static QString MenuText(const MenuCommand& command);
    // Builds the menu bar and the window's own menu; returns the bar's height.
    int AddMenuCommands();
    void ShowSite();
    void UpdateTitle();
    void NameForScreenReaders(const QHash<int, QWidget*>& controls);
    void OnSysCommand(unsigned command);
    void OnAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnOpenBuilding();
    // Each building window marks the rows of the site file open here while
    // it holds unsaved changes.
    void ShowSiteStateInBuildings();
    void OnFileSave();
    void OnFileSaveAs();
    void OnSiteDetails();
    void OnExport();
    void OnFileClose();
    void OnEditUndo();
    void OnEditRedo();
    // Moves the controls below the menu bar.
    void PlaceBelow(int menuBarHeight);
    void AddSendLine();
    // The quiet line of a send's end; empty hides it.
    void ShowSendLine(const QString& text);
    // The routing, names and labels the window holds now.
    [[nodiscard]] Site CurrentSite() const;
    // One step for Undo, from the site as it last settled to what the
    // window holds now, if it moved.
    void RecordChange();
    void RestoreSite(const Site& site);
    // The send, and input and closing while it runs (WindowSend.cpp).
    void OnBnClickedSend();
    // Where a send now goes, as the send line names it.
    [[nodiscard]] QString SendTargetName() const;
    [[nodiscard]] bool IsOwnInput(QObject* watched, const QEvent* event) const;
    // While a send connects to a serial server: the Cancel button beside the
    // bar, and the input that stops the connect.
    void ShowConnectCancel(bool shown);
    [[nodiscard]] bool IsCancelInput(QObject* watched, QEvent* event);
    [[nodiscard]] bool Sending() const
    {
        return busy_ != nullptr;
    }

    // Where a send goes (WindowPorts.cpp).
    void OnCbnSelchangeComPort();
    // Asks for a serial server's port and sends there until a COM port is
    // picked again.
    void OnSerialServer();
    void ShowSendTarget();
    void SetUpPortList();
    // What is behind each port, for the opened list, as it is now.
    void ShowPortFacts();
    void FillPortMenu();
    void PickPort(int index);
    void PickServer(int index);
    void OnCbnSelchangeModel();
    void OnCbnSelchangeOutputController();
    void OnCbnSelchangeOutputZone();
    void OnCbnSelchangeControllerConfiguration();

    [[nodiscard]] SelectionList& ListFor(int control);

    QIcon WindowIcon;
    CMscomm1 SerialPort;
    ConfigurationModel configuration_;
    // Declared after the model, so they let go of its lists before it goes.
    std::vector<std::unique_ptr<ComboBoxBinding>> bindings_;
    QList<QWidget*> readingOrder_;

    QComboBox* PortList = nullptr;
    QComboBox* ModelList = nullptr;
    std::array<QComboBox*, SourceRowCount> SourceLists{};
    std::array<QComboBox*, OutputRowCount> OutputControllerLists{};
    std::array<QComboBox*, OutputRowCount> OutputZoneLists{};
    QPushButton* SendButton = nullptr;
    QComboBox* ControllerConfigurationList = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* portMenu_ = nullptr;
    QStringList servers_; // the serial servers' ports given in this run
    QLabel* sendLine_ = nullptr;
    QUndoStack undo_;
    Site settled_; // after the last change, undo or redo

    std::unique_ptr<ProgressBarAdapter> progress_;
    std::shared_ptr<Pause> pause_;
    MessageBoxPresenter messages_{this};
    std::unique_ptr<SendSequence> sequence_;
    ScreenFit* fit_ = nullptr;
    BusyLook* busy_ = nullptr; // while a send runs
    std::unique_ptr<SiteFileCommands> files_;
    bool closeRequested_ = false;
    struct TerminateRequest : StopRequest {
        bool requested = false;
        [[nodiscard]] bool Requested() const override { return requested; }
    } terminate_;
    TerminateRequest cancelConnect_; // asked by the connect's wait
    QPushButton* cancelButton_ = nullptr;
    bool iconTaken_ = false;
    QString siteShownInBuildings_; // the file the building windows were last told of
};

} // namespace kest
