/*
 * Edits the customer fields of the sale header through widgets bound to the columns
 * dialogosVenda() names, plus a city chooser filled from the cities dataset. showEvent keeps each
 * edited column's value in m_aoAbrir. On OK, done passes the dialog to ui::updateRecord; on any
 * other close while the header is editing, it writes the kept values back. A city picked from the
 * list or from the registration dialog reaches the header through escreveCidade. mostraCidade then
 * brings the combo and UF label back in line with the header.
 */
#include "kit/U_CPP004.h"

#include "kit/DialogosVenda.h"
#include "kit/UMensagensTolm.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/StatusPanelBar.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

// Null when the program sets no header provider.
db::DataSet* cabecalho()
{
    const DialogosVenda& d = dialogosVenda();
    return d.cabecalho ? d.cabecalho() : nullptr;
}

// The header columns this dialog edits, with unset names dropped; these are the ones kept on show
// and written back on cancel.
QStringList colunasEditadas()
{
    const DialogosVenda& d = dialogosVenda();
    QStringList colunas;
    for (const QString& c : {d.colNomeFantasia, d.colCgc, d.colTelefone, d.colRazaoSocial, d.colEndereco, d.colCep,
                             d.colBairro, d.colCidade, d.colUf}) {
        if (!c.isEmpty()) {
            colunas << c;
        }
    }
    return colunas;
}

} // namespace

