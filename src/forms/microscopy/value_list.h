#pragma once

#include "platform/db/connection.h"

#include <QComboBox>

namespace quenmore {

/// A box for a finding that is typed freely or picked from a list. A listed value is taken only when it is
/// picked: nothing completes or corrects what is typed, and a mouse wheel turning in passing changes nothing.
class ValueListBox : public QComboBox {
public:
    explicit ValueListBox(QWidget* parent = nullptr);

    /// Gives the box its list, and leaves it empty.
    void offer(const QStringList& values);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// The lists of one database procedure, read over a connection of their own to the database that the shared
/// connection opened, and only while its name still leads there. Each is fetched once.
class ValueLists {
public:
    explicit ValueLists(QString procedureName);

    QStringList of(const Value& category);

private:
    QString procedureName_;
    std::unique_ptr<Connection> connection_;
    std::vector<std::pair<Value, QStringList>> fetched_;
};

} // namespace quenmore
