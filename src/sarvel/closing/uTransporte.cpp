/*
 * Edits the transport part of the sale header directly in its fields, and works out the freight in
 * a one-row memory table that is copied to the header when the dialog closes. On each show,
 * FormShow looks up the client's distance band and fills the memory row from it and from the
 * header. While the dialog is open, leaving "% Aplicar" recomputes the freight, and header
 * field-change handlers copy carrier and vehicle details from the lookup tables. done() runs
 * FormClose once per show: it flushes the editors, posts the memory row, locks the header if it is
 * not being edited, then stores the freight or reports why it could not.
 */
#include "sarvel/closing/uTransporte.h"

#include "sarvel/closing/CalculoNotaValores.h"
#include "sarvel/closing/uConsultaVeiculo.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"

#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/ModalRunner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

// Each call reads DM_Cupom afresh; every handler below works on this header.
db::Table& cabecalho()
{
    return *DM_Cupom->FaturaC;
}

QString str(const db::DataSet& t, const QString& campo)
{
    return t.fieldByName(campo).asString();
}

// Both markers count as "in the note". Any other value, including empty, counts as not included.
// FormClose itself writes "+" or ":".
bool freteNaNota(const QString& marca)
{
    return marca == u"+"_s || marca == u"S"_s;
}

void abre(db::Table* t)
{
    if (!t->isActive()) {
        t->open();
    }
}

} // namespace

TFreteCliente FreteDoCliente(const QString& cliente)
{
    TFreteCliente f;
    {
        TDados destinat(TPathDirBDE::N_CADASTRO,
                        u"SELECT DESTINAT.\"Km Frete\", DESTINAT.\"Taxa_Desconto Permitido\" "
                        u"FROM \":N_CADASTRO:DESTINAT\" DESTINAT WHERE (DESTINAT.\"Codigo\" = :pCodigo)"_s,
                        {{u"pCodigo"_s, cliente}});
        db::Query& q = destinat.GetDados();
        // A client without a row keeps Km 0, so the band search below only finds bands starting at
        // 0 or below.
        if (q.isActive() && !q.isEmpty()) {
            f.Km = q.field(0).asFloat();
        }
    }
    // The row of the distance band the client falls in: the greatest start not above it.
    TDados tabela(TPathDirBDE::N_VENDAS,
                  u"SELECT TABFRETE.\"Valor Minimo\", TABFRETE.\"Taxa\", TABFRETE.\"KM INICIAL\" "
                  u"FROM \":N_VENDAS:TABFRETE\" TABFRETE WHERE (TABFRETE.\"KM INICIAL\" <= :pKm) "
                  u"ORDER BY TABFRETE.\"KM INICIAL\" DESC"_s,
                  {{u"pKm"_s, f.Km}});
    db::Query& q = tabela.GetDados();
    // With bands starting at 0, 50 and 100 and Km 70, the query returns the 50 and 0 rows in that
    // order, and first() takes the 50 row. Indices 0 and 1 follow the SELECT order, "Valor Minimo"
    // then "Taxa"; "KM INICIAL" only orders the rows.
    if (q.isActive() && !q.isEmpty()) {
        q.first();
        f.Minimo = q.field(0).asCurrency();
        f.Taxa = q.field(1).asFloat();
    }
    return f;
}

Currency FreteAplicado(Currency notaSemFrete, double taxa, Currency minimo)
{
    return FretePercentual(notaSemFrete, taxa, minimo);
}