TFDados_Cliente::TFDados_Cliente(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FDados_Cliente"_s);
    setWindowTitle(u"Dados do Cliente"_s);
    const DialogosVenda& d = dialogosVenda();
    db::DataSet* cab = cabecalho();

    // Both builders bind only when the header exists and has the column; an unbound editor is
    // still created, so layout and tab order never change.
    auto texto = [&](const QString& nome, const QString& coluna) {
        auto* e = new ui::DBTextEdit(this);
        e->setObjectName(nome);
        if (cab != nullptr && !coluna.isEmpty() && cab->findField(coluna) != nullptr) {
            e->setDataField(cab, coluna);
        }
        return e;
    };
    auto mascara = [&](const QString& nome, const QString& coluna, const QString& mask) {
        auto* e = new ui::DBMaskEdit(this);
        e->setObjectName(nome);
        if (!mask.isEmpty()) {
            e->setEditMask(mask);
        }
        if (cab != nullptr && !coluna.isEmpty() && cab->findField(coluna) != nullptr) {
            e->setDataField(cab, coluna);
        }
        return e;
    };
    cxDBTextEdit1 = texto(u"cxDBTextEdit1"_s, d.colNomeFantasia);
    DBEdit5 = mascara(u"DBEdit5"_s, d.colCgc, {});
    // Telephone and CEP get fixed masks; the CNPJ/CPF edit gets none, since it holds either kind
    // of number.
    cxDBMaskEdit2 = mascara(u"cxDBMaskEdit2"_s, d.colTelefone, u"(99)9999-9999"_s);
    cxDBTextEdit3 = texto(u"cxDBTextEdit3"_s, d.colRazaoSocial);
    cxDBTextEdit4 = texto(u"cxDBTextEdit4"_s, d.colEndereco);
    cxDBMaskEdit1 = mascara(u"cxDBMaskEdit1"_s, d.colCep, u"99.999-999"_s);
    cxDBTextEdit5 = texto(u"cxDBTextEdit5"_s, d.colBairro);
    // The city combo is not bound to the header; its choice reaches the header only through
    // escreveCidade.
    jvdbcb_Cidade_entrega = new QComboBox(this);
    jvdbcb_Cidade_entrega->setObjectName(u"jvdbcb_Cidade_entrega"_s);
    btn_Cidade_Entrega = new QPushButton(u"..."_s, this);
    btn_Cidade_Entrega->setObjectName(u"btn_Cidade_Entrega"_s);
    btn_Cidade_Entrega->setToolTip(u"Abre a tela de cadastro de cidades."_s);
    btn_Cidade_Entrega->setAutoDefault(false);
    cxdblbl_UF_Entrega = new QLabel(this);
    cxdblbl_UF_Entrega->setObjectName(u"cxdblbl_UF_Entrega"_s);
    cxdblbl_UF_Entrega->setMinimumWidth(30);
    Btn_Ok = new QPushButton(u"&OK"_s, this);
    Btn_Ok->setObjectName(u"Btn_Ok"_s);
    Btn_Ok->setAutoDefault(false);
    Btn_Cancela = new QPushButton(u"&Cancelar"_s, this);
    Btn_Cancela->setObjectName(u"Btn_Cancela"_s);
    Btn_Cancela->setAutoDefault(false);
    m_status = new ui::StatusPanelBar(this);
    m_status->addPanel();

    auto* grade = new QGridLayout;
    int linha = 0;
    // Each call puts a label and its widget on a new grid row, the widget spanning columns 1 to 3,
    // with the label set as its buddy.
    auto rotulo = [&](const QString& t, QWidget* w) {
        auto* l = new QLabel(t, this);
        l->setBuddy(w);
        grade->addWidget(l, linha, 0);
        grade->addWidget(w, linha, 1, 1, 3);
        ++linha;
    };
    rotulo(u"Nome Fantasia"_s, cxDBTextEdit1);
    rotulo(u"CNPJ / CPF"_s, DBEdit5);
    rotulo(u"Telefone"_s, cxDBMaskEdit2);
    rotulo(u"Razao Social / Nome"_s, cxDBTextEdit3);
    rotulo(u"Endereço"_s, cxDBTextEdit4);
    rotulo(u"CEP"_s, cxDBMaskEdit1);
    rotulo(u"Bairro"_s, cxDBTextEdit5);
    // The city row is laid out by hand: combo in column 1, button in 2, UF label in 3.
    grade->addWidget(new QLabel(u"Cidade"_s, this), linha, 0);
    grade->addWidget(jvdbcb_Cidade_entrega, linha, 1);
    grade->addWidget(btn_Cidade_Entrega, linha, 2);
    auto* uf = new QHBoxLayout;
    uf->addWidget(new QLabel(u"UF"_s, this));
    uf->addWidget(cxdblbl_UF_Entrega);
    grade->addLayout(uf, linha, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Btn_Ok);
    botoes->addWidget(Btn_Cancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(botoes);
    raiz->addWidget(m_status);
    setTabOrder(cxDBTextEdit1, DBEdit5);
    setTabOrder(DBEdit5, cxDBMaskEdit2);
    setTabOrder(cxDBMaskEdit2, cxDBTextEdit3);
    setTabOrder(cxDBTextEdit3, cxDBTextEdit4);
    setTabOrder(cxDBTextEdit4, cxDBMaskEdit1);
    setTabOrder(cxDBMaskEdit1, cxDBTextEdit5);
    setTabOrder(cxDBTextEdit5, jvdbcb_Cidade_entrega);
    setTabOrder(jvdbcb_Cidade_entrega, btn_Cidade_Entrega);
    setTabOrder(btn_Cidade_Entrega, Btn_Ok);
    setTabOrder(Btn_Ok, Btn_Cancela);

    new ui::EnterEscNavigator(this);
    // Cities are loaded here and again after the registration dialog returns a choice.
    carregaCidades();
    connect(jvdbcb_Cidade_entrega, &QComboBox::activated, this, &TFDados_Cliente::cidadeEscolhida);
    connect(btn_Cidade_Entrega, &QPushButton::clicked, this, &TFDados_Cliente::btn_Cidade_EntregaClick);
    connect(Btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancela, &QPushButton::clicked, this, &TFDados_Cliente::Btn_CancelaClick);
    // focusChanged is application-wide; dicaCampo ignores focus in other windows.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) { dicaCampo(agora); });
}

void TFDados_Cliente::carregaCidades()
{
    const DialogosVenda& d = dialogosVenda();
    db::DataSet* cidades = d.cidades ? d.cidades() : nullptr;
    // Cleared first, so a missing provider or city column leaves the list empty.
    jvdbcb_Cidade_entrega->clear();
    if (cidades == nullptr) {
        return;
    }
    if (!cidades->isActive()) {
        cidades->open();
    }
    const db::Field* fc = cidades->findField(d.cidadesCidade);
    const db::Field* fu = cidades->findField(d.cidadesUf);
    if (fc == nullptr) {
        return;
    }
    // Each item's data is the pair {city, UF}, which mostraCidade searches for and cidadeEscolhida
    // reads back; "Recife" with "PE" is shown as "Recife - PE".
    auto leitor = cidades->openReader();
    while (leitor->next()) {
        const QVariantList& v = leitor->values();
        const QString cidade = v.value(fc->index()).toString();
        const QString uf = fu != nullptr ? v.value(fu->index()).toString() : QString();
        jvdbcb_Cidade_entrega->addItem(uf.isEmpty() ? cidade : cidade + u" - "_s + uf, QStringList{cidade, uf});
    }
}

void TFDados_Cliente::mostraCidade()
{
    const DialogosVenda& d = dialogosVenda();
    db::DataSet* cab = cabecalho();
    QString cidade, uf;
    if (cab != nullptr && cab->isActive()) {
        if (const db::Field* f = cab->findField(d.colCidade)) {
            cidade = f->asString();
        }
        if (const db::Field* f = cab->findField(d.colUf)) {
            uf = f->asString();
        }
    }
    // Lookup order: the exact {city, UF} pair, then the first item whose text starts with the
    // city, then a new item; a header holding "Recife" with no UF finds "Recife - PE" by its
    // prefix.
    int indice = jvdbcb_Cidade_entrega->findData(QStringList{cidade, uf});
    if (indice < 0 && !cidade.isEmpty()) {
        indice = jvdbcb_Cidade_entrega->findText(cidade, Qt::MatchStartsWith);
    }
    if (indice < 0 && !cidade.isEmpty()) {
        // A city not in the register is still shown as the header holds it.
        jvdbcb_Cidade_entrega->addItem(uf.isEmpty() ? cidade : cidade + u" - "_s + uf, QStringList{cidade, uf});
        indice = jvdbcb_Cidade_entrega->count() - 1;
    }
    // With an empty city the index stays -1, which leaves the combo with no current item.
    jvdbcb_Cidade_entrega->setCurrentIndex(indice);
    cxdblbl_UF_Entrega->setText(uf);
}

void TFDados_Cliente::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* tela = screen()) {
        move(tela->availableGeometry().center() - rect().center());
    }
    // Taken again at each show, so a cancel goes back to the values of the latest opening.
    m_aoAbrir.clear();
    if (db::DataSet* cab = cabecalho(); cab != nullptr && cab->isActive()) {
        for (const QString& c : colunasEditadas()) {
            if (const db::Field* f = cab->findField(c)) {
                m_aoAbrir.insert(c, f->value());
            }
        }
    }
    mostraCidade();
    DBEdit5->setFocus();
}

