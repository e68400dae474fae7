// The least a program can do to show the tool's window: the same kinds and
// counts of controls at the same places, with the same entries, and nothing
// else (no bindings, icon, accessibility or port lookup), below a menu bar
// with as many menus and commands as the tool's.

#include "ConfigurationModel.h"
#include "DialogLayout.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kest::ConfigurationModel model;
    model.InitConfigurationModel();
    std::vector<const kest::SelectionList*> lists{&model.portList, &model.modelList};
    for (const auto& row : model.outputRows)
        lists.insert(lists.end(), {&row.controller, &row.zone});
    for (const auto& row : model.sourceRows)
        lists.push_back(&row.input);
    lists.push_back(&model.controllerConfigurationList);

    QDialog dialog;
    const auto text = [](std::string_view t) {
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    };
    dialog.setWindowTitle(text(kest::layout::MainDialog.caption));
    std::size_t next = 0;
    using kest::layout::Kind;
    for (const kest::layout::Control& c : kest::layout::MainDialog.controls) {
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::GroupBox:
            w = new QGroupBox(text(c.text), &dialog);
            break;
        case Kind::Label:
        case Kind::Icon:
            w = new QLabel(text(c.text), &dialog);
            break;
        case Kind::DropDownList: {
            auto* box = new QComboBox(&dialog);
            for (const std::wstring& entry : lists.at(next++)->Entries())
                box->addItem(QString::fromStdWString(entry));
            w = box;
            break;
        }
        case Kind::PushButton:
        case Kind::DefaultPushButton:
            w = new QPushButton(text(c.text), &dialog);
            break;
        case Kind::ProgressBar:
            w = new QProgressBar(&dialog);
            w->hide();
            break;
        case Kind::SerialControl:
            continue;
        }
        w->setGeometry(c.x * 2, c.y * 2, c.width * 2,
                       c.kind == Kind::DropDownList ? 24 : c.height * 2);
    }
    // The menu bar with the window's four menus and its commands' count,
    // keys and separators, the controls below it.
    auto* bar = new QMenuBar(&dialog);
    const struct {
        const char* title;
        int commands;
        int separators;
    } menus[] = {{"&File", 7, 2}, {"&Edit", 2, 0}, {"&Port", 1, 1}, {"&Help", 1, 0}};
    int key = Qt::Key_A;
    for (const auto& m : menus) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(m.title));
        for (int i = 0; i < m.commands; ++i) {
            auto* action = new QAction(QStringLiteral("&Command %1...").arg(i), &dialog);
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key++)));
            menu->addAction(action);
        }
        for (int i = 0; i < m.separators; ++i)
            menu->addSeparator();
    }
    const int barHeight = bar->sizeHint().height();
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != bar)
            w->move(w->pos() + QPoint(0, barHeight));
    }
    bar->setGeometry(0, 0, kest::layout::MainDialog.width * 2, barHeight);
    dialog.setFixedSize(kest::layout::MainDialog.width * 2,
                        kest::layout::MainDialog.height * 2 + barHeight);
    dialog.show();
    return app.exec();
}