// The memory table is owned by the dialog and is only defined here; FormShow creates its storage
// on each show.
TfrmTransporte::TfrmTransporte(QWidget* parent) : QDialog(parent), m_frete(std::make_unique<db::MemTable>(u"cdsFrete"_s))
{
    setObjectName(u"frmTransporte"_s);
    setWindowTitle(u"Transporte/Veículo/Volumes/Frete"_s);
    TDM_Cupom& dm = *DM_Cupom;
    // The three lookup sources are opened only if closed, and are left open.
    for (db::Table* t : {dm.Transpor, dm.Veiculos, dm.Cidades}) {
        abre(t);
    }
    db::Table& c = *dm.FaturaC;

    // Frete_Incluso_na_Nota is one character and holds "S" or "N". The others mirror the header's
    // freight values, so they can be edited without touching the header until close.
    m_frete->addField(u"Frete_Incluso_na_Nota"_s, db::FieldType::String, 1);
    m_frete->addField(u"Km_Frete"_s, db::FieldType::Float);
    m_frete->addField(u"Aliquota_BCFrete_Nota"_s, db::FieldType::Float);
    m_frete->addField(u"Valor_Minimo_Frete"_s, db::FieldType::Float);
    m_frete->addField(u"Valor_do_Frete"_s, db::FieldType::Float);

    // Text editors always bind to the header and upper-case their input. numero takes the data
    // set, because it serves both the header and the memory table.
    auto texto = [&](QWidget* pai, const QString& nome, const QString& campo) {
        auto* e = new ui::DBTextEdit(pai);
        e->setObjectName(nome);
        e->setDataField(&c, campo);
        e->setUpperCase(true);
        return e;
    };
    auto numero = [&](QWidget* pai, const QString& nome, db::DataSet& d, const QString& campo, ui::NumericKind tipo) {
        auto* e = new ui::DBCalcEdit(pai);
        e->setObjectName(nome);
        e->setDataField(&d, campo);
        e->setKind(tipo);
        return e;
    };
    auto rotulo = [&](QWidget* pai, const QString& nome, const QString& campo) {
        auto* l = new ui::DBLabel(pai);
        l->setObjectName(nome);
        l->setDataField(&c, campo);
        return l;
    };

    // Carrier.
    auto* gTransp = new QGroupBox(u"Transportador"_s, this);
    // Bound to the header's carrier code. Changing it fires the handler registered at the end of
    // the constructor.
    cxDBLookupComboBox1 = new ui::DBLookupComboBox(gTransp);
    cxDBLookupComboBox1->setObjectName(u"cxDBLookupComboBox1"_s);
    cxDBLookupComboBox1->setDataField(&c, u"Codigo da Transportadora"_s);
    cxDBLookupComboBox1->setListSource(dm.Transpor, u"Codigo da Transportadora"_s,
                                       u"Codigo da Transportadora;Nome Fantasia Transport"_s);
    cxDBLookupComboBox2 = new ui::DBLookupComboBox(gTransp);
    cxDBLookupComboBox2->setObjectName(u"cxDBLookupComboBox2"_s);
    cxDBLookupComboBox2->setDataField(&c, u"Cidade Transport"_s);
    cxDBLookupComboBox2->setListSource(dm.Cidades, u"Cidade"_s, u"Cidade;UF"_s);
    auto* gt = new QGridLayout(gTransp);
    gt->addWidget(new QLabel(u"Código"_s, gTransp), 0, 0);
    gt->addWidget(cxDBLookupComboBox1, 0, 1);
    gt->addWidget(rotulo(gTransp, u"cxDBLabel1"_s, u"Nome Fantasia Transport"_s), 0, 2, 1, 2);
    gt->addWidget(new QLabel(u"Razão Social"_s, gTransp), 1, 0);
    gt->addWidget(texto(gTransp, u"cxDBTextEdit1"_s, u"Razao Social Transport"_s), 1, 1, 1, 3);
    gt->addWidget(new QLabel(u"CGC"_s, gTransp), 2, 0);
    gt->addWidget(texto(gTransp, u"cxDBTextEdit2"_s, u"CGC Transport"_s), 2, 1);
    gt->addWidget(new QLabel(u"IE"_s, gTransp), 2, 2);
    gt->addWidget(texto(gTransp, u"cxDBTextEdit4"_s, u"IE Transport"_s), 2, 3);
    gt->addWidget(new QLabel(u"Endereço"_s, gTransp), 3, 0);
    gt->addWidget(texto(gTransp, u"cxDBTextEdit3"_s, u"Endereco Transport"_s), 3, 1, 1, 3);
    gt->addWidget(new QLabel(u"Bairro"_s, gTransp), 4, 0);
    gt->addWidget(texto(gTransp, u"cxDBTextEdit5"_s, u"Bairro Transport"_s), 4, 1);
    gt->addWidget(new QLabel(u"CEP"_s, gTransp), 4, 2);
    gt->addWidget(texto(gTransp, u"cxDBTextEdit6"_s, u"CEP Transport"_s), 4, 3);
    gt->addWidget(new QLabel(u"Cidade"_s, gTransp), 5, 0);
    gt->addWidget(cxDBLookupComboBox2, 5, 1, 1, 2);
    gt->addWidget(rotulo(gTransp, u"cxDBLabel2"_s, u"UF Transport"_s), 5, 3);

    // Vehicle.
    auto* gVeic = new QGroupBox(u"Veículo"_s, this);
    cxDBLookupComboBox3 = new ui::DBLookupComboBox(gVeic);
    cxDBLookupComboBox3->setObjectName(u"cxDBLookupComboBox3"_s);
    cxDBLookupComboBox3->setDataField(&c, u"Codigo do Veiculo"_s);
    cxDBLookupComboBox3->setListSource(dm.Veiculos, u"Codigo do Veiculo"_s, u"Codigo do Veiculo;Placa do Veiculo"_s);
    cxDBTextEdit7 = texto(gVeic, u"cxDBTextEdit7"_s, u"Placa do Veiculo"_s);
    // Filtered so that F1 on the plate reaches eventFilter and opens the vehicle query.
    cxDBTextEdit7->installEventFilter(this);
    cxDBComboBox1 = new QComboBox(gVeic);
    cxDBComboBox1->setObjectName(u"cxDBComboBox1"_s);
    // Each item begins with its code character, and only that character is stored: picking "2
    // Destinatário/FOB" writes "2". FormShow selects by the same prefix. While the header is not
    // being edited, a choice is shown but not stored.
    cxDBComboBox1->addItems({u"0 Sem Frete"_s, u"1 Emitente/CIF"_s, u"2 Destinatário/FOB"_s, u"3 Terceiros"_s});
    // activated fires only on user action, so FormShow's setCurrentIndex calls do not write back
    // into the header.
    connect(cxDBComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        db::Table& cab = cabecalho();
        if (cab.isEditing() && i >= 0) {
            cab.fieldByName(u"Frete por Conta"_s).setAsString(cxDBComboBox1->itemText(i).left(1));
        }
    });
    auto* gv = new QGridLayout(gVeic);
    gv->addWidget(new QLabel(u"Código"_s, gVeic), 0, 0);
    gv->addWidget(cxDBLookupComboBox3, 0, 1);
    gv->addWidget(new QLabel(u"Placa(F1)"_s, gVeic), 0, 2);
    gv->addWidget(cxDBTextEdit7, 0, 3);
    gv->addWidget(new QLabel(u"UF"_s, gVeic), 1, 0);
    gv->addWidget(texto(gVeic, u"cxDBTextEdit8"_s, u"UF Veiculo"_s), 1, 1);
    gv->addWidget(new QLabel(u"RNTC"_s, gVeic), 1, 2);
    gv->addWidget(texto(gVeic, u"cxDBTextEdit9"_s, u"RNTC Veiculo"_s), 1, 3);
    gv->addWidget(new QLabel(u"Frete por conta"_s, gVeic), 2, 0);
    gv->addWidget(cxDBComboBox1, 2, 1, 1, 3);

    // Volumes.
    auto* gVol = new QGroupBox(u"Volumes transportados"_s, this);
    auto* go = new QGridLayout(gVol);
    go->addWidget(new QLabel(u"NVol"_s, gVol), 0, 0);
    go->addWidget(numero(gVol, u"cxDBCalcEdit1"_s, c, u"Numero Ordem de Volumes"_s, ui::NumericKind::whole()), 0, 1);
    go->addWidget(new QLabel(u"Qtde"_s, gVol), 0, 2);
    go->addWidget(numero(gVol, u"cxDBCalcEdit2"_s, c, u"Numero de Volumes"_s, ui::NumericKind::whole()), 0, 3);
    go->addWidget(new QLabel(u"Espécie"_s, gVol), 1, 0);
    go->addWidget(texto(gVol, u"cxDBTextEdit10"_s, u"Especie de Volumes"_s), 1, 1);
    go->addWidget(new QLabel(u"Marca"_s, gVol), 1, 2);
    go->addWidget(texto(gVol, u"cxDBTextEdit11"_s, u"Marca dos Volumes"_s), 1, 3);
    go->addWidget(new QLabel(u"Peso Bruto"_s, gVol), 2, 0);
    go->addWidget(numero(gVol, u"cxDBCalcEdit3"_s, c, u"Peso Bruto"_s, ui::NumericKind::quantity()), 2, 1);
    go->addWidget(new QLabel(u"Peso Líquido"_s, gVol), 2, 2);
    go->addWidget(numero(gVol, u"cxDBCalcEdit4"_s, c, u"Peso Liquido"_s, ui::NumericKind::quantity()), 2, 3);

    // Freight.
    auto* gFrete = new QGroupBox(u"Calculo do Frete"_s, this);
    cbFrete_Incluso_na_Nota = new QComboBox(gFrete);
    cbFrete_Incluso_na_Nota->setObjectName(u"cbFrete_Incluso_na_Nota"_s);
    cbFrete_Incluso_na_Nota->addItems({u"Sim"_s, u"Não"_s});
    // "Sim" stores "S" and "Não" stores "N", and only while the memory row is pending.
    connect(cbFrete_Incluso_na_Nota, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (m_frete->isEditing() && i >= 0) {
            m_frete->fieldByName(u"Frete_Incluso_na_Nota"_s).setAsString(cbFrete_Incluso_na_Nota->itemText(i).left(1));
        }
    });
    edtKm_Frete = numero(gFrete, u"edtKm_Frete"_s, *m_frete, u"Km_Frete"_s, ui::NumericKind::quantity());
    edtAliquota_BCFrete_Nota = numero(gFrete, u"edtAliquota_BCFrete_Nota"_s, *m_frete, u"Aliquota_BCFrete_Nota"_s, ui::NumericKind::rate());
    edtValor_Minimo_Frete = numero(gFrete, u"edtValor_Minimo_Frete"_s, *m_frete, u"Valor_Minimo_Frete"_s, ui::NumericKind::money());
    edtValor_do_Frete = numero(gFrete, u"edtValor_do_Frete"_s, *m_frete, u"Valor_do_Frete"_s, ui::NumericKind::money());
    // Distance and minimum come from the freight table and are shown read-only; only the rate and
    // the freight value can be typed.
    for (ui::DBCalcEdit* e : {edtKm_Frete, edtValor_Minimo_Frete}) {
        e->setEnabled(false);
        e->setEditorReadOnly(true);
    }
    auto* gf = new QGridLayout(gFrete);
    gf->addWidget(new QLabel(u"Soma na Nota"_s, gFrete), 0, 0);
    gf->addWidget(cbFrete_Incluso_na_Nota, 0, 1);
    gf->addWidget(new QLabel(u"Km Cliente"_s, gFrete), 0, 2);
    gf->addWidget(edtKm_Frete, 0, 3);
    gf->addWidget(new QLabel(u"% Aplicar"_s, gFrete), 1, 0);
    gf->addWidget(edtAliquota_BCFrete_Nota, 1, 1);
    gf->addWidget(new QLabel(u"Vr Mínimo"_s, gFrete), 1, 2);
    gf->addWidget(edtValor_Minimo_Frete, 1, 3);
    gf->addWidget(new QLabel(u"Vr Frete"_s, gFrete), 2, 0);
    gf->addWidget(edtValor_do_Frete, 2, 1);

    cxBtnCancela = new QPushButton(u"&Fechar"_s, this);
    cxBtnCancela->setObjectName(u"cxBtnCancela"_s);
    // Not auto-default, so Enter in a field does not press "&Fechar" and close the dialog.
    cxBtnCancela->setAutoDefault(false);
    connect(cxBtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cxBtnCancela);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gTransp);
    layout->addWidget(gVeic);
    layout->addWidget(gVol);
    layout->addWidget(gFrete);
    layout->addLayout(botoes);

    new ui::EnterEscNavigator(this);
    // Exit actions for the two watched widgets: the rate recomputes the freight, and the "Soma na
    // Nota" choice defaults to "N" when empty.
    m_saida = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget*) -> QWidget* {
        if (deixado == edtAliquota_BCFrete_Nota) {
            edtAliquota_BCFrete_NotaExit();
        } else if (deixado == cbFrete_Incluso_na_Nota) {
            cbFrete_Incluso_na_NotaExit();
        }
        return nullptr;
    });
    m_saida->watch(edtAliquota_BCFrete_Nota);
    m_saida->watch(cbFrete_Incluso_na_Nota);

    // The registration ids are kept so the destructor can remove these handlers from the header,
    // which outlives the dialog.
    m_idTransportadora = c.onFieldChange(u"Codigo da Transportadora"_s, [this](db::Field&) {
        cxDBLookupComboBox1PropertiesChange();
    });
    m_idVeiculo = c.onFieldChange(u"Codigo do Veiculo"_s, [this](db::Field&) { cxDBLookupComboBox3PropertiesChange(); });
}

