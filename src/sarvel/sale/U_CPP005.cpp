#include "sarvel/sale/U_CPP005.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/sale/U_CPP003.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TFItem* FItem = nullptr;

namespace {

template <class T> T* cria(QWidget* pai, const QString& nome)
{
    auto* w = new T(pai);
    w->setObjectName(nome);
    return w;
}

} // namespace

TFItem::TFItem(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FItem"_s);
    setWindowTitle(u"Item"_s);

    cxDBTextEdit1 = cria<ui::DBTextEdit>(this, u"cxDBTextEdit1"_s);
    Edt_Codigo = cria<ui::DBTextEdit>(this, u"Edt_Codigo"_s);
    DBEdt_Descricao = cria<ui::DBTextEdit>(this, u"DBEdt_Descricao"_s);
    DBEdt_Descricao->setUpperCase(true);
    cxDBUnidadeFiscal = cria<ui::DBTextEdit>(this, u"cxDBUnidadeFiscal"_s);
    cxDBUnidadeFiscal->setUpperCase(true);
    cxDBspQtde = cria<ui::DBCalcEdit>(this, u"cxDBspQtde"_s);
    cxDBspQtde->setDecimals(3);
    DBEdt_VrUnit = cria<ui::DBCalcEdit>(this, u"DBEdt_VrUnit"_s);
    cxCalcEditPrBruto = cria<QLineEdit>(this, u"cxCalcEditPrBruto"_s);
    cxCalcEditPrBruto->setReadOnly(true);
    cxDBComboBoxTpDescto = cria<ui::DBComboBox>(this, u"cxDBComboBoxTpDescto"_s);
    cxDBComboBoxTpDescto->addItems({u"U"_s, u"T"_s});
    cxDBCalcTxDescto = cria<ui::DBCalcEdit>(this, u"cxDBCalcTxDescto"_s);
    cxDBCalcVrDescto = cria<ui::DBCalcEdit>(this, u"cxDBCalcVrDescto"_s);
    cxDBCalcVrTotal = cria<ui::DBCalcEdit>(this, u"cxDBCalcVrTotal"_s);
    cxDBCalcAliquota = cria<ui::DBTextEdit>(this, u"cxDBCalcAliquota"_s);
    DBEDT_TRIBICMS = cria<ui::DBTextEdit>(this, u"DBEDT_TRIBICMS"_s);
    cxDBCalcAliqICMS = cria<ui::DBCalcEdit>(this, u"cxDBCalcAliqICMS"_s);
    cxDBcbTribISSQN = cria<ui::DBTextEdit>(this, u"cxDBcbTribISSQN"_s);
    cxDBCalcAliqISSQN = cria<ui::DBCalcEdit>(this, u"cxDBCalcAliqISSQN"_s);
    Btn_Ok = cria<QPushButton>(this, u"Btn_Ok"_s);
    Btn_Ok->setText(u"&OK"_s);
    Btn_Cancela = cria<QPushButton>(this, u"Btn_Cancela"_s);
    Btn_Cancela->setText(u"&Cancelar"_s);
    btn_Referencia = cria<QPushButton>(this, u"btn_Referencia"_s);
    btn_Referencia->setText(u"[F6] Referência"_s);
    btnAlteraPreco = cria<QPushButton>(this, u"btnAlteraPreco"_s);
    btnAlteraPreco->setText(u"[F5] Altera Preço"_s);
    for (QPushButton* b : {Btn_Ok, Btn_Cancela, btn_Referencia, btnAlteraPreco}) {
        b->setAutoDefault(false);
    }
    StatusBar = cria<ui::StatusPanelBar>(this, u"StatusBar"_s);
    StatusBar->addPanel();
    StatusBar->addPanel(300);

    for (ui::DBTextEdit* e : {cxDBCalcAliquota, DBEDT_TRIBICMS, cxDBcbTribISSQN}) {
        e->setEditorReadOnly(true);
        e->setEnabled(false);
    }
    for (ui::DBCalcEdit* e : {cxDBCalcAliqICMS, cxDBCalcAliqISSQN}) {
        e->setEditorReadOnly(true);
        e->setEnabled(false);
    }
    cxDBCalcVrTotal->setEditorReadOnly(true);

    auto* grade = new QGridLayout;
    auto rotulo = [this](const QString& texto, QWidget* alvo) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(alvo);
        return l;
    };
    grade->addWidget(rotulo(u"Seq."_s, cxDBTextEdit1), 0, 0);
    grade->addWidget(cxDBTextEdit1, 1, 0);
    grade->addWidget(rotulo(u"Código"_s, Edt_Codigo), 0, 1);
    grade->addWidget(Edt_Codigo, 1, 1);
    grade->addWidget(rotulo(u"Descrição"_s, DBEdt_Descricao), 0, 2, 1, 4);
    grade->addWidget(DBEdt_Descricao, 1, 2, 1, 4);
    grade->addWidget(rotulo(u"Un"_s, cxDBUnidadeFiscal), 0, 6);
    grade->addWidget(cxDBUnidadeFiscal, 1, 6);
    // The description takes the width: sequence, code and unit are short.
    cxDBTextEdit1->setMaximumWidth(60);
    Edt_Codigo->setMaximumWidth(150);
    cxDBUnidadeFiscal->setMaximumWidth(60);
    grade->setColumnStretch(2, 1);

    auto* linhaValores = new QHBoxLayout;
    auto coluna = [&](QLabel* l, QWidget* w) {
        auto* v = new QVBoxLayout;
        v->addWidget(l);
        v->addWidget(w);
        linhaValores->addLayout(v);
        return l;
    };
    coluna(rotulo(u"&Quantidade"_s, cxDBspQtde), cxDBspQtde);
    coluna(rotulo(u"&Pr Unitário"_s, DBEdt_VrUnit), DBEdt_VrUnit);
    QLabel* lBruto = coluna(rotulo(u"Pr &Bruto"_s, cxCalcEditPrBruto), cxCalcEditPrBruto);
    QLabel* lTipo = coluna(rotulo(u"?&Desconto"_s, cxDBComboBoxTpDescto), cxDBComboBoxTpDescto);
    QLabel* lTaxa = coluna(rotulo(u"Tx Descto"_s, cxDBCalcTxDescto), cxDBCalcTxDescto);
    QLabel* lValor = coluna(rotulo(u"Vr Descto"_s, cxDBCalcVrDescto), cxDBCalcVrDescto);
    m_lblTotal = coluna(rotulo(u"Pr Líquido"_s, cxDBCalcVrTotal), cxDBCalcVrTotal);
    m_descontos = {lBruto, cxCalcEditPrBruto, lTipo, cxDBComboBoxTpDescto, lTaxa, cxDBCalcTxDescto, lValor,
                   cxDBCalcVrDescto};

    auto* linhaImpostos = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cxDBCalcAliquota, DBEDT_TRIBICMS, cxDBCalcAliqICMS,
                                                      cxDBcbTribISSQN, cxDBCalcAliqISSQN}) {
        linhaImpostos->addWidget(w);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btn_Referencia);
    botoes->addWidget(btnAlteraPreco);
    botoes->addStretch();
    botoes->addWidget(Btn_Ok);
    botoes->addWidget(Btn_Cancela);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grade);
    principal->addLayout(linhaValores);
    principal->addLayout(linhaImpostos);
    principal->addLayout(botoes);
    principal->addWidget(StatusBar);

    setTabOrder(Edt_Codigo, DBEdt_Descricao);
    setTabOrder(DBEdt_Descricao, cxDBUnidadeFiscal);
    setTabOrder(cxDBUnidadeFiscal, cxDBspQtde);
    setTabOrder(cxDBspQtde, DBEdt_VrUnit);
    setTabOrder(DBEdt_VrUnit, cxCalcEditPrBruto);
    setTabOrder(cxCalcEditPrBruto, cxDBComboBoxTpDescto);
    setTabOrder(cxDBComboBoxTpDescto, cxDBCalcTxDescto);
    setTabOrder(cxDBCalcTxDescto, cxDBCalcVrDescto);
    setTabOrder(cxDBCalcVrDescto, cxDBCalcVrTotal);
    setTabOrder(cxDBCalcVrTotal, Btn_Ok);
    setTabOrder(Btn_Ok, Btn_Cancela);

    m_saida = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget*) -> QWidget* {
        try {
            if (deixado == Edt_Codigo) {
                return Edt_CodigoExit();
            }
            return cxDBspQtdeExit(deixado);
        } catch (const std::exception& e) {
            kit::MostraExcecao(e);
            return deixado;
        }
    });
    for (QWidget* w : std::initializer_list<QWidget*>{Edt_Codigo, cxDBspQtde, DBEdt_VrUnit, cxCalcEditPrBruto,
                                                      cxDBComboBoxTpDescto, cxDBCalcTxDescto, cxDBCalcVrDescto}) {
        m_saida->watch(w);
    }
    m_saida->skipWhenGoingTo(Btn_Cancela);

    connect(Btn_Ok, &QPushButton::clicked, this, &TFItem::Btn_OkClick);
    connect(Btn_Cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_Referencia, &QPushButton::clicked, this, &TFItem::btn_ReferenciaClick);
    connect(btnAlteraPreco, &QPushButton::clicked, this, &TFItem::act_AlteraPrecoExecute);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        if (btnAlteraPreco->isVisible() && btnAlteraPreco->isEnabled()) {
            act_AlteraPrecoExecute();
        }
    });
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(f6, &QShortcut::activated, this, [this] {
        if (Param.Utiliza_Referencia == u"S"_s) {
            btn_ReferenciaClick();
        }
    });
    Edt_Codigo->installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w)) {
            w->installEventFilter(this);
        }
    }
}

