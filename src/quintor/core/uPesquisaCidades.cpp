#include "quintor/core/uPesquisaCidades.h"

#include "platform/ui/DBGrid.h"

using namespace Qt::StringLiterals;

namespace quintor {

TfrmPesquisaCidades::TfrmPesquisaCidades(QWidget* parent, db::Query* consulta)
    : kit::TfrmPesquisaModelo(parent, consulta)
{
    setObjectName(u"frmPesquisaCidades"_s);
    SetTitulo(u"Cidades"_s);
    SetCmdTodos(u"SELECT CAD_CIDADES.CIDADE, CAD_CIDADES.UF, CAD_CIDADES.PAIS, CAD_CIDADES.CODIGO_CIDADE, "
                u"CAD_CIDADES.CODIGO_UF, CAD_CIDADES.CODIGO_PAIS FROM CAD_CIDADES"_s);
    SetCampoPadrao(u"CIDADE"_s);
    SetTituloCampoPadrao(u"Cidade"_s);
    cxGrid->setColumnCaption(u"CIDADE"_s, u"Cidade"_s);
    cxGrid->setColumnCaption(u"PAIS"_s, u"País"_s);
    cxGrid->setColumnCaption(u"CODIGO_CIDADE"_s, u"Cod. Cidade"_s);
    cxGrid->setColumnCaption(u"CODIGO_UF"_s, u"Cod. UF"_s);
    cxGrid->setColumnCaption(u"CODIGO_PAIS"_s, u"Cod. Pais"_s);
}

} // namespace quintor