TfrmTransporte::~TfrmTransporte()
{
    // DM_Cupom or its header may already be gone at shutdown; the handlers are removed only when
    // both still exist.
    if (DM_Cupom != nullptr && DM_Cupom->FaturaC != nullptr) {
        DM_Cupom->FaturaC->removeFieldChange(m_idTransportadora);
        DM_Cupom->FaturaC->removeFieldChange(m_idVeiculo);
    }
    // Members such as m_frete are destroyed after this body, but child widgets only later in the
    // QDialog destructor. Unbinding every data editor here keeps them from referring to the freed
    // memory table or to the header.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* e = dynamic_cast<ui::DataEditor*>(w)) {
            e->setDataField(nullptr, {});
        }
    }
}

void TfrmTransporte::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmTransporte::FormShow()
{
    db::Table& c = cabecalho();
    // Reset so that a dialog shown again writes back again on its next close.
    m_fechado = false;
    // 1-3
    const TFreteCliente f = FreteDoCliente(str(c, u"Codigo"_s));
    FKM_Frete = f.Km;
    FTaxa_Frete = f.Taxa;
    FVrMinimo_Frete = f.Minimo;
    // 4-5
    m_frete->createDataSet();
    // The appended row stays pending: the exit handlers only act while it is, and FormClose posts
    // it.
    m_frete->append();
    m_frete->fieldByName(u"Frete_Incluso_na_Nota"_s)
        .setAsString(freteNaNota(str(c, u"Frete Incluso na Nota"_s)) ? u"S"_s : u"N"_s);
    m_frete->fieldByName(u"Km_Frete"_s).setAsFloat(FKM_Frete);
    const db::Field& aliquota = c.fieldByName(u"Aliquota BCFrete Nota"_s);
    // A stored rate, even 0, is kept; only a null rate falls back to the table rate. With a null
    // rate and a table rate of 3, the row gets 3.
    m_frete->fieldByName(u"Aliquota_BCFrete_Nota"_s).setAsFloat(aliquota.isNull() ? FTaxa_Frete : aliquota.asFloat());
    m_frete->fieldByName(u"Valor_Minimo_Frete"_s).setAsFloat(FVrMinimo_Frete.toDouble());
    m_frete->fieldByName(u"Valor_do_Frete"_s).setAsFloat(c.fieldByName(u"Valor do Frete"_s).asCurrency().toDouble());
    // 6
    cbFrete_Incluso_na_Nota->setCurrentIndex(str(*m_frete, u"Frete_Incluso_na_Nota"_s) == u"S"_s ? 0 : 1);
    const QString porConta = str(c, u"Frete por Conta"_s).left(1);
    // Cleared first, so an empty or unknown "Frete por Conta" leaves no item selected. The items'
    // first characters differ, so at most one matches.
    cxDBComboBox1->setCurrentIndex(-1);
    for (int i = 0; i < cxDBComboBox1->count(); ++i) {
        if (!porConta.isEmpty() && cxDBComboBox1->itemText(i).startsWith(porConta)) {
            cxDBComboBox1->setCurrentIndex(i);
        }
    }
    cxDBLookupComboBox1->setFocus();
}