TFItem::~TFItem() = default;

void TFItem::setTabelaItens(db::DataSet* tabela)
{
    m_tabela = tabela;
    m_regras = tabela ? std::make_unique<TRegrasItem>(*tabela) : nullptr;
    const QList<std::pair<ui::DataEditor*, QString>> ligacoes = {
        {cxDBTextEdit1, u"Item da OF"_s},
        {Edt_Codigo, u"Codigo do Item"_s},
        {DBEdt_Descricao, u"Descricao do Item"_s},
        {cxDBUnidadeFiscal, u"Unidade Fiscal"_s},
        {cxDBspQtde, u"Quantidade"_s},
        {DBEdt_VrUnit, u"Preco Unitario"_s},
        {cxDBComboBoxTpDescto, u"Tipo Desconto Item"_s},
        {cxDBCalcTxDescto, u"Taxa Desconto Unitario"_s},
        {cxDBCalcVrDescto, u"Valor Desconto Unitario"_s},
        {cxDBCalcVrTotal, u"Preco Total"_s},
        {cxDBCalcAliquota, u"Tipo Tributacao"_s},
        {DBEDT_TRIBICMS, u"Tributacao de ICMS"_s},
        {cxDBCalcAliqICMS, u"Aliquota de ICMS"_s},
        {cxDBcbTribISSQN, u"Tributacao de ISSQN"_s},
        {cxDBCalcAliqISSQN, u"Aliquota de ISSQN"_s},
    };
    for (const auto& [editor, campo] : ligacoes) {
        editor->setDataField(tabela, campo);
    }
}

