#include "dialogs/grdEntry.h"
#include "platform/text/error.h"

namespace quenmore {
namespace {

constexpr int twipsPerCharacter = 120;

QColor colorOf(int bgr)
{
    return {bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF};
}

void changed(const grdEntry::Events& on, const QString& name)
{
    if (on.PropertyChanged)
        on.PropertyChanged(name);
}

} // namespace

grdEntry::Editing& grdEntry::editing(int column)
{
    if (column < 0 || column >= std::ssize(editing_))
        throw Error("Subscript out of range");
    return editing_[column];
}

grdEntry::Editing grdEntry::currentEditing() const
{
    const int column = currentColumn();
    return column >= 0 && column < std::ssize(editing_) ? editing_[column] : Editing();
}

void grdEntry::EnableColumn(int intCol, bool blnEnable)
{
    editing(intCol).enabled = blnEnable;
    if (intCol < columnCount())
        setEditable(intCol, blnEnable);
}

void grdEntry::columnformat(int intCol, int dblDataformat)
{
    editing(intCol).format = dblDataformat;
}

void grdEntry::columnControl(int intCol, int dblcontrol)
{
    editing(intCol).control = dblcontrol;
}

void grdEntry::AddItem(const QString& Item, std::optional<int> Index)
{
    insertRow(Index.value_or(rowCount()), Item.split('\t'));
}

void grdEntry::Clear()
{
    closeEditor();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column)
            setCell(row, column, {});
    }
}

void grdEntry::setFixedCols(int count)
{
    fixedCols_ = count;
    changed(on, "FixedCols");
}

void grdEntry::setFixedRows(int count)
{
    if (count != FixedRows())
        throw Error("The grid has exactly one header row.");
    changed(on, "FixedRows");
}

void grdEntry::setFormatString(const QString& format)
{
    const QStringList headers = format.isEmpty() ? QStringList() : format.split('|');
    if (headers.size() > columnCount())
        setCols(int(headers.size()));
    for (int column = 0; column < headers.size(); ++column) {
        QString header = headers[column];
        if (const auto mark = header.isEmpty() ? -1 : QStringView(u"<^>").indexOf(header.front());
            mark >= 0) {
            ColAlignment(column, 3 * int(mark));
            header.remove(0, 1);
        }
        setCell(0, column, header.trimmed());
        setColWidth(column, twipsPerCharacter * int(header.size()));
    }
    formatString_ = format;
    changed(on, "FormatString");
}

void grdEntry::setRows(int count)
{
    setRowCount(count);
    changed(on, "Rows");
}

void grdEntry::setCols(int count)
{
    std::vector<Column> columns;
    for (int column = 0; column < count; ++column) {
        const bool enabled = column < std::ssize(editing_) && editing_[column].enabled;
        columns.push_back(column < columnCount() ? columnSetup(column) : Column{.editable = enabled});
    }
    setColumns(std::move(columns));
    changed(on, "Cols");
}

void grdEntry::setTextMatrix(int Row, int col, const QString& text)
{
    setCell(Row, col, text);
    changed(on, "TextMatrix");
}

void grdEntry::setRow(int row)
{
    const int column = std::max(0, currentColumn());
    cell(row, column); // refuses a row outside the grid, which a move would only stop short of
    enterCell(row, column);
    changed(on, "Row");
}

void grdEntry::setCol(int column)
{
    enterCell(std::max(1, currentRow()), column);
    changed(on, "Col");
}

void grdEntry::setColWidth(int Index, int width)
{
    Column setup = columnSetup(Index);
    setup.width = width;
    setColumn(Index, setup);
    changed(on, "ColWidth");
}

void grdEntry::ColAlignment(int col, int Alignment)
{
    Column setup = columnSetup(col);
    setup.alignment = Alignment / 3 == 1   ? Qt::AlignHCenter
                      : Alignment / 3 == 2 ? Qt::AlignRight
                                           : Qt::AlignLeft;
    setColumn(col, setup);
}

void grdEntry::setText(const QString& text)
{
    if (text != Text()) {
        editor()->setText(text);
        editorChanged(text);
    }
    changed(on, "Text");
}

void grdEntry::setIncrement(int step)
{
    increment_ = step;
    changed(on, "Increment");
}

void grdEntry::setBackColor_TextEntry(int color)
{
    backColor_ = color;
    paintEditor();
    changed(on, "BkgColor_txtEntry");
}

void grdEntry::setForeColor(int color)
{
    foreColor_ = color;
    paintEditor();
    changed(on, "ForeColor");
}

void grdEntry::paintEditor()
{
    QPalette colors = editor()->palette();
    colors.setColor(QPalette::Base, colorOf(backColor_));
    colors.setColor(QPalette::Text, colorOf(foreColor_));
    editor()->setPalette(colors);
}

void grdEntry::ReadProperties(const QVariantMap& bag)
{
    setFixedCols(bag.value("FixedCols", 1).toInt());
    setFixedRows(bag.value("FixedRows", 1).toInt());
    setFormatString(bag.value("FormatString").toString());
    setRows(bag.value("Rows", 9).toInt());
    setCols(bag.value("Cols", 9).toInt());
    setColWidth(0, bag.value("ColWidth0", 0).toInt());

    // The text goes back into the cell that it was stored from.
    const int row = bag.value("Row", 1).toInt();
    const int column = bag.value("Col", 1).toInt();
    setTextMatrix(row, column, bag.value("TextMatrix0").toString());
    enterCell(row, column);

    editor()->setText(bag.value("Text").toString());
    setIncrement(bag.value("Increment", 1).toInt());
    setBackColor_TextEntry(bag.value("BkgColor_txtEntry", 0xC5EEFE).toInt());
    setForeColor(bag.value("ForeColor", 0xFFFFFF).toInt());
}

QVariantMap grdEntry::WriteProperties() const
{
    const bool hasCell = currentIndex().isValid();
    return {{"FixedCols", fixedCols_},
            {"FixedRows", FixedRows()},
            {"FormatString", formatString_},
            {"Rows", rowCount()},
            {"TextMatrix0", hasCell ? cell(currentRow(), currentColumn()) : QString()},
            {"Cols", columnCount()},
            {"Col", hasCell ? currentColumn() : 1},
            {"Row", hasCell ? currentRow() : 1},
            {"ColWidth0", ColWidth(0)},
            {"Text", Text()},
            {"Increment", increment_},
            {"BkgColor_txtEntry", backColor_},
            {"ForeColor", foreColor_}};
}

} // namespace quenmore