void TfrmTransporte::edtAliquota_BCFrete_NotaExit()
{
    // Pushes the typed text into the field before it is read; the field, not the editor text, is
    // used below.
    edtAliquota_BCFrete_Nota->updateRecord();
    const double taxa = m_frete->fieldByName(u"Aliquota_BCFrete_Nota"_s).asFloat();
    // A rate of 0 or below leaves the freight value as it was typed.
    if (taxa <= 0 || !m_frete->isEditing()) {
        return;
    }
    db::Table& c = cabecalho();
    // The base is the note total without the freight already in it. For a total of 1100.00 with
    // 100.00 of freight included, the base is 1000.00. At 5% that gives 50.00, or the minimum if
    // the minimum is higher, such as 80.00.
    Currency semFrete = c.fieldByName(u"Valor Nota Fiscal"_s).asCurrency();
    if (freteNaNota(str(c, u"Frete Incluso na Nota"_s))) {
        semFrete -= c.fieldByName(u"Valor do Frete"_s).asCurrency();
    }
    m_frete->fieldByName(u"Valor_do_Frete"_s).setAsFloat(FreteAplicado(semFrete, taxa, FVrMinimo_Frete).toDouble());
}

void TfrmTransporte::cbFrete_Incluso_na_NotaExit()
{
    // Leaving the choice empty counts as "N".
    if (m_frete->isEditing() && str(*m_frete, u"Frete_Incluso_na_Nota"_s).isEmpty()) {
        m_frete->fieldByName(u"Frete_Incluso_na_Nota"_s).setAsString(u"N"_s);
    }
}

