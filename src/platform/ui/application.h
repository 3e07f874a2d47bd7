#pragma once

namespace quenmore {

/// Makes the QApplication if the host has none. Fails, where Qt would abort, if there is no display.
void requireApplication();

} // namespace quenmore
