// Laboratory result entry. Texts are UTF-8, and one that is not is refused. A failure is thrown as a
// std::exception whose what() can be shown to the user. Use everything from one thread: the host's
// user-interface thread, if it has one.
#pragma once

#include "export.h"

#include <cstdint>
#include <string>

namespace quenmore {

/// The way into the component. It holds the database open, and only one can exist at a time.
class QUENMORE_EXPORT clsResultEntry {
public:
    clsResultEntry();
    ~clsResultEntry();
    clsResultEntry(const clsResultEntry&) = delete;
    clsResultEntry& operator=(const clsResultEntry&) = delete;

    /// Opens the window that fits the request's exam, and returns when it has closed. The position is in
    /// twips, 15 to the pixel.
    void Show_ResultEntry(const std::string& RequestNum, std::int16_t Top = 0, double Left = 0);

    // The working context. It is write-only, and holds until it is set again.

    /// Every save of a result that is already in the logbook verifies it.
    void VerifyMode(bool value);
    /// A saved result is being corrected.
    void EditMode(bool value);
    /// Handed to the procedures that list an exam's items.
    void EntryMode(std::int16_t value);
    void EmployeeCode(const std::string& value);
    void EmployeeName(const std::string& value);
    /// A clerk can save, but not verify.
    void Clerk(bool value);
    /// The analyser and the sample whose results fill the grid. These two hold for the next request only.
    void Instrument(const std::string& value);
    void SampleNum(const std::string& value);
};

enum regSQLval : int { regUser = 0, regPassword = 1, regServer = 2, regString = 3, regLabDB = 4 };

enum spNames : int { SaveToLogbook = 0 };

/// The workstation user's connection settings.
class QUENMORE_EXPORT ConnSettings {
public:
    /// For `regLabDB`, the connection string of the catalog `regSQLdb`. For the others, the setting "User",
    /// "Password", "Server" or "Database".
    std::string connStr(regSQLval regType, const std::string& regSQLdb = {}) const;
};

/// Has no members, but hosts may create it.
class clsQuery {};

} // namespace quenmore
