#include "kit/FichaDoCliente.h"

#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QList>
#include <QPair>
#include <QVariant>

namespace kit {

namespace {

// A value a blank row's editor may leave behind without anything typed: none, blanks, zero.
bool semValor(const db::Field& campo)
{
    if (campo.isNull()) {
        return true;
    }
    switch (campo.dataType()) {
    case db::FieldType::String:
    case db::FieldType::Memo:
        return campo.asString().trimmed().isEmpty();
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Float:
    case db::FieldType::Currency:
        return campo.asFloat() == 0.0;
    default:
        return false;
    }
}

} // namespace

void GravaFichaDoCliente(db::Table& tabela, const QString& campoCodigo, const QString& codigo, bool clienteGuardado,
                         const QStringList& fixos, const std::function<bool(db::Table&)>& edita)
{
    if (tabela.state() == db::DataSetState::Edit) {
        tabela.post();
        return;
    }
    if (tabela.state() != db::DataSetState::Insert) {
        return;
    }
    // What the card typed: the fields given a value since the row was appended; blanks and zeros
    // (what an editor leaves in a field passed through, or a save that failed puts back) are not
    // typed, and never overwrite what a closing wrote.
    QList<QPair<QString, QVariant>> digitados;
    for (int i = 0; i < tabela.fieldCount(); ++i) {
        const db::Field& campo = tabela.field(i);
        const QString nome = campo.fieldName();
        if (campo.kind() != db::FieldKind::Data || !tabela.isAssigned(i) || semValor(campo)
            || nome.compare(campoCodigo, Qt::CaseInsensitive) == 0 || fixos.contains(nome, Qt::CaseInsensitive)) {
            continue;
        }
        digitados.append({nome, campo.value()});
    }
    if (digitados.isEmpty()) {
        tabela.cancel();
        return;
    }
    if (clienteGuardado) {
        tabela.cancel();
        // Read again: a row appended by another station since the card was opened is seen now.
        tabela.refresh();
        if (tabela.locate(campoCodigo, QVariant(codigo))) {
            if (!edita(tabela)) {
                throw db::DbError(db::ErrorKind::RecordLocked,
                                  QStringLiteral("A ficha do cliente %1 está em uso em outra estação; tente gravar de "
                                                 "novo em instantes.")
                                      .arg(codigo));
            }
        } else {
            tabela.append();
        }
        for (const auto& [nome, valor] : std::as_const(digitados)) {
            tabela.fieldByName(nome).setValue(valor);
        }
    }
    if (tabela.fieldByName(campoCodigo).value().toString() != codigo) {
        tabela.fieldByName(campoCodigo).setValue(codigo);
    }
    tabela.post();
}

} // namespace kit
