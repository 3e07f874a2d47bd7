/*
 * Records statements as text, then passes them to the real connection unless they are to fail or
 * ask for the stopped clock. `step_` carries the position in a transaction from `begin` through
 * `run` to `commit` or `rollback`, and `sent` is the log that `lastSave` reads back.
 */
#include "support/spy_connection.h"

#include "platform/text/error.h"

namespace quenmore {

QString spelledOut(const Statement& statement)
{
    QStringList values;
    for (const Value& value : statement.values) {
        if (const auto* text = std::get_if<QString>(&value))
            values << '\'' + *text + '\'';
        else
            values << (std::holds_alternative<int>(value) ? QString::number(std::get<int>(value)) : "NULL");
    }
    if (statement.kind == Statement::Kind::Procedure)
        return (statement.text + ' ' + values.join(", ")).trimmed();

    // "a = ? and b = ?" splits into three pieces for two values; `value` gives an empty string
    // after the last piece.
    QString text;
    const QStringList pieces = statement.text.split('?');
    for (int index = 0; index < pieces.size(); ++index)
        text += pieces[index] + values.value(index);
    return text;
}

void SpyConnection::note(const QString& text)
{
    sent << text;
    // `begin` leaves `step_` at 2, so a `failStep` of 3 hits the second statement. Outside a
    // transaction the first test keeps the count at 0.
    const bool isFailingStep = step_ > 0 && step_++ == failStep;
    if (isFailingStep)
        onFailStep();
    if (isFailingStep || (!failText.isEmpty() && text.contains(failText)))
        throw Error(failure);
}

Rows SpyConnection::run(const Statement& statement)
{
    note(spelledOut(statement));
    if (clock && statement.text == "SELECT getdate() as serverdate")
        return {Row({"serverdate"}, {Field(isoText(*clock))})};
    Rows rows = real_->run(statement);
    afterRun(sent.back());
    return rows;
}

void SpyConnection::begin()
{
    step_ = 0;
    sent << "BEGIN";
    if (failStep == 1)
        throw Error(failure);
    real_->begin();
    step_ = 2;
}

void SpyConnection::commit()
{
    // If this throws, the real transaction is still open for `rollback`.
    note("COMMIT");
    step_ = 0;
    real_->commit();
    afterCommit();
}

void SpyConnection::rollback()
{
    sent << "ROLLBACK";
    step_ = 0;
    real_->rollback();
}

QStringList SpyConnection::lastSave() const
{
    QStringList statements;
    // Without a BEGIN, `lastIndexOf` gives -1, so `at` starts at 0 and the list stays empty.
    for (qsizetype at = sent.lastIndexOf("BEGIN") + 1; at > 0 && at < sent.size(); ++at) {
        if (sent[at] == "COMMIT" || sent[at] == "ROLLBACK")
            break;
        if (!sent[at].startsWith("select ", Qt::CaseInsensitive))
            statements << sent[at];
    }
    return statements;
}

} // namespace quenmore