void TFItem::aplicaSomenteLeitura(QWidget* editor, bool somenteLeitura)
{
    if (auto* e = dynamic_cast<ui::DataEditor*>(editor)) {
        e->setEditorReadOnly(somenteLeitura);
    }
    editor->setCursor(somenteLeitura ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TFItem::mostraModo()
{
    const QString texto = Modo_Referencia ? u" \\ Modo Referência"_s : u" \\ Modo Código"_s;
    btn_Referencia->setText(Modo_Referencia ? u"[F6] Código Item"_s : u"[F6] Referência"_s);
    StatusBar->setPanelText(1, u" Modo Quantidade"_s + texto);
}

void TFItem::mostraBruto()
{
    if (m_regras) {
        cxCalcEditPrBruto->setText(text::formatFloat(u"0.00"_s, m_regras->PrecoBrutoAtual));
    }
}

void TFItem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFItem::FormShow()
{
    if (!m_tabela || !m_regras) {
        return;
    }
    db::Table& cabecalho = *DM_Cupom->FaturaC;
    const bool descontos = Param.Desconto_Unitario == u"S"_s
                           && !(cabecalho.fieldByName(u"Tipo de Pagamento"_s).asString() == u"P"_s
                                && Param.Utiliza_Desconto_APrazo == u"N"_s);
    for (QWidget* w : m_descontos) {
        w->setVisible(descontos);
    }
    aplicaSomenteLeitura(cxDBspQtde, false);
    cxDBCalcVrTotal->setFocusPolicy(Qt::NoFocus);
    if (Param.Utiliza_Referencia != u"S"_s) {
        btn_Referencia->hide();
        Modo_Referencia = false;
    } else {
        btn_Referencia->show();
        Modo_Referencia = true;
    }
    mostraModo();
    Edt_Codigo->setEnabled(m_tabela->state() != db::DataSetState::Edit);
    DBEdt_VrUnit->setEnabled(cabecalho.fieldByName(u"Numero do Pedido"_s).asString().trimmed().isEmpty());
    const QString modo = Param.UTiliza_Alteracao_Preco.left(1);
    if (modo == u"M"_s || modo == u"P"_s) {
        const bool sup = nivelSupervisor(Sys.Nivel_Usuario);
        btnAlteraPreco->setVisible(!sup);
        btnAlteraPreco->setEnabled(!sup);
        aplicaSomenteLeitura(DBEdt_VrUnit, false);
        DBEdt_VrUnit->setFocusPolicy(Qt::StrongFocus);
    } else if (modo == u"N"_s) {
        btnAlteraPreco->hide();
        btnAlteraPreco->setEnabled(false);
        aplicaSomenteLeitura(DBEdt_VrUnit, true);
        DBEdt_VrUnit->setFocusPolicy(Qt::NoFocus);
    } else if (modo == u"S"_s) {
        btnAlteraPreco->hide();
        btnAlteraPreco->setEnabled(false);
        aplicaSomenteLeitura(DBEdt_VrUnit, false);
        DBEdt_VrUnit->setFocusPolicy(Qt::StrongFocus);
    }
    m_regras->Inicia();
    m_codigoEscolhido.clear();
    mostraBruto();
    aplicaSomenteLeitura(DBEdt_Descricao, true);
    aplicaSomenteLeitura(cxDBUnidadeFiscal, true);
    if (Edt_Codigo->isEnabled()) {
        Edt_Codigo->setFocus();
        if (ItemSelecionado) {
            m_codigoEscolhido = m_tabela->fieldByName(u"Codigo do Item"_s).asString().trimmed();
            if (QWidget* alvo = m_saida->run(Edt_Codigo)) {
                alvo->setFocus();
            }
        }
    } else {
        cxDBspQtde->setFocus();
    }
}

QWidget* TFItem::controleDe(TCampoItem campo) const
{
    switch (campo) {
    case TCampoItem::Nenhum: return nullptr;
    case TCampoItem::Codigo: return Edt_Codigo;
    case TCampoItem::Descricao: return DBEdt_Descricao;
    case TCampoItem::Quantidade: return cxDBspQtde;
    case TCampoItem::VrUnit: return DBEdt_VrUnit;
    case TCampoItem::PrBruto: return cxCalcEditPrBruto;
    case TCampoItem::TpDescto: return cxDBComboBoxTpDescto;
    case TCampoItem::TxDescto: return cxDBCalcTxDescto;
    case TCampoItem::VrDescto: return cxDBCalcVrDescto;
    }
    return nullptr;
}

QWidget* TFItem::Edt_CodigoExit()
{
    if (!m_regras || !Edt_Codigo->isEnabled()) {
        return nullptr;
    }
    Edt_Codigo->updateRecord();
    const QString texto = Edt_Codigo->text();
    // A code the product query (or the caller) wrote is an item code, in reference mode too.
    const bool codigoDoItem = !m_codigoEscolhido.isEmpty() && texto.trimmed() == m_codigoEscolhido;
    const TCampoItem foco = m_regras->LocalizaItem(texto, Modo_Referencia && !codigoDoItem);
    if (foco == TCampoItem::Codigo) {
        return Edt_Codigo;
    }
    aplicaSomenteLeitura(DBEdt_Descricao, !m_regras->DescricaoEditavel);
    aplicaSomenteLeitura(cxDBUnidadeFiscal, !m_regras->DescricaoEditavel);
    if (!m_regras->DescricaoEditavel) {
        mostraModo();
    }
    m_regras->PrecoBrutoAtual = PrecoBruto(m_tabela->fieldByName(u"Quantidade"_s).asFloat(),
                                           m_tabela->fieldByName(u"Preco Unitario"_s).asFloat());
    mostraBruto();
    return controleDe(foco);
}

QWidget* TFItem::cxDBspQtdeExit(QWidget* deixado)
{
    if (!m_regras) {
        return nullptr;
    }
    if (auto* e = dynamic_cast<ui::DataEditor*>(deixado)) {
        // Text that is not a number leaves the line as it was.
        if (!e->updateRecord()) {
            kit::TMensagens::MSG_Atencao(u"Quantidade ou Preço c/ valor inválido!"_s);
            return deixado;
        }
    }
    TCampoItem campo = TCampoItem::Quantidade;
    if (deixado == DBEdt_VrUnit) {
        campo = TCampoItem::VrUnit;
    } else if (deixado == cxCalcEditPrBruto) {
        campo = TCampoItem::PrBruto;
    } else if (deixado == cxDBComboBoxTpDescto) {
        campo = TCampoItem::TpDescto;
    } else if (deixado == cxDBCalcTxDescto) {
        campo = TCampoItem::TxDescto;
    } else if (deixado == cxDBCalcVrDescto) {
        campo = TCampoItem::VrDescto;
    }
    db::Field& quantidade = m_tabela->fieldByName(u"Quantidade"_s);
    if (campo == TCampoItem::Quantidade && !quantidade.isNull() && quantidade.asFloat() < 0) {
        kit::TMensagens::MSG_Atencao(u"Quantidade ou Preço c/ valor inválido!"_s);
        quantidade.setValue(QVariant());
        return cxDBspQtde;
    }
    const TCampoItem foco = m_regras->SaidaCampo(campo);
    aplicaSomenteLeitura(cxDBCalcVrDescto, m_regras->ValorDescontoSomenteLeitura);
    mostraBruto();
    return controleDe(foco);
}

void TFItem::act_AlteraPrecoExecute()
{
    if (!m_regras) {
        return;
    }
    const QString modo = Param.UTiliza_Alteracao_Preco.left(1);
    if (modo != u"P"_s && modo != u"M"_s) {
        return;
    }
    if (m_regras->AlteraPreco()) {
        aplicaSomenteLeitura(DBEdt_VrUnit, false);
        DBEdt_VrUnit->setFocusPolicy(Qt::StrongFocus);
        DBEdt_VrUnit->setFocus();
    } else {
        cxDBspQtde->setFocus();
    }
}

void TFItem::btn_ReferenciaClick()
{
    Modo_Referencia = !Modo_Referencia;
    mostraModo();
}

void TFItem::Btn_OkClick()
{
    if (!m_regras) {
        return;
    }
    try {
        QWidget* focado = focusWidget();
        if (focado && m_saida->isWatched(focado) && focado != Edt_Codigo) {
            if (QWidget* voltar = m_saida->run(focado, Btn_Ok)) {
                voltar->setFocus();
                return;
            }
        }
        ui::updateRecord(this);
        if (QWidget* voltar = controleDe(m_regras->ChecaAntesDeAceitar())) {
            voltar->setFocus();
            return;
        }
        if (QWidget* voltar = controleDe(m_regras->Aceita())) {
            voltar->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
        return;
    }
    accept();
}

void TFItem::Edt_CodigoKeyF1()
{
    if (!m_tabela || !Edt_Codigo->isEnabled()) {
        return;
    }
    const QString tabela = DM_Cupom->FaturaC->fieldByName(u"Codigo da Tabela"_s).asString();
    const QString item = ConsultaProdutos(tabela);
    if (!item.isEmpty()) {
        m_tabela->fieldByName(u"Codigo do Item"_s).setAsString(item);
        m_codigoEscolhido = item.trimmed();
        // The lookup runs here: while the query closes this dialog is not yet active again and
        // the focus moving on would not reach the code field's exit.
        if (QWidget* alvo = m_saida->run(Edt_Codigo)) {
            alvo->setFocus();
        } else {
            focusNextChild();
        }
    }
}

bool TFItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        QWidget* w = qobject_cast<QWidget*>(watched);
        QString dica;
        if (w == Edt_Codigo) {
            dica = u"Código do Item   Consulta[F1]"_s;
        } else if (w == DBEDT_TRIBICMS) {
            dica = u"  Informe [D]ebitado, [I]sento, [N]ão tributado, [O]utros, [S]ubstituto"_s;
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            dica = u"  Confirma "_s + QString(b->text()).remove(u'&');
        } else if (w == cxCalcEditPrBruto) {
            dica = u"Preço bruto do produto"_s;
        } else if (w == cxDBComboBoxTpDescto) {
            dica = u"Tipo Desconto Sobre Preço: U=Unitário T=Total"_s;
        } else if (auto* e = dynamic_cast<ui::DataEditor*>(w)) {
            dica = e->dataFieldName();
        }
        StatusBar->setPanelText(0, dica);
        if ((w == DBEdt_Descricao || w == cxDBUnidadeFiscal) && m_regras) {
            aplicaSomenteLeitura(w, !m_regras->DescricaoEditavel);
        }
    } else if (event->type() == QEvent::FocusOut && watched == DBEdt_Descricao) {
        mostraModo();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->modifiers() == Qt::AltModifier
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_O) {
        // Alt+O from inside an editor: the editors would keep the key for themselves.
        Btn_OkClick();
        return true;
    } else if (event->type() == QEvent::KeyPress && watched == Edt_Codigo
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        Edt_CodigoKeyF1();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFItem::keyPressEvent(QKeyEvent* event)
{
    QWidget* p = focusWidget();
    const bool editorDeDados = dynamic_cast<ui::DataEditor*>(p) != nullptr || p == cxCalcEditPrBruto;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (p == cxDBCalcVrTotal) {
            Btn_Ok->setFocus();
        } else if (editorDeDados) {
            focusNextChild();
        } else if (auto* b = qobject_cast<QPushButton*>(p)) {
            b->click();
        }
        return;
    }
    if (event->modifiers() == Qt::AltModifier && event->key() == Qt::Key_O) {
        Btn_OkClick();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (p == Edt_Codigo) {
            reject();
        } else if (p == cxDBCalcVrTotal || p == DBEdt_VrUnit) {
            cxDBspQtde->setFocus();
        } else if (p == cxDBspQtde) {
            if (Edt_Codigo->isEnabled()) {
                Edt_Codigo->setFocus();
            } else {
                reject();
            }
        } else {
            focusPreviousChild();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sarvel
