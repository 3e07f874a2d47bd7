#pragma once

#include <QString>

#include <stdexcept>

namespace quenmore {

/// A failure of the component. The description is written for the person at the screen.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description) : std::runtime_error(description.toStdString()) {}
};

} // namespace quenmore
