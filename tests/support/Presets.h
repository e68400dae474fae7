#pragma once

// The window's presets: the model as choosing a device model and a
// controller configuration leaves it, and a data row for every such pair.

#include "ConfigurationModel.h"
#include "ControllerLayout.h"
#include "DeviceModel.h"

#include <QString>
#include <QTest>

#include <string>

inline kest::ConfigurationModel Preset(int model, int layout)
{
    kest::ConfigurationModel m;
    m.InitConfigurationModel();
    m.SelectPreset(model, layout);
    return m;
}

// Columns deviceModel, layout and edited: every pair, as the layout leaves
// it and with user edits.
inline void AddEveryPresetRow()
{
    QTest::addColumn<int>("deviceModel");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("edited");
    for (int m = 0; m < int(kest::DeviceModels.size()); ++m) {
        for (int l = 0; l < int(kest::ControllerLayouts.size()); ++l) {
            const QString name =
                QString::fromStdWString(std::wstring(kest::DeviceModels[m].label)) + ", " +
                QString::fromUtf8(kest::ControllerLayouts[l].label);
            QTest::newRow(qPrintable(name)) << m << l << false;
            QTest::newRow(qPrintable(name + ", edited")) << m << l << true;
        }
    }
}
