#pragma once

#include "platform/ui/window.h"

namespace quenmore {

/// What the dispatch opens. Constructing one is its loading; it serves one request.
class EntryWindow : public Window {
public:
    using Window::Window;

    /// Shows what is saved for the request, or the defaults of a new result.
    virtual void Fill_Results() {}

    /// Fills the window and shows it, at a position in twips, until it closes. A failure to fill it is
    /// thrown.
    void enterResult(int top, int left)
    {
        Fill_Results();
        showModal(top, left);
    }
};

} // namespace quenmore
