#pragma once

#include "platform/db/Connection.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db { class Query; }

namespace kit {

class TfrmLocaliza;

// The prefix search of the search windows: loads every row of the general query (CmdTodos) or
// narrows it to the rows whose upper-cased column starts with the typed value.
//
// The search statement is CmdSelect + CmdWhere + the column (inside double quotes where the
// program's profile says so) + ") Like :pVrPesquisa) " + CmdOrderBy: the heir's CmdWhere ends
// with the opening of the upper-casing of the column. The typed value goes in as a bound
// parameter, upper-cased with "%" appended; it never becomes part of the text, so an apostrophe
// or any other character is only looked for. The heir's own parameters (setParametros) are bound
// to both statements. On an engine whose indexes serve a prefix search only through STARTING
// WITH (EngineTraits::prefixSearchNeedsStartingWith), the statement also asks for the upper-cased
// column to start with the value up to its first "%" or "_" (":pPrefixoPesquisa", bound too):
// the same rows, found through the index on the upper-cased column.
//
// Contract:
// - Localiza with no column chosen takes CampoPadrao / TituloCampoPadrao; with an empty value it
//   does nothing and answers false (the rows on screen stay).
// - The column must be one of the columns that the last load of every row answered (the grid's
//   columns); another name is refused with a DbError and the query is left as it was.
// - Failures of the engine come out as DbError; the search window shows them.
//
// Ownership: the object owns its dialog TfrmLocaliza (created with it, freed with it); the query
// is the program's general query (GatewayCadastro) unless setConsulta names another, not owned.
class TLocaliza
{
public:
    TLocaliza();
    ~TLocaliza();
    TLocaliza(const TLocaliza&) = delete;
    TLocaliza& operator=(const TLocaliza&) = delete;

    QString Campo() const { return FCampo; }
    void SetCampo(const QString& valor) { FCampo = valor; }
    QString TituloCampo() const { return FTituloCampo; }
    void SetTituloCampo(const QString& valor);
    QString CmdOrderBy() const { return FCmdOrderBy; }
    void SetCmdOrderBy(const QString& valor) { FCmdOrderBy = valor; }
    QString CmdWhere() const { return FCmdWhere; }
    void SetCmdWhere(const QString& valor) { FCmdWhere = valor; }
    QString CmdSelect() const { return FCmdSelect; }
    void SetCmdSelect(const QString& valor) { FCmdSelect = valor; }
    QString CmdTodos() const { return FCmdTodos; }
    void SetCmdTodos(const QString& valor) { FCmdTodos = valor; }
    QString VrPesquisa() const { return FVrPesquisa; }
    void SetVrPesquisa(const QString& valor) { FVrPesquisa = valor; }
    QString CampoPadrao() const { return FCampoPadrao; }
    void SetCampoPadrao(const QString& valor) { FCampoPadrao = valor; }
    QString TituloCampoPadrao() const { return FTituloCampoPadrao; }
    void SetTituloCampoPadrao(const QString& valor) { FTituloCampoPadrao = valor; }

    // Values of the heir's own named parameters (the company code of a representatives' search).
    void SetParametros(const db::Params& parametros) { FParametros = parametros; }
    const db::Params& Parametros() const { return FParametros; }
    // The query searched; the program's general query when never set.
    void SetConsulta(db::Query* consulta) { FConsulta = consulta; }
    db::Query* Consulta() const;

    // Replaces the query's statement by CmdTodos and opens it.
    void ExibirTodos();
    // The prefix search; answers whether it ran.
    bool Localiza();
    // Shows the search dialog modally (through the modal seam); answers its result.
    int MostraForm();
    TfrmLocaliza* Dialogo() const { return FDialogo; }

    // The statement of a search on the current column (as Localiza writes it).
    QString ComandoPesquisa() const;

private:
    void abre(const QString& sql);
    // The typed value upper-cased, up to its first "%" or "_".
    QString prefixo() const;

    QString FCampo, FTituloCampo, FCmdOrderBy, FCmdWhere, FCmdSelect, FCmdTodos, FVrPesquisa, FCampoPadrao,
        FTituloCampoPadrao;
    db::Params FParametros;
    db::Query* FConsulta = nullptr;
    QStringList FColunas;
    QPointer<TfrmLocaliza> FDialogo;
};

// The search object's own dialog, "Pesquisar": the field's title, the value edit and &OK /
// &Cancelar. Every key released in the edit searches; OK (or Enter) closes with Accepted when the
// query has a current row, otherwise with Rejected; Cancelar or Esc closes with Rejected.
class TfrmLocaliza : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLocaliza(TLocaliza& localiza, QWidget* parent = nullptr);

    QLabel* cxLbCampoPesquisa = nullptr;
    QLineEdit* cxeditVrPesquisa = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void confirma();

    TLocaliza& m_localiza;
};

} // namespace kit
