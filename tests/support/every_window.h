#pragma once

#include "support/lab_fixture.h"

namespace quenmore {

/// A result to enter, and what must become of it. Each window adds its rows with
///
///     INSTANTIATE_TEST_SUITE_P(Window, EveryWindow, testing::Values(SampleEntry{...}));
///
/// and so gets the round trip and the failed-save test.
struct SampleEntry {
    struct Typed {
        QString control;
        QString text;
    };

    QString request;
    QString window;
    QString viewerTitle;
    /// What is entered, in order. It must all be there after a failed save and on reopening.
    std::vector<Typed> typed;
    /// What a first "Verify, Save && Print" sends in its transaction, without the queries.
    QStringList statements;
    /// What stands on the printed page besides the hospital and the patient. A run of blanks counts as one.
    QStringList printed;
    /// False for a window that cannot show a saved result.
    bool reopens = true;
    /// For a window that the request does not lead to by itself: opens it, and returns when it has closed.
    std::function<void(LabTest&)> openWindow;
    /// For a window that another leads to: says with `whenShown` what to do in that other one.
    std::function<void(LabTest&)> onTheWay;
    /// What follows "Verify, Save && Print" where that does not lead straight to the viewer.
    std::function<void(LabTest&)> chooseReport;
    /// The message for a failed save, with %1 for the description.
    QString failureMessage = "16|Save_Entries of Result Entry Class|Data was not saved! Error: [%1]";
};

inline void PrintTo(const SampleEntry& sample, std::ostream* out)
{
    *out << sample.window << ' ' << sample.request;
}

class EveryWindow : public LabTest, public testing::WithParamInterface<SampleEntry> {
protected:
    void openSample(Steps steps);
    void typeSample();
    void expectSampleShown();
    void expectTidyWindow();

    const SampleEntry& sample = GetParam();
};

} // namespace quenmore
