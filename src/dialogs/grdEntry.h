#pragma once

#include "platform/ui/grid.h"

#include <QToolButton>

#include <array>

namespace quenmore {

/// A grid whose host chooses, for each column, the kind of editor and the characters that it takes.
///
/// What is typed stays in the editor until the host answers `Change` with `storeText`. Cells, rows and the
/// current cell are read as in any `Grid`. Widths are in twips.
class grdEntry : public Grid {
public:
    enum Format { Digits = 0, UpperCase = 1, DigitsAndPoint = 2, AnyCharacter = 3 };
    enum Control { WithButton = 0, WithArrows = 1, TextOnly = 2 };

    /// A handler cancels a key or a character by setting it to 0. Keys and buttons have Qt's codes.
    /// `KeyPress` sees each character that is typed or pasted.
    struct Events {
        std::function<void(int& KeyAscii)> KeyPress;
        std::function<void()> ButtonClick, Click;
        std::function<void(int& KeyCode, int Shift)> KeyDown;
        std::function<void()> DownClick, UpClick;
        std::function<void(int Button, int Shift, float x, float y)> MouseDown;
        std::function<void()> Change, Show, EnterCell;
        std::function<void(int row, int column)> LeaveCell;
        std::function<void()> RowColChange;
        /// Names the stored setting that has changed.
        std::function<void(const QString& name)> PropertyChanged;
    } on;

    explicit grdEntry(QWidget* parent = nullptr);

    // These three take any column from 0 to 100, whether or not the grid has it yet.
    void EnableColumn(int intCol, bool blnEnable);
    void columnformat(int intCol, int dblDataformat);
    void columnControl(int intCol, int dblcontrol);

    /// Adds a row of tab-separated texts, at the end unless `Index` says where.
    void AddItem(const QString& Item, std::optional<int> Index = {});
    void Clear();

    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int count);
    int FixedRows() const { return 1; }
    /// The grid has exactly one header row; any other count is an error.
    void setFixedRows(int count);
    QString FormatString() const { return formatString_; }
    /// Headers separated by "|", each as wide as its text. A leading "<", "^" or ">" aligns the column.
    void setFormatString(const QString& format);
    int Bands() const { return 1; }
    void setRows(int count);
    void setCols(int count);
    void setTextMatrix(int Row, int col, const QString& text);
    void setRow(int row);
    void setCol(int column);
    int ColWidth(int Index) const { return columnSetup(Index).width; }
    void setColWidth(int Index, int width);
    /// 0 to 2 are left, 3 to 5 centred, 6 to 8 right.
    void ColAlignment(int col, int Alignment);
    QString Text() const { return editor()->text(); }
    void setText(const QString& text);
    int Increment() const { return increment_; }
    void setIncrement(int step);
    // Colours are 0xBBGGRR.
    int BackColor_TextEntry() const { return backColor_; }
    void setBackColor_TextEntry(int color);
    int ForeColor() const { return foreColor_; }
    void setForeColor(int color);

    /// The stored settings. A missing one takes its default.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    /// Copies the editor's text into the current cell, as part of the entry under way.
    void storeText() { Grid::editorChanged(Text()); }

protected:
    /// The keyboard has brought the focus here. By default the entry starts again in the first row.
    virtual void focusReceived();

    bool navigate(QKeyEvent& key) override;
    void cellLeft() override;
    void cellEntered() override;
    void editorChanged(const QString& text) override;
    void placeEditor(const QRect& cell) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Editing {
        bool enabled = false;
        int format = Digits;
        int control = WithButton;
    };

    Editing& editing(int column);
    Editing currentEditing() const;
    QToolButton* editorButton(const QString& name, Qt::ArrowType arrow, std::function<void()> onClick);
    void enterCell(int row, int column);
    void moveOnWithEnter();
    QString admitted(const QString& typed);
    bool filterTyping(const QString& typed);
    void stepValue(int direction);
    void paintEditor();

    std::array<Editing, 101> editing_;
    QToolButton* cmdEntry;
    QToolButton* cmdUp;
    QToolButton* cmdDown;
    QPersistentModelIndex entered_;
    QString formatString_;
    int fixedCols_ = 1;
    int increment_ = 1;
    int backColor_ = 0x5428EC;
    int foreColor_ = 0xFFFFFF;
};

} // namespace quenmore
