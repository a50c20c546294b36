#include "quintor/core/UPesquisaCliente.h"

#include "platform/ui/DBGrid.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace quintor {

TfrmPesquisaCliente::TfrmPesquisaCliente(QWidget* parent, db::Query* consulta)
    : kit::TfrmPesquisaModelo(parent, consulta)
{
    setObjectName(u"frmPesquisaCliente"_s);
    SetTitulo(u"Clientes"_s);
    QString sql = u"SELECT CAD_DESTINAT.CODIGO,CAD_DESTINAT.RAZAO_SOCIAL, CAD_DESTINAT.CGC, "
                  u"CAD_DESTINAT.NOME_FANTASIA_EMITDEST, CAD_DESTINAT.UF, CAD_DESTINAT.INATIVO FROM CAD_DESTINAT "
                  u"WHERE (CAD_DESTINAT.TIPO IN ('C','E','F')) "_s;
    db::Params parametros;
    if (!Parametros().VariosRepresentantes) {
        sql += u" AND (CAD_DESTINAT.CODIGO_DO_REPRESENTANTE = :pCODIGO_DO_REPRESENTANTE)"_s;
        parametros.insert(u"pCODIGO_DO_REPRESENTANTE"_s, Sys().Cod_Representante);
    }
    sql += u" ORDER BY CAD_DESTINAT.RAZAO_SOCIAL"_s;
    SetCmdTodos(sql);
    SetParametros(parametros);
    SetCampoPadrao(u"RAZAO_SOCIAL"_s);
    SetTituloCampoPadrao(u"Razão Social"_s);
    cxGrid->setColumnCaption(u"CODIGO"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"RAZAO_SOCIAL"_s, u"Razão Social"_s);
    cxGrid->setColumnCaption(u"CGC"_s, u"CGC / CPF"_s);
    cxGrid->setColumnCaption(u"NOME_FANTASIA_EMITDEST"_s, u"Nome Fantasia"_s);
    cxGrid->setColumnCaption(u"INATIVO"_s, u"Inativo"_s);
    cxGrid->setRowColour([](const ui::DBGrid::RowValue& linha) {
        return linha(u"INATIVO"_s).toString() == u"S"_s ? QColor(255, 89, 89) : QColor();
    });
}

} // namespace quintor
