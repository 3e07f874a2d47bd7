#pragma once

#include <QLineEdit>
#include <QTableView>

#include <functional>

namespace quenmore {

/// A table of texts with one editor that lies open over the current cell, so that typing needs no extra key.
///
/// - Row 0 is the header; the items are rows 1 to `rowCount() - 1`. A cell outside the grid is an error.
/// - What is typed is in the cell at once, so a save never misses a half-finished entry.
/// - Only typing changes a cell: opening the editor, moving and scrolling never do.
///
/// The handlers and the virtual functions run `guarded` when a key or a click calls them.
class Grid : public QTableView {
public:
    struct Column {
        QString header;
        int width = 1000; ///< in twips, as a proportion of the grid's width; 0 hides the column
        bool editable = false;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    /// Starts without columns, with the header and one empty row.
    explicit Grid(QWidget* parent = nullptr);

    int columnCount() const;
    const Column& columnSetup(int column) const;
    /// Cells keep their texts, as far as their columns remain.
    void setColumns(std::vector<Column> columns);
    void setColumn(int column, const Column& setup);
    void setEditable(int column, bool editable);
    /// A locked row takes no entry in any column.
    void setRowLocked(int row, bool locked);
    bool isEditable(int row, int column) const;

    /// Counts the header. Setting it adds or drops rows at the end.
    int rowCount() const;
    void setRowCount(int count);
    void insertRow(int row, const QStringList& cells);
    /// Replaces the items. With none, the grid shows one empty row that is locked.
    void setItems(const QList<QStringList>& items);
    /// The rows that hold items, which that empty row does not.
    std::vector<int> itemRows() const;

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void setCellColor(int row, int column, const QColor& background);

    /// 0 while there is no current cell.
    int currentRow() const { return currentIndex().row() + 1; }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int row, int column);

    QLineEdit* editor() const { return editor_; }
    /// Opens the editor over the current cell if that is editable, with its text selected; else closes it.
    void openEditor();
    void closeEditor();
    /// Puts a text into the current cell as if it had been typed, which only an editable cell allows.
    void enterText(const QString& text);
    /// Ends the entry under way, if there is one. Leaving the cell or the grid does that too; a window's
    /// checks do it before the focus leaves, so that a refused entry keeps it.
    void finishEntry();

    /// After each change that the user makes to a cell.
    std::function<void(int row, int column)> onEdited;
    /// Once when an entry that changed a cell has ended, however it ended. A failure refuses the entry: it
    /// reaches the caller of `finishEntry`, and the editor, if it is still on the cell, has its text
    /// selected.
    std::function<void(int row, int column)> onEntryFinished;

protected:
    /// Sees each key before the editor does, and returns whether it dealt with it. By default the arrows move
    /// between cells and Enter goes to the next editable one.
    virtual bool navigate(QKeyEvent& key);
    /// Asked before a key or a click leaves the current cell for another.
    virtual bool mayLeaveCell() { return true; }
    virtual void cellLeft() {}
    /// Runs before the editor is placed on the new cell.
    virtual void cellEntered() {}
    /// The user changed the editor's text. By default the cell takes it.
    virtual void editorChanged(const QString& text);
    /// Lays the editor over the current cell.
    virtual void placeEditor(const QRect& cell) { editor_->setGeometry(cell); }

    /// Moves to a cell as the user would, if the current one may be left.
    void moveTo(int row, int column);
    /// Moves to the next shown column to the left (-1) or right (1), no further left than `first`. False if
    /// there is none.
    bool moveSideways(int step, int first = 0);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {} // dragging must not slip past `mayLeaveCell`
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    class Cells;

    void fitColumns();
    void moveToNextEditable();

    Cells* cells_;
    QLineEdit* editor_;
    QPersistentModelIndex unfinished_; // the cell whose entry is under way
};

} // namespace quenmore