void TFDados_Cliente::escreveCidade(const QString& cidade, const QString& uf)
{
    const DialogosVenda& d = dialogosVenda();
    db::DataSet* cab = cabecalho();
    // Outside edit state nothing is written; mostraCidade resets the combo to what the header
    // holds, undoing the pick on screen.
    if (cab == nullptr || !cab->isEditing()) {
        mostraCidade();
        return;
    }
    if (db::Field* f = cab->findField(d.colCidade)) {
        f->setAsString(cidade);
    }
    if (db::Field* f = cab->findField(d.colUf)) {
        f->setAsString(uf);
    }
    mostraCidade();
}

void TFDados_Cliente::cidadeEscolhida(int indice)
{
    const QStringList par = jvdbcb_Cidade_entrega->itemData(indice).toStringList();
    // Items without the two-part data are ignored.
    if (par.size() == 2) {
        escreveCidade(par.at(0), par.at(1));
    }
}

void TFDados_Cliente::btn_Cidade_EntregaClick()
{
    const DialogosVenda& d = dialogosVenda();
    // Without a registration callback the button only warns.
    if (!d.escolheCidade) {
        TMensagens::MSG_Atencao(u"O cadastro de cidades ainda não está disponível nesta versão."_s);
        return;
    }
    // The list is reloaded before writing, so a city just registered can be found by its pair
    // instead of being added as an extra item.
    if (const std::optional<CidadeDialogo> escolha = d.escolheCidade(this)) {
        carregaCidades();
        escreveCidade(escolha->cidade, escolha->uf);
    }
}

void TFDados_Cliente::Btn_CancelaClick()
{
    // Cancel asks for confirmation with the program's text; declining keeps the dialog open.
    if (!TMensagens::MSG_Conf_Geral(dialogosVenda().textoIgnorar)) {
        return;
    }
    reject();
}

void TFDados_Cliente::done(int resultado)
{
    db::DataSet* cab = cabecalho();
    if (resultado == QDialog::Accepted) {
        ui::updateRecord(this);
    } else if (cab != nullptr && cab->isEditing()) {
        // Whatever closes the dialog without OK gives the header back as it was at opening.
        for (auto it = m_aoAbrir.constBegin(); it != m_aoAbrir.constEnd(); ++it) {
            // Only fields whose value changed are written back; columns the header lacked at
            // opening were never kept and are left alone.
            if (db::Field* f = cab->findField(it.key()); f != nullptr && f->value() != it.value()) {
                f->setValue(it.value());
            }
        }
    }
    QDialog::done(resultado);
}

void TFDados_Cliente::dicaCampo(QWidget* agora)
{
    // Focus moving in another window leaves the status text as it was.
    if (agora == nullptr || agora->window() != this) {
        return;
    }
    // Only these widgets change the hint; focusing any other one keeps the previous text.
    const QList<QWidget*> comDica{DBEdit5, cxDBTextEdit3, cxDBTextEdit4, cxDBTextEdit5, Btn_Ok, Btn_Cancela};
    if (!comDica.contains(agora)) {
        return;
    }
    // Cleared first, so buttons and unbound editors show nothing, while a bound DataEditor shows
    // "Informe" and its column name.
    m_status->setPanelText(0, {});
    if (auto* e = dynamic_cast<ui::DataEditor*>(agora); e != nullptr && !e->dataFieldName().isEmpty()) {
        m_status->setPanelText(0, u"  Informe "_s + e->dataFieldName());
    }
}

} // namespace kit
