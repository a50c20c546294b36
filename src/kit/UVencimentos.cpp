/*
 * Builds a read-only view of a sale's instalments and payment terms from the datasets and column
 * names that dialogosVenda() provides. The grid shows only the instalment columns listed in
 * colunasParcelas, with their captions. The header's values and terms become data-bound labels and
 * a memo, each row added only when its column name is set. An application-wide event filter,
 * installed in the constructor and removed in the destructor, closes on Esc and copies hints into
 * the status bar, for widgets of this window only.
 */
#include "kit/UVencimentos.h"

#include "kit/DialogosVenda.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/StatusPanelBar.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kit {

TfrmVencimentos::TfrmVencimentos(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmVencimentos"_s);
    setWindowTitle(u"Vencimentos"_s);
    const DialogosVenda& d = dialogosVenda();
    // Either provider may be unset; that part of the window is then built unbound.
    db::DataSet* cab = d.cabecalho ? d.cabecalho() : nullptr;
    db::DataSet* parcelas = d.parcelas ? d.parcelas() : nullptr;

    m_grade = new ui::DBGrid(this);
    m_grade->setObjectName(u"cxGrid1"_s);
    m_grade->setEditable(false);
    if (parcelas != nullptr) {
        m_grade->setDataSet(parcelas);
        // Each column of the instalments dataset is hidden unless colunasParcelas names it,
        // compared without case; a name listed twice gets the later caption.
        for (int i = 0; i < parcelas->fieldCount(); ++i) {
            const QString nome = parcelas->field(i).fieldName();
            bool mostra = false;
            for (const auto& [coluna, legenda] : d.colunasParcelas) {
                if (coluna.compare(nome, Qt::CaseInsensitive) == 0) {
                    m_grade->setColumnCaption(nome, legenda);
                    mostra = true;
                }
            }
            m_grade->setColumnHidden(nome, !mostra);
        }
    }

    // Binds the label only if the header exists and has the column; otherwise the label stays
    // empty but keeps its place in the form.
    auto rotuloCampo = [&](const QString& coluna) -> QWidget* {
        auto* l = new ui::DBLabel(this);
        l->setObjectName(u"lbl_"_s + coluna);
        l->setMinimumWidth(90);
        if (cab != nullptr && !coluna.isEmpty() && cab->findField(coluna) != nullptr) {
            l->setDataField(cab, coluna);
        }
        return l;
    };

    auto* valores = new QGroupBox(this);
    // Disabled so the amount labels read as display only.
    valores->setEnabled(false);
    auto* formValores = new QFormLayout(valores);
    for (const auto& [legenda, coluna] : d.valoresCabecalho) {
        formValores->addRow(legenda, rotuloCampo(coluna));
    }

    auto* termos = new QFormLayout;
    // The discount row appears when either column is named; an unnamed one gives an unbound label.
    if (!d.colTaxaDesconto.isEmpty() || !d.colValorDesconto.isEmpty()) {
        auto* desconto = new QHBoxLayout;
        desconto->addWidget(new QLabel(u"%"_s, this));
        desconto->addWidget(rotuloCampo(d.colTaxaDesconto));
        desconto->addWidget(new QLabel(u"Valor"_s, this));
        desconto->addWidget(rotuloCampo(d.colValorDesconto));
        termos->addRow(u"Desconto"_s, desconto);
    }
    const QList<QPair<QString, QString>> linhas{{u"Condição Pagto"_s, d.colDescricaoCondicao},
                                                {u"Forma Pagto"_s, d.colFormaPagamento},
                                                {u"Nº Parcelas"_s, d.colNumeroParcelas},
                                                {u"Composição de Dias"_s, d.colComposicaoDias}};
    // Rows whose column is unnamed are left out of the form entirely.
    for (const auto& [legenda, coluna] : linhas) {
        if (!coluna.isEmpty()) {
            termos->addRow(legenda, rotuloCampo(coluna));
        }
    }
    if (!d.colObservacao.isEmpty()) {
        auto* memo = new ui::DBMemo(this);
        memo->setObjectName(u"cxDBMemo1"_s);
        memo->setEditorReadOnly(true);
        memo->setMaximumHeight(70);
        if (cab != nullptr && cab->findField(d.colObservacao) != nullptr) {
            memo->setDataField(cab, d.colObservacao);
        }
        termos->addRow(u"Observação"_s, memo);
    }

    m_status = new ui::StatusPanelBar(this);
    // Panel 0, the one eventFilter writes hints into.
    m_status->addPanel();

    auto* meio = new QHBoxLayout;
    meio->addWidget(valores);
    meio->addLayout(termos, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(m_grade, 1);
    raiz->addLayout(meio);
    if (d.botaoFechar) {
        auto* fechar = new QPushButton(u"Fechar"_s, this);
        fechar->setObjectName(u"btnFechar"_s);
        // Not auto-default, so gaining focus does not make it the button Enter presses.
        fechar->setAutoDefault(false);
        // Fechar accepts, while Esc in eventFilter rejects.
        connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
        auto* botoes = new QHBoxLayout;
        botoes->addStretch();
        botoes->addWidget(fechar);
        raiz->addLayout(botoes);
    }
    raiz->addWidget(m_status);
    resize(640, 420);
    // Installed on the application so key and hint events of every child reach this filter before
    // the child; eventFilter passes on those from other windows.
    qApp->installEventFilter(this);
}

TfrmVencimentos::~TfrmVencimentos()
{
    // qApp is checked in case the application object is already gone.
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
    // The grid is unbound from the instalments dataset, which is not deleted here.
    m_grade->setDataSet(nullptr);
}

void TfrmVencimentos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* tela = screen()) {
        // Centred on the screen's available area at each show, not only the first.
        move(tela->availableGeometry().center() - rect().center());
    }
    m_grade->setFocus();
}

bool TfrmVencimentos::eventFilter(QObject* watched, QEvent* event)
{
    auto* alvo = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    // Non-widgets and widgets of other windows pass untouched.
    if (alvo == nullptr || (alvo != this && !isAncestorOf(alvo))) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Only Esc with no modifier rejects, and the event is consumed.
        if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
            reject();
            return true;
        }
    } else if (event->type() == QEvent::StatusTip || event->type() == QEvent::ToolTip) {
        // The status tip wins over the tooltip; the event is not consumed, so the tooltip still
        // appears.
        m_status->setPanelText(0, alvo->statusTip().isEmpty() ? alvo->toolTip() : alvo->statusTip());
    }
    return false;
}

} // namespace kit
