#pragma once

#include "forms/common/entry_window.h"

#include <QRadioButton>

namespace quenmore {

/// Lets the user pick the window for a cytology request, and closes with that window.
class frmBethesda : public EntryWindow {
public:
    frmBethesda();

private:
    void useFormat();

    QList<QRadioButton*> optChoice;
};

} // namespace quenmore
