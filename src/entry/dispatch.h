#pragma once

#include <QString>

#include <memory>

namespace quenmore {

class EntryWindow;

struct WindowKind {
    const char* name;
    std::unique_ptr<EntryWindow> (*create)();
};

/// The window for an exam's two format codes, which are compared exactly. Null if the exam is not formatted.
const WindowKind* windowFor(const QString& formType, const QString& valueType);

} // namespace quenmore
