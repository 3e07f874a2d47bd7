#pragma once

#include <QStringList>

namespace quenmore {

/// What is suspect about a result, as lines that begin with the exam's name: it is 1000 or more, above one
/// and a half times its upper limit, or below half its lower one. The limits come from a normal value such as
/// "4-10", "<5" or ">10"; any other has none.
QStringList abnormalFindings(const QString& exam, const QString& result, const QString& normalValue);

} // namespace quenmore
