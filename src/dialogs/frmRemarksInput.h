#pragma once

#include "platform/ui/pickers.h"
#include "platform/ui/window.h"

namespace quenmore {

/// Edits the saved-result header of the shared state without an entry window. Open it with `showCentred`;
/// then `blnRemarksCancelled` tells which button closed it.
class frmRemarksInput : public Window {
public:
    frmRemarksInput();

private:
    void load();
    void searchMedTech();
    void finish();
    void back();

    DateTimePickers* const reported;
    DateTimePickers* const submitted;
    DateTimePickers* const finished;
    DateTimePickers* const lra;
    QLineEdit* const txtMedTech = textBox("txtMedTech", "Med. Tech.");
    QLineEdit* const txtAccNum = textBox("txtAccNum", "Accession Number");
    QLineEdit* const txtMethod = textBox("txtMethod", "Method");
    QPlainTextEdit* const txtRemarks = multiLineBox("txtRemarks", "Remarks");
};

} // namespace quenmore
