#pragma once

#include "Site.h"

#include <QUndoCommand>

#include <functional>

namespace kest {

// One step of the window's Undo: the routing, names and labels before and
// after a user's change, however many rows it touched.
class SiteChange : public QUndoCommand {
public:
    SiteChange(Site before, Site after, std::function<void(const Site&)> apply)
        : before_(std::move(before)), after_(std::move(after)), apply_(std::move(apply))
    {
    }

    void undo() override { apply_(before_); }
    void redo() override
    {
        // Pushed once the change is made; only a Redo makes it again.
        if (done_)
            apply_(after_);
        done_ = true;
    }

private:
    Site before_, after_;
    std::function<void(const Site&)> apply_;
    bool done_ = false;
};

} // namespace kest