void TfrmTransporte::cxDBLookupComboBox1PropertiesChange()
{
    db::Table& c = cabecalho();
    const QString codigo = str(c, u"Codigo da Transportadora"_s);
    db::Table& t = *DM_Cupom->Transpor;
    // Nothing is copied unless the header is being edited and the carrier code is found in the
    // carrier table.
    if (codigo.isEmpty() || !c.isEditing() || !t.locate(u"Codigo da Transportadora"_s, codigo)) {
        return;
    }
    // The vehicle code is copied too, and that fires the vehicle handler, so plate, UF and RNTC
    // follow the carrier's vehicle.
    for (const QString& campo :
         {u"Nome Fantasia Transport"_s, u"Razao Social Transport"_s, u"Endereco Transport"_s, u"CGC Transport"_s,
          u"Bairro Transport"_s, u"Cidade Transport"_s, u"IE Transport"_s, u"CEP Transport"_s, u"UF Transport"_s,
          u"Codigo do Veiculo"_s}) {
        c.fieldByName(campo).setValue(t.fieldValue(campo));
    }
}

void TfrmTransporte::cxDBLookupComboBox3PropertiesChange()
{
    db::Table& c = cabecalho();
    const QString codigo = str(c, u"Codigo do Veiculo"_s);
    db::Table& v = *DM_Cupom->Veiculos;
    if (codigo.isEmpty() || !c.isEditing() || !v.locate(u"Codigo do Veiculo"_s, codigo)) {
        return;
    }
    for (const QString& campo : {u"Placa do Veiculo"_s, u"UF Veiculo"_s, u"RNTC Veiculo"_s}) {
        c.fieldByName(campo).setValue(v.fieldValue(campo));
    }
}

