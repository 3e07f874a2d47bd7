/*
 * Gives text boxes, multi-line boxes and combo boxes one way to be named, read and written. A
 * caption is kept in a widget property with its access-key mark, for captionOf to return, while
 * the accessible name goes without it.
 */
#include "platform/ui/controls.h"

#include "platform/text/strings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace quenmore {

QString elementName(const QString& array, int index)
{
    return QString("%1(%2)").arg(array).arg(index);
}

void identify(QWidget* control, const QString& name, const QString& caption)
{
    // Turns "&Save" into "Save" and "A && B" into "A & B", but leaves "A & B" as it is.
    static const QRegularExpression accessKeyMark("&([^ ])");
    control->setObjectName(name);
    control->setProperty("caption", caption);
    control->setAccessibleName(caption.contains('&') ? QString(caption).replace(accessKeyMark, "\\1")
                                                     : caption);
}

QString captionOf(const QWidget* control)
{
    return control->property("caption").toString();
}

QString textOf(const QWidget* box)
{
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(box)) {
        // toPlainText() would turn no-break spaces into blanks.
        return memo->document()
            ->toRawText()
            .replace(QChar::ParagraphSeparator, crlf)
            .replace(QChar::LineSeparator, crlf);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    // The cast to a reference throws std::bad_cast for a widget of any other kind.
    return dynamic_cast<const QLineEdit&>(*box).text();
}

void setText(QWidget* box, const QString& text)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return memo->setPlainText(text);

    const auto* combo = qobject_cast<QComboBox*>(box);
    // A combo box must be editable here, since it has no line edit otherwise.
    QLineEdit& line = combo ? *combo->lineEdit() : dynamic_cast<QLineEdit&>(*box);
    // QLineEdit cuts a text to its limit, so the limit grows first and stays grown: 14 characters
    // raise a limit of 10 to 14.
    if (text.size() > line.maxLength())
        line.setMaxLength(int(text.size()));
    line.setText(text);
    if (!box->hasFocus())
        line.setCursorPosition(0); // a long text shows its beginning
}

void Select_ActiveText()
{
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        line->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()))
        memo->selectAll();
}

} // namespace quenmore
