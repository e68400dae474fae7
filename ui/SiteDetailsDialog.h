#pragma once

#include "Site.h"

#include <QDialog>

#include <map>
#include <utility>

class QLineEdit;

namespace kest {

// Edits a site's name and the labels of its sources, outputs and zones. The
// zones offered are those the routing uses and those already named.
class SiteDetailsDialog : public QDialog {
    Q_OBJECT

public:
    SiteDetailsDialog(QWidget* parent, const Site& site);

    // `site` as given, with the texts as edited; an emptied zone label is dropped.
    [[nodiscard]] Site Details() const;

private:
    Site site_;
    QLineEdit* name_ = nullptr;
    std::array<QLineEdit*, SourceRowCount> sources_{};
    std::array<QLineEdit*, OutputRowCount> outputs_{};
    std::map<std::pair<int, int>, QLineEdit*> zones_;
};

} // namespace kest
