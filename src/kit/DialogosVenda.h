#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace db {
class DataSet;
}

namespace kit {

// A city chosen in a program's city registration (selection mode).
struct CidadeDialogo
{
    QString cidade;
    QString uf;
};

// What the shared sale dialogs (TFDados_Cliente, TfrmDadosCartao, TfrmVencimentos) need of the
// program that shows them: its data sets, their column names and its city picker. Each program
// registers one at start (defineDialogosVenda); the kit links neither program.
//
// The data-set getters are asked each time a dialog opens, so that a data module created after
// the registration is found; a null getter or a null answer leaves that part of the dialog empty.
struct DialogosVenda
{
    // The sale or order header (in edit state while the screen holds it) and its instalments.
    std::function<db::DataSet*()> cabecalho;
    std::function<db::DataSet*()> parcelas;
    // The cities register (list of the client dialog) and the cards register (card dialog).
    std::function<db::DataSet*()> cidades;
    std::function<db::DataSet*()> cartoes;
    // The program's city registration in selection mode: the city chosen, or nothing.
    std::function<std::optional<CidadeDialogo>(QWidget* parent)> escolheCidade;

    // Client dialog: the header columns of each field.
    QString colNomeFantasia, colCgc, colTelefone, colRazaoSocial, colEndereco, colCep, colBairro, colCidade, colUf;
    // The cities register's columns.
    QString cidadesCidade, cidadesUf;
    // The cancel question.
    QString textoIgnorar;

    // Card dialog: the cards register's name column, the instalments' card column (the combo is
    // bound to the current instalment's card), the list's caption and whether the card number is
    // asked.
    QString cartoesNome;
    QString colCartaoParcela;
    QString legendaCartao;
    bool numeroCartaoVisivel = false;

    // Due-dates view: the grid's columns (column, caption), the header amounts (caption, column),
    // the discount rate and value, condition, form, count, composition and note observation (an
    // empty name leaves the field out) and whether a "Fechar" button is shown.
    QList<QPair<QString, QString>> colunasParcelas;
    QList<QPair<QString, QString>> valoresCabecalho;
    QString colTaxaDesconto, colValorDesconto, colDescricaoCondicao, colFormaPagamento, colNumeroParcelas,
        colComposicaoDias, colObservacao;
    bool botaoFechar = false;

    // Names the columns both programs' sale headers, cities and cards registers share (the client
    // fields, the cities' city and UF, the card name, the discount, condition, form, count and
    // composition) from the firm's names, spelt by `nome` as the program's tables spell them.
    void defineColunas(const std::function<QString(const QString&)>& nome);
};

// Registers the running program's dialogs' plug-in (a copy).
void defineDialogosVenda(const DialogosVenda& dialogos);
const DialogosVenda& dialogosVenda();

} // namespace kit