void TfrmTransporte::ConsultaVeiculo()
{
    // A local dialog; FCodigo is read from it after it closes.
    TfrmConsultaVeiculo consulta;
    // A vehicle chosen while the header is not being edited is dropped.
    if (ui::ModalRunner::exec(consulta) == QDialog::Accepted && cabecalho().isEditing()) {
        // The chosen vehicle's plate, state and RNTC follow its code (the field's handler).
        cabecalho().fieldByName(u"Codigo do Veiculo"_s).setAsString(consulta.FCodigo);
    }
    cxDBTextEdit7->setFocus();
}

bool TfrmTransporte::eventFilter(QObject* watched, QEvent* event)
{
    // F1 on the plate is consumed; every other event goes on to the default handling.
    if (watched == cxDBTextEdit7 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        ConsultaVeiculo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmTransporte::FormClose()
{
    // Runs at most once per show; FormShow clears the flag.
    if (m_fechado) {
        return;
    }
    m_fechado = true;
    // Editors are flushed first. If the focus still sits on a watched widget, its exit action runs
    // now, so a rate typed but not yet left still recomputes the freight.
    ui::updateRecord(this);
    if (m_saida->isWatched(focusWidget())) {
        m_saida->run(focusWidget());
    }
    // 1
    if (m_frete->isEditing()) {
        m_frete->post();
    }
    // 2
    db::Table& c = cabecalho();
    if (!c.isEditing()) {
        // The lock may fail, so the edit state is tested again rather than assumed.
        DM_Cupom->LockRecord(c, TTipoNaveg::tnEditar, true);
    }
    if (!c.isEditing()) {
        // The header is held elsewhere: the freight typed here is not stored, and the clerk is
        // told so instead of finding it gone.
        QString texto = u"O frete não foi gravado na venda "_s + str(c, u"Numero da OF"_s) + u"."_s;
        if (DM_Cupom->FalhaLockRecord == db::ErrorKind::RecordLocked) {
            texto += u"\r\nA venda está em uso por outra estação."_s;
        }
        kit::TMensagens::MSG_Erro(texto);
    } else {
        // "Sim" with 50.00 stores "+", the rate and 50.00. "Sim" with 0, or "Não", stores ":" with
        // rate 0 and value 0.
        const double valor = m_frete->fieldByName(u"Valor_do_Frete"_s).asFloat();
        if (str(*m_frete, u"Frete_Incluso_na_Nota"_s) == u"S"_s && valor > 0) {
            c.fieldByName(u"Frete Incluso na Nota"_s).setAsString(u"+"_s);
            c.fieldByName(u"Aliquota BCFrete Nota"_s).setAsFloat(m_frete->fieldByName(u"Aliquota_BCFrete_Nota"_s).asFloat());
            c.fieldByName(u"Valor do Frete"_s).setAsCurrency(Currency(valor));
        } else {
            c.fieldByName(u"Frete Incluso na Nota"_s).setAsString(u":"_s);
            c.fieldByName(u"Aliquota BCFrete Nota"_s).setAsFloat(0);
            c.fieldByName(u"Valor do Frete"_s).setAsCurrency(Currency());
        }
    }
    // 3
    m_frete->emptyDataSet();
    m_frete->close();
}

void TfrmTransporte::done(int resultado)
{
    // Every way of closing passes through done (accept, reject, Esc, the window's close), so the
    // freight is always written back, before the dialog hides.
    FormClose();
    QDialog::done(resultado);
}

} // namespace sarvel
