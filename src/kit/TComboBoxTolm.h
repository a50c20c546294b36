#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

namespace db { class Connection; }

namespace kit {

// A combo box paired with a hidden list of values: entry i of Values() is the value of item i,
// and Value() the value of the selected item ("" with no selection). Filling the items selects
// nothing: Value() stays empty until a choice (or a loader's default). The combo belongs to its
// form; this object keeps only a guarded pointer to it.
//
// The register loaders run the statements of the registered profile (kit::perfil(): each program
// names its own tables; Sarvel's session accepts the ":ALIAS:Table" names as written); each adds
// nothing when the query returns no row or the profile has no statement.
// Notes:
// - Writing Items or Values replaces the list with a copy; keep both the same length.
// - ValuePadrao of the loaders is not used (it never was).
class TComboBoxTolm
{
public:
    explicit TComboBoxTolm(QComboBox* cxComboBox);

    QStringList Items() const;
    void setItems(const QStringList& items);
    QStringList Values() const { return m_values; }
    void setValues(const QStringList& values) { m_values = values; }
    QString Value() const;
    int IndexItem() const;
    void setIndexItem(int index);
    void Clear();

    // Months "Todos"/"%" (with OpcaoTodos), "Janeiro"/"01" ... "Dezembro"/"12"; selects the current
    // month when ItemPadrao is "Atual", else the first item.
    void CarregaMes(const QString& ItemPadrao, const QString& ValuePadrao, bool OpcaoTodos);
    // "Todos"/"%" (with OpcaoTodos), then the current year and the 30 before it, newest first.
    void CarregaAno(const QString& ItemPadrao, const QString& ValuePadrao, bool OpcaoTodos);
    // Customers by name: caption = name padded to 40 + " - " + code; "Param" selects
    // clientePadrao (the company parameter's default customer).
    void CarregaClientes(db::Connection& conexao, const QString& ItemPadrao, const QString& ValuePadrao,
                         bool OpcaoTodos, const QString& clientePadrao = QString());
    // Companies: caption = code + " " + name; "Padrao" selects empresaSessao (the session's company).
    void CarregaEmpresa(db::Connection& conexao, const QString& ItemPadrao, const QString& ValuePadrao,
                        bool OpcaoTodos, const QString& empresaSessao = QString());
    // Item families: caption = code + " " + description, "Todas"/"%" first with OpcaoTodos;
    // ItemPadrao "Todas" selects the first item, any other text the item whose value it is.
    void CarregaFamilia(db::Connection& conexao, const QString& ItemPadrao, const QString& ValuePadrao,
                        bool OpcaoTodos);

private:
    void adiciona(const QString& item, const QString& value);
    void selecionaValor(const QString& value);
    // Fills the list from `sql` (code, description a row): `todos` (value "%") first when it is
    // given and there is a row, then each row as `texto` makes it. False, with the list emptied,
    // when the program has no such statement.
    bool carregaLista(db::Connection& conexao, const QString& sql, const QString& todos,
                      const std::function<QString(const QString& codigo, const QString& descricao)>& texto);
    // Selects the item of `valor` when `peloValor`, otherwise the first item.
    void selecionaPadrao(bool peloValor, const QString& valor);

    QPointer<QComboBox> m_combo;
    QStringList m_values;
};

} // namespace kit
