#include "sarvel/core/UPesquisaCliente.h"

#include "platform/ui/DBGrid.h"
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
    cxGrid->setColumnCaption(u"Codigo"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"Nome Fantasia EmitDest"_s, u"Nome Fantasia"_s);
    cxGrid->setColumnCaption(u"Razao Social"_s, u"Razão Social"_s);
    cxGrid->setColumnCaption(u"CGC"_s, u"CNPJ / CPF"_s);
}

TfrmPesquisaRepresentantes::TfrmPesquisaRepresentantes(QWidget* parent, db::Query* consulta)
    : kit::TfrmPesquisaModelo(parent, consulta)
{
    setObjectName(u"frmPesquisaRepresentantes"_s);
    const QString colunas = u"select Represen.\"Codigo do Representante\", Represen.\"Nome Fantasia Represent\" "
                            "from \":N_CADASTRO:Represen\" Represen "_s;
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
    SetParametros({{u"pCodEmpresa"_s, Param.Codigo_Empresa}});
    cxGrid->setColumnCaption(u"Codigo do Representante"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"Nome Fantasia Represent"_s, u"Nome"_s);
}

} // namespace sarvel
