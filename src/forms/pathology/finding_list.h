#pragma once

#include "forms/pathology/list_layout.h"
#include "platform/db/statement.h"
#include "platform/ui/window.h"

namespace quenmore {

/// The controls of one stored list. Unticking a box clears the options under it, which is the only way to
/// take back an option that was chosen by mistake.
class FindingList {
public:
    FindingList(Window& window, const ListLayout& layout);

    /// In the order of their positions.
    const QWidgetList& controls() const { return controls_; }
    /// The elements of a control array, or the one control of that name.
    QWidgetList named(const QString& name) const;

    /// The controls one under another, each indented under the one that it belongs to.
    QBoxLayout* outline() const;
    /// The same, with what lies under a finding in a frame of reasons that has this many columns.
    QBoxLayout* outlineWithReasons(int columns) const;

    QString encoded() const;
    /// Sets the controls position by position. False if part of the text cannot be read.
    bool show(const QString& stored);

    /// Unticks, deselects or empties each control.
    static void clear(const QWidgetList& controls);

private:
    struct Line {
        LayoutItem item;
        int next; ///< the first position that the line does not hold
    };

    Line lineAt(int position) const;
    void clearOptionsWhenUnticked(int position);

    ListLayout layout_;
    QWidgetList controls_;
};

inline void appendTo(Statement& statement, const FindingList& list)
{
    statement.add(list.encoded());
}

} // namespace quenmore
