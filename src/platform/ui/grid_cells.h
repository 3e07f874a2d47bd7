#pragma once

#include "platform/text/error.h"
#include "platform/ui/grid.h"

#include <QAbstractTableModel>

namespace quenmore {

/// The model behind a grid. Its own rows are the items, counted from 0.
class Grid::Cells final : public QAbstractTableModel {
public:
    struct Cell {
        QString text;
        QColor background;
    };
    struct Item {
        std::vector<Cell> cells;
        bool locked = false;
        bool placeholder = false;
    };

    explicit Cells(Grid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    Column& column(int column)
    {
        if (column < 0 || column >= columnCount())
            throw Error(QString("The grid has no column %1.").arg(column));
        return columns_[column];
    }

    Item& item(int gridRow)
    {
        if (gridRow < 1 || gridRow > rowCount())
            throw Error(QString("The grid has no row %1.").arg(gridRow));
        return items_[gridRow - 1];
    }

    Cell& cell(int gridRow, int at)
    {
        column(at);
        return item(gridRow).cells[at];
    }

    void setColumns(std::vector<Column> columns)
    {
        beginResetModel();
        columns_ = std::move(columns);
        for (Item& item : items_)
            item.cells.resize(columns_.size());
        endResetModel();
    }

    void insertItems(int first, int count)
    {
        beginInsertRows({}, first, first + count - 1);
        items_.insert(items_.begin() + first, count, Item{std::vector<Cell>(columns_.size())});
        endInsertRows();
    }

    void dropItemsFrom(int first)
    {
        beginRemoveRows({}, first, rowCount() - 1);
        items_.resize(first);
        endRemoveRows();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(items_.size());
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns_.size());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const bool editable =
            index.isValid() && columns_[index.column()].editable && !items_[index.row()].locked;
        return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Cell& cell = items_[index.row()].cells[index.column()];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::AccessibleTextRole:
            return cell.text;
        case Qt::TextAlignmentRole:
            return int(columns_[index.column()].alignment | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (cell.background.isValid())
                return cell.background;
            return flags(index).testFlag(Qt::ItemIsEditable) ? QVariant() : grid_->palette().alternateBase();
        default:
            return {};
        }
    }

    /// How scripts and assistive tools type.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable))
            return false;
        grid_->setCurrentIndex(index);
        grid_->enterText(value.toString());
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        if (role == Qt::TextAlignmentRole)
            return int(columns_[section].alignment | Qt::AlignVCenter);
        return role == Qt::DisplayRole ? columns_[section].header : QVariant();
    }

private:
    Grid* grid_;
    std::vector<Column> columns_;
    std::vector<Item> items_;
};

} // namespace quenmore
