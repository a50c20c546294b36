/*
 * Configures two lookup searches on the shared search form. Each constructor hands the base the
 * full statement, then the pieces from which the base builds a filtered one: the select, a where
 * piece, the order and the default column with its title. The where piece stops inside an
 * unfinished "and (Upper(" term, which the base form is left to complete. Column titles and widths
 * are applied again on each model reset and after each show.
 */
#include "sarvel/core/UPesquisaCliente.h"

#include "platform/ui/DBGrid.h"

#include <QAbstractItemModel>
#include <QTableView>
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"

using namespace Qt::StringLiterals;

namespace sarvel {

TfrmPesquisaCliente::TfrmPesquisaCliente(QWidget* parent, db::Query* consulta)
    : kit::TfrmPesquisaModelo(parent, consulta)
{
    setObjectName(u"frmPesquisaCliente"_s);
    const QString colunas = u"select Destinat.\"Codigo\", Destinat.\"Nome Fantasia EmitDest\", Destinat.\"Razao Social\", "
                            "Destinat.\"CGC\", Destinat.\"Cidade\", Destinat.\"UF\" "
                            "from \":N_CADASTRO:Destinat\" Destinat "_s;
    // Only kinds C, E and F; a row counts as active when Inativo is empty, null or 'N'.
    const QString condicao = u"where (Destinat.\"Tipo\" in ('C', 'E', 'F')) "
                             "and ((Destinat.\"Inativo\" = '') or (Destinat.\"Inativo\" is null) "
                             "or (Destinat.\"Inativo\" = 'N')) "_s;
    const QString ordem = u"order by Destinat.\"Razao Social\""_s;
    SetTitulo(u"Clientes"_s);
    SetCmdTodos(colunas + condicao + ordem);
    SetCmdSelect(colunas);
    SetCmdWhere(condicao + u"and (Upper(Destinat.\""_s);
    SetCmdOrderBy(ordem);
    SetCampoPadrao(u"Razao Social"_s);
    SetTituloCampoPadrao(u"Razão Social"_s);
    resize(980, 460);
    // Bound to the model the grid has now. Each reset, when a new result is loaded, restores the
    // titles and widths.
    connect(cxGrid->view()->model(), &QAbstractItemModel::modelReset, this, &TfrmPesquisaCliente::ajustaColunas);
}

void TfrmPesquisaCliente::showEvent(QShowEvent* event)
{
    kit::TfrmPesquisaModelo::showEvent(event);
    // Runs after the base show, so any statement the show opened already has its columns.
    ajustaColunas();
}

void TfrmPesquisaCliente::ajustaColunas()
{
    struct Coluna
    {
        QString campo, titulo;
        int largura;
    };
    // Each field gets a title and a pixel width. The widths add up to 936, which fits inside the
    // form's 980.
    for (const Coluna& c : {Coluna{u"Codigo"_s, u"Código"_s, 60}, Coluna{u"Nome Fantasia EmitDest"_s, u"Nome Fantasia"_s, 210},
                            Coluna{u"Razao Social"_s, u"Razão Social"_s, 320}, Coluna{u"CGC"_s, u"CNPJ / CPF"_s, 150},
                            Coluna{u"Cidade"_s, u"Cidade"_s, 160}, Coluna{u"UF"_s, u"UF"_s, 36}}) {
        cxGrid->setColumnCaption(c.campo, c.titulo);
        cxGrid->setColumnWidth(c.campo, c.largura);
    }
}

TfrmPesquisaRepresentantes::TfrmPesquisaRepresentantes(QWidget* parent, db::Query* consulta)
    : kit::TfrmPesquisaModelo(parent, consulta)
{
    setObjectName(u"frmPesquisaRepresentantes"_s);
    const QString colunas = u"select Represen.\"Codigo do Representante\", Represen.\"Nome Fantasia Represent\" "
                            "from \":N_CADASTRO:Represen\" Represen "_s;
    // Not const, because one installation adds a condition below. :pCodEmpresa stays a placeholder
    // in the text and is bound through SetParametros.
    QString condicao = u"where (Represen.\"Cod_Empresa\" = :pCodEmpresa) "
                       "and ((Represen.\"Inativo Represent\" <> 'S') or (Represen.\"Inativo Represent\" is null)) "_s;
    if (Sys.Codigo_Cliente == u"7324"_s) {
        condicao += u"and (Upper(Represen.\"Descricao Gerencia\") like '%VENDE%') "_s;
    }
    const QString ordem = u"order by Represen.\"Nome Fantasia Represent\""_s;
    SetTitulo(u"Representantes"_s);
    SetCmdTodos(colunas + condicao + ordem);
    SetCmdSelect(colunas);
    SetCmdWhere(condicao + u"and (Upper(Represen.\""_s);
    SetCmdOrderBy(ordem);
    SetCampoPadrao(u"Nome Fantasia Represent"_s);
    SetTituloCampoPadrao(u"Nome Fantasia"_s);
    // Binds the logged company's code to the :pCodEmpresa placeholder. The placeholder sits in
    // condicao, so both the full and the filtered statements carry it.
    SetParametros({{u"pCodEmpresa"_s, Param.Codigo_Empresa}});
    connect(cxGrid->view()->model(), &QAbstractItemModel::modelReset, this,
            &TfrmPesquisaRepresentantes::ajustaColunas);
}

void TfrmPesquisaRepresentantes::showEvent(QShowEvent* event)
{
    kit::TfrmPesquisaModelo::showEvent(event);
    ajustaColunas();
}

void TfrmPesquisaRepresentantes::ajustaColunas()
{
    // Only the two fields the select returns.
    cxGrid->setColumnCaption(u"Codigo do Representante"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"Nome Fantasia Represent"_s, u"Nome"_s);
    cxGrid->setColumnWidth(u"Codigo do Representante"_s, 70);
    cxGrid->setColumnWidth(u"Nome Fantasia Represent"_s, 300);
}

} // namespace sarvel
